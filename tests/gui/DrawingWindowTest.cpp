// The drawing windows in the main frame's window area as a user handles
// them: their size when restored from maximised.
#include <gtest/gtest.h>

#include <QMdiSubWindow>

#include "GuiHarness.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo::testing {
namespace {

class DrawingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start({}).run);
    h.Frame().resize(1000, 800);
    ProcessEvents();
  }
  QMdiSubWindow* Open(const QString& name) {
    CJwDoc* document = h.app->OpenOrdinaryDocument(h.WriteDrawing(name));
    ProcessEvents();
    for (QMdiSubWindow* window : h.Frame().MdiArea().subWindowList()) {
      if (DocumentOfWindow(window) == document) return window;
    }
    return nullptr;
  }

  QTemporaryDir folder;
  GuiHarness h{folder.path()};
};

// Opened while the single browse window is maximised, the new window opens
// maximised too; restoring it must not leave a title bar stub.
TEST_F(DrawingWindowTest, AWindowOpenedOverTheMaximisedBrowseWindowRestoresToThreeQuartersOfTheArea) {
  QMdiSubWindow* window = Open("plan.jwc");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isMaximized());
  window->showNormal();
  ProcessEvents();
  const QSize area = h.Frame().MdiArea().viewport()->size();
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->size(), area * 3 / 4);
}

}  // namespace
}  // namespace tarvo::testing
