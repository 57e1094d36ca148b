// Pictures of the 3 x 3 browse grid for a person to look at: the samples
// folder, and pages 0 and 1 of a folder of generated floor plans. Run under a
// display server with a window manager (xvfb-run with openbox) for real
// window frames; offscreen they are made all the same.
#include <gtest/gtest.h>

#include <QDir>
#include <QMdiSubWindow>
#include <QTest>

#include "FloorPlans.h"
#include "GuiHarness.h"
#include "core/model/CommandIds.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"

namespace tarvo::testing {
namespace {

using namespace commands;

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
