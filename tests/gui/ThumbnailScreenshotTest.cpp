// Pictures of the file list's thumbnail view for a person to look at: a
// folder of generated floor plans and a damaged file, at the normal size and
// larger. Run under a display server with a window manager (xvfb-run with
// openbox) for real window frames; offscreen they are made all the same.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "FloorPlans.h"
#include "GuiHarness.h"
#include "PrivateThumbnailCache.h"
#include "core/model/CommandIds.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/browser/ThumbnailFileList.h"
#include "gui/browser/ThumbnailPictures.h"
#include "gui/shell/FrameControlBars.h"

namespace tarvo::testing {
namespace {

class ThumbnailScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(h.Folder()).mkpath("plans"));
    for (int i = 1; i <= 14; ++i) {
      fixtures::WriteBytes(
          QDir(h.Folder()).filePath(QStringLiteral("plans/plan-%1.jwc").arg(i, 2, 10, QChar('0'))).toStdString(),
          fixtures::BuildDrawing(FloorPlan(i)));
    }
    fixtures::WriteBytes(QDir(h.Folder()).filePath("plans/damaged.jwc").toStdString(), {'D', 'e', 'a', 'r'});
    ASSERT_TRUE(h.Start({}).run);
    h.Frame().setGeometry(40, 40, 1440, 960);
    h.Frame().show();
    h.Frame().resizeDocks({&h.Frame().Bars().Workspace()}, {620}, Qt::Horizontal);
    ProcessEvents();
    ASSERT_TRUE(QDir().mkpath(TARVO_ARTIFACT_DIR));
  }
  void Save(const char* name) {
    ThumbnailPictures& pictures = h.Frame().Bars().Workspace().ThumbnailView().Pictures();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictures.Waiting() == 0; }));
    QTest::qWait(200);  // the last pictures arrive and are painted
    EXPECT_TRUE(h.Frame().grab().save(QStringLiteral(TARVO_ARTIFACT_DIR "/") + name));
  }

  QTemporaryDir folder;
  PrivateThumbnailCache cache{folder.path()};
  GuiHarness h{folder.path()};
};

TEST_F(ThumbnailScreenshot, AFolderOfPlansAtTwoSizes) {
  h.Frame().OnCommand(commands::kThumbnailView);
  ASSERT_TRUE(h.Frame().Bars().Workspace().Tree().SelectPath(QDir(h.Folder()).filePath("plans").toStdString()));
  Save("thumbnails-128.png");
  h.Frame().Bars().Workspace().ThumbnailView().SetPixels(192);
  Save("thumbnails-192.png");
  EXPECT_TRUE(h.prompts.shown.empty());
}

}  // namespace
}  // namespace tarvo::testing
