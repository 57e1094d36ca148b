// Pictures of the 3 x 3 browse grid for a person to look at: the samples
// folder, and pages 0 and 1 of a folder of generated floor plans. Run under a
// display server with a window manager (xvfb-run with openbox) for real
// window frames; offscreen they are made all the same.
#include <gtest/gtest.h>

#include <QDir>
#include <QMdiSubWindow>
#include <QTest>

#include "GuiHarness.h"
#include "core/model/CommandIds.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"

namespace tarvo::testing {
namespace {

using namespace commands;

// A floor plan of n x m rooms on an A3 sheet, with a door swing in each room
// and the plan's number written under it, so that each page differs.
fixtures::DrawingFields FloorPlan(int number) {
  fixtures::DrawingFields fields;
  fields.title = "PLAN " + std::to_string(number);
  fields.groupScale.fill(100.0);
  const int columns = 2 + number % 4, rows = 1 + number % 3;
  const float left = 60, bottom = 70, width = 400, height = 230;
  auto& lines = fields.entities.lines;
  for (int c = 0; c <= columns; ++c) {
    const float x = left + width * static_cast<float>(c) / static_cast<float>(columns);
    lines.push_back({x, bottom, x, bottom + height, 1, 2, 0});
  }
  for (int r = 0; r <= rows; ++r) {
    const float y = bottom + height * static_cast<float>(r) / static_cast<float>(rows);
    lines.push_back({left, y, left + width, y, 1, 2, 0});
  }
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const float x = left + width * static_cast<float>(c) / static_cast<float>(columns) + 8;
      const float y = bottom + height * static_cast<float>(r) / static_cast<float>(rows) + 8;
      fields.entities.arcs.push_back({x, y, 24, 10000, 0, 23592960 / 4, 0, 1, 3, 1});
      fields.entities.lines.push_back({x, y, x + 24, y, 2, 4, 1});
    }
  }
  // Kind 8: 8 mm characters, half as wide for these half-width ones, on A3.
  const float length = static_cast<float>(fields.title.size()) * 8.0f * (518.0f / 420.0f) * 0.5f;
  fields.entities.texts.push_back({left, 40, left + length, 40, fields.title, 8, 0, 0});
  return fields;
}

class GridScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start({}).run);
    h.Frame().setGeometry(40, 40, 1440, 960);
    h.Frame().show();
    ProcessEvents();
    ASSERT_TRUE(QDir().mkpath(TARVO_ARTIFACT_DIR));
  }
  // Every window has drawn what it shows now (each on its own worker).
  void WaitForPictures() {
    ProcessEvents();  // the windows paint, which asks for their passes
    EXPECT_TRUE(QTest::qWaitFor([&] {
      for (QMdiSubWindow* window : h.Frame().MdiArea().subWindowList()) {
        if (static_cast<CJwChildFrame*>(window)->View().PassPending()) return false;
      }
      return true;
    }));
    ProcessEvents();
  }
  void Save(const char* name) {
    WaitForPictures();
    EXPECT_TRUE(h.Frame().grab().save(QStringLiteral(TARVO_ARTIFACT_DIR "/") + name));
  }

  QTemporaryDir folder;
  GuiHarness h{folder.path(), true};
};

TEST_F(GridScreenshot, ThreeByThreeOnTheSamples) {
  ASSERT_TRUE(h.Frame().Bars().Workspace().Tree().SelectPath(TARVO_SOURCE_DIR "/samples"));
  h.Frame().OnCommand(32781);
  Save("grid-3x3-samples.png");
  EXPECT_TRUE(h.prompts.shown.empty());
}

TEST_F(GridScreenshot, ThreeByThreePagesZeroAndOneOfGeneratedPlans) {
  ASSERT_TRUE(QDir(h.Folder()).mkpath("plans"));
  for (int i = 1; i <= 14; ++i) {
    fixtures::WriteBytes(
        QDir(h.Folder()).filePath(QStringLiteral("plans/plan-%1.jwc").arg(i, 2, 10, QChar('0'))).toStdString(),
        fixtures::BuildDrawing(FloorPlan(i)));
  }
  ASSERT_TRUE(h.Frame().Bars().Workspace().Tree().SelectPath(QDir(h.Folder()).filePath("plans").toStdString()));
  h.Frame().OnCommand(32781);
  h.Frame().UpdateCommandUI();
  Save("grid-3x3-page0.png");
  h.Frame().OnCommand(kNextDocument);
  h.Frame().UpdateCommandUI();
  Save("grid-3x3-page1.png");
  EXPECT_TRUE(h.prompts.shown.empty());
}

}  // namespace
}  // namespace tarvo::testing
