// The drawing windows in the main frame's window area as a user handles
// them: their size when restored from maximised.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>

#include "GuiHarness.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"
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

// The crosshair follows the cursor of the window that has the focus; one that
// loses it to another window takes its crosshair away, even while the cursor
// still lies over its client rectangle.
TEST_F(DrawingWindowTest, AWindowThatLosesTheFocusRemovesItsCrosshair) {
  h.Frame().activateWindow();
  QMdiSubWindow* first = Open("a.jwc");
  QMdiSubWindow* second = Open("b.jwc");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  h.Frame().MdiArea().setActiveSubWindow(first);
  ProcessEvents();
  CJwView& view = static_cast<CJwChildFrame*>(first)->View();
  ASSERT_TRUE(view.hasFocus());
  const QPointF at(40, 30);
  QCoreApplication::postEvent(
      &view, new QMouseEvent(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier));
  ProcessEvents();
  ASSERT_TRUE(view.CrosshairShown().has_value());
  h.Frame().MdiArea().setActiveSubWindow(second);
  ProcessEvents();
  EXPECT_FALSE(view.hasFocus());
  EXPECT_FALSE(view.CrosshairShown().has_value());
}

}  // namespace
}  // namespace tarvo::testing
