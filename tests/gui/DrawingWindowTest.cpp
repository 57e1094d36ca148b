// The drawing windows in the main frame's window area as a user handles
// them: their size when restored from maximised.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "GuiHarness.h"
#include "core/shell/ShellTexts.h"
#include "gui/browser/CShellFolderTree.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"
#include "gui/views/DrawingWindowFactory.h"
#include "gui/widgets/ApplicationIcon.h"
#include "views/Pictures.h"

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
  // Its picture first: a picture that comes shows the crosshair where the cursor is.
  ASSERT_TRUE(test::WaitForPicture(view));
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

// The Window menu ends with the open windows, numbered in the order they
// opened, the active one checked; choosing one brings it forward.
TEST_F(DrawingWindowTest, TheWindowMenuListsTheOpenWindowsAndChecksTheActiveOne) {
  QMdiSubWindow* first = Open("a&b.jwc");
  QMdiSubWindow* second = Open("c.jwc");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  QMenu* windowMenu = nullptr;
  for (QAction* popup : h.Frame().menuBar()->actions()) {
    if (popup->text() == "ｳｨﾝﾄﾞｳ(&W)") windowMenu = popup->menu();
  }
  ASSERT_NE(windowMenu, nullptr);
  const auto listed = [windowMenu] {
    emit windowMenu->aboutToShow();
    QStringList items;
    bool listing = false;
    for (QAction* action : windowMenu->actions()) {
      if (listing) items << (action->isChecked() ? "*" : "") + action->text();
      listing = listing || action->objectName() == "WindowList";
    }
    return items;
  };
  const QStringList titles{first->windowTitle(), second->windowTitle()};
  const QString browse = h.Frame().MdiArea().subWindowList().front()->windowTitle();
  EXPECT_TRUE(titles[0].startsWith("a&b.jwc")) << titles[0].toStdString();
  EXPECT_EQ(listed(), (QStringList{"&1 " + browse, "&2 a&&b.jwc" + titles[0].mid(7), "*&3 " + titles[1]}));
  EXPECT_EQ(listed().size(), 3) << "listing again replaces the list";
  windowMenu->actions().at(windowMenu->actions().size() - 2)->trigger();
  EXPECT_EQ(h.Frame().MdiArea().activeSubWindow(), first);
  EXPECT_EQ(listed()[1].left(1), "*");
}

// The main window's caption names the active window's document whether that
// window is maximised (in brackets) or not.
TEST_F(DrawingWindowTest, TheMainWindowTitleNamesTheActiveDocument) {
  const QString application = QString::fromUtf8(shelltexts::kFrameTitle);
  QMdiSubWindow* window = Open("plan.jwc");
  ASSERT_NE(window, nullptr);
  const QString title = window->windowTitle();
  ASSERT_TRUE(title.startsWith("plan.jwc")) << title.toStdString();
  EXPECT_EQ(h.Frame().windowTitle(), application + " - [" + title + "]");
  window->showNormal();
  ProcessEvents();
  EXPECT_EQ(h.Frame().windowTitle(), application + " - " + title);
  h.app->CloseAllDocuments();
  ProcessEvents();
  EXPECT_EQ(h.Frame().windowTitle(), application);
}

// File Open starts in the folder of the drawing opened last.
TEST_F(DrawingWindowTest, FileOpenStartsInTheFolderOfTheLastDrawingOpened) {
  QDir(folder.path()).mkdir("plans");
  const QString inPlans = QDir(folder.path()).filePath("plans/a.jwc");
  QFile::copy(h.WriteDrawing("a.jwc"), inPlans);
  ASSERT_NE(h.app->OpenOrdinaryDocument(inPlans), nullptr);
  QString startedIn;
  const ModalScript user([&](QDialog& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) startedIn = files->directory().absolutePath();
    dialog.reject();
  });
  h.app->OnFileOpen();
  EXPECT_EQ(startedIn, QFileInfo(inPlans).absolutePath());
}

// The program's icon, not the toolkit's, on the main window and every drawing window.
TEST_F(DrawingWindowTest, EveryWindowCarriesTheProgramsIcon) {
  ASSERT_NE(Open("plan.jwc"), nullptr);
  const QIcon& icon = ApplicationIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(h.Frame().windowIcon().cacheKey(), icon.cacheKey());
  ASSERT_EQ(h.Frame().MdiArea().subWindowList().size(), 2);
  for (const QMdiSubWindow* window : h.Frame().MdiArea().subWindowList()) {
    EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey()) << window->windowTitle().toStdString();
  }
}

// The View menu of a drawing zooms its active view; it shows the keys the
// view takes, which stay keys of the view: + in the folder tree still opens
// a folder there instead of zooming.
TEST_F(DrawingWindowTest, TheViewMenuZoomsTheActiveViewAndItsKeysStayTheViews) {
  QMdiSubWindow* window = Open("plan.jwc");
  ASSERT_NE(window, nullptr);
  CJwView& view = static_cast<CJwChildFrame*>(window)->View();
  view.repaint();
  ASSERT_TRUE(test::WaitForPicture(view));
  ASSERT_TRUE(view.LastMapping().has_value());
  const double scale = view.LastMapping()->scale;
  h.Frame().UpdateCommandUI();
  const std::pair<int, const char*> items[] = {{33301, "+"}, {33302, "-"}, {33303, "Home"}};
  for (const auto& [id, key] : items) {
    QAction* action = h.Frame().Actions().Action(id);
    EXPECT_TRUE(action->isEnabled()) << id;
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(key))) << id;
    EXPECT_EQ(action->shortcutContext(), Qt::WidgetShortcut) << id;
  }
  h.Frame().OnCommand(33301);
  EXPECT_EQ(view.Document().ViewWindows().PreviousWindow(), view.Document().Drawing().FrameRect());
  view.repaint();
  ASSERT_TRUE(test::WaitForPicture(view));
  EXPECT_NEAR(view.LastMapping()->scale / scale, 1.25, 1e-6);

  const DrawingWindow zoomed = view.Document().ViewWindows().ViewWindow();
  CShellFolderTree& tree = h.Frame().Bars().Workspace().TreeView();
  tree.setFocus();
  QCoreApplication::postEvent(&tree, new QKeyEvent(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, "+"));
  ProcessEvents();
  EXPECT_EQ(view.Document().ViewWindows().ViewWindow(), zoomed);
  h.Frame().OnCommand(33303);
  EXPECT_EQ(view.Document().ViewWindows().ViewWindow(), view.Document().Drawing().FrameRect());
}

}  // namespace
}  // namespace tarvo::testing
