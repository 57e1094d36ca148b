// The browse modes inside the running main frame: a 3 x 3 grid chosen from
// the multi-window bar's drop-down, paged with the bar's buttons, following
// the area when the window is resized; the browse windows' context menu
// moving drawings into ordinary windows; and the operations the automation
// calls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <random>

#include "GuiHarness.h"
#include "PostedInput.h"
#include "core/browser/BrowseGrid.h"
#include "core/model/CommandIds.h"
#include "gui/browser/CShellFileList.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"
#include "views/Pictures.h"

namespace tarvo::testing {
namespace {

using namespace commands;

// Whether the row y of a view's banner holds its white: a banner line stands there.
bool BannerLineAt(const QImage& screen, int y) {
  for (int x = 0; x < 40; ++x) {
    if (screen.pixelColor(x, y) == QColor(Qt::white)) return true;
  }
  return false;
}

class BrowseGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(h.Folder()).mkpath("grid"));
    for (int i = 1; i <= 12; ++i) h.WriteDrawing(QStringLiteral("grid/d%1.jwc").arg(i, 2, 10, QLatin1Char('0')));
    h.WriteDrawing("grid/plan.dxf");
    ASSERT_TRUE(h.Start({}).run);
    h.Frame().resize(1200, 820);
    h.Frame().show();
    ProcessEvents();
    ASSERT_TRUE(h.Frame().Bars().Workspace().Tree().SelectPath(Folder("grid")));
  }
  std::string Folder(const QString& relative) const { return QDir(h.Folder()).filePath(relative).toStdString(); }
  QMdiArea& Area() { return h.Frame().MdiArea(); }
  std::vector<CJwChildFrame*> Windows() {
    std::vector<CJwChildFrame*> windows;
    for (QMdiSubWindow* window : Area().subWindowList(QMdiArea::CreationOrder)) {
      windows.push_back(qobject_cast<CJwChildFrame*>(window));
    }
    return windows;
  }
  std::vector<CJwChildFrame*> GridWindows() {
    std::vector<CJwChildFrame*> windows = Windows();
    std::erase_if(windows, [](CJwChildFrame* w) { return w->Options().gridCell < 0; });
    return windows;
  }
  int LoadedCount(const std::vector<CJwChildFrame*>& windows) {
    return static_cast<int>(
        std::count_if(windows.begin(), windows.end(), [](CJwChildFrame* w) { return w->Document().IsLoaded(); }));
  }
  QToolButton* ButtonOf(int id) {
    auto* bar = h.Frame().findChild<QToolBar*>(QString::number(kMultiWindowBarId));
    return bar != nullptr ? qobject_cast<QToolButton*>(bar->widgetForAction(h.Frame().Actions().Action(id))) : nullptr;
  }
  void ChooseFromDropDown(int id) {
    for (QAction* action : h.Frame().Menus().BrowseModeDropDown()->actions()) {
      if (CommandIdOf(action) == id) return action->trigger();
    }
    ADD_FAILURE() << "no mode " << id << " in the drop-down";
  }
  QRect ExpectedCell(int k) {
    const ScreenRect r = CellRect(h.app->State().browseMode, Area().width(), Area().height(), k);
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  // A menu item of the context menu of a window's view, chosen as the user does.
  void ChooseFromContextMenu(CJwChildFrame& window, const QString& text) {
    PostClick(&window.View(), QPoint(30, 30), Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    for (QAction* action : menu->actions()) {
      if (action->text() == text) {
        action->trigger();
        menu->close();
        ProcessEvents();
        return;
      }
    }
    ADD_FAILURE() << "no item " << text.toStdString();
  }

  QTemporaryDir folder;
  GuiHarness h{folder.path()};
};

TEST_F(BrowseGridTest, AThreeByThreeGridPagesThroughTheFolderAndFollowsTheArea) {
  ChooseFromDropDown(32781);
  ProcessEvents();
  std::vector<CJwChildFrame*> grid = GridWindows();
  ASSERT_EQ(grid.size(), 9u);
  ASSERT_EQ(Windows().size(), 9u) << "the single browse window closed";
  for (int k = 0; k < 9; ++k) {
    CJwChildFrame& window = *grid[static_cast<std::size_t>(k)];
    EXPECT_EQ(window.Options().gridCell, k);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint)) << "no caption, no border";
    EXPECT_EQ(window.geometry(), ExpectedCell(k)) << k;
  }
  EXPECT_EQ(LoadedCount(grid), 9);
  for (CJwChildFrame* window : grid) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->View().PassPending() && !window->View().Picture().isNull(); }))
        << "every cell paints its drawing";
  }
  h.Frame().UpdateCommandUI();
  CommandActions& actions = h.Frame().Actions();
  EXPECT_TRUE(actions.Action(32781)->isChecked());
  EXPECT_FALSE(actions.Action(kSingleBrowse)->isChecked());
  EXPECT_FALSE(actions.Action(kWindowTile)->isEnabled());
  EXPECT_FALSE(actions.Action(kPreviousDocument)->isEnabled());
  ASSERT_TRUE(actions.Action(kNextDocument)->isEnabled());

  // Page 1 from the bar's button: three drawings, six empty windows.
  QToolButton* next = ButtonOf(kNextDocument);
  ASSERT_NE(next, nullptr);
  PostClick(next, next->rect().center(), Qt::LeftButton);
  EXPECT_EQ(LoadedCount(grid), 3);
  EXPECT_EQ(grid[0]->Document().Shell().SourcePath().substr(0, Folder("grid/d").size()), Folder("grid/d"));
  h.Frame().UpdateCommandUI();
  EXPECT_FALSE(actions.Action(kNextDocument)->isEnabled()) << "12 drawings make two pages; the DXF is not paged";
  EXPECT_TRUE(actions.Action(kPreviousDocument)->isEnabled());

  // The user makes the window smaller: the cells follow.
  const QRect before = grid[8]->geometry();
  h.Frame().resize(900, 640);
  ProcessEvents();
  for (int k = 0; k < 9; ++k) EXPECT_EQ(grid[static_cast<std::size_t>(k)]->geometry(), ExpectedCell(k)) << k;
  EXPECT_NE(grid[8]->geometry(), before);

  ChooseFromDropDown(kSingleBrowse);
  ProcessEvents();
  ASSERT_EQ(Windows().size(), 1u) << "the nine close, one opens";
  EXPECT_TRUE(Windows()[0]->isMaximized());
  EXPECT_TRUE(Windows()[0]->Document().Shell().IsBrowseDocument());
}

// Each grid window draws on its own worker: the four passes of a page go on
// at the same time, and one key press stops all of them at once.
TEST_F(BrowseGridTest, AKeyPressStopsEveryPassOfThePage) {
  ASSERT_TRUE(QDir(h.Folder()).mkpath("heavy"));
  std::mt19937 random(3);
  std::uniform_real_distribution<float> x(0, 518), y(0, 368), step(-3, 3);
  for (int i = 0; i < 8; ++i) {
    fixtures::DrawingFields fields;
    for (int n = 0; n < 400'000; ++n) {
      const float x1 = x(random), y1 = y(random);
      fields.entities.lines.push_back({x1, y1, x1 + step(random), y1 + step(random), 1, 1, 0});
    }
    h.WriteDrawing(QStringLiteral("heavy/h%1.jwc").arg(i), fields);
  }
  h.Frame().OnCommand(kRefresh);  // the tree learns of the new folder
  ASSERT_TRUE(h.Frame().Bars().Workspace().Tree().SelectPath(Folder("heavy")));
  h.Frame().OnCommand(32780);  // 2 x 2
  std::vector<CJwChildFrame*> grid = GridWindows();
  ASSERT_EQ(grid.size(), 4u);
  ProcessEvents();
  for (CJwChildFrame* window : grid) ASSERT_TRUE(test::WaitForPicture(window->View()));

  h.Frame().OnCommand(kNextDocument);
  ProcessEvents();  // the windows paint and ask for their passes
  std::vector<std::shared_ptr<const InputRecord>> passes;
  for (CJwChildFrame* window : grid) {
    passes.push_back(window->View().PendingPassInput());
    ASSERT_NE(passes.back(), nullptr) << "every window draws page 1";
  }
  const QDeadlineTimer deadline(60000);
  const auto allDrawing = [&] {
    return std::all_of(passes.begin(), passes.end(), [](const auto& p) { return p->Questions() > 0; });
  };
  while (!allDrawing() && !deadline.hasExpired()) QThread::yieldCurrentThread();
  ASSERT_TRUE(allDrawing()) << "the four passes draw at the same time";
  ASSERT_TRUE(std::all_of(grid.begin(), grid.end(), [](CJwChildFrame* w) { return w->View().PassPending(); }))
      << "a pass ended before the press";

  QWidget* focused = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &h.Frame();
  QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
  QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier));
  QCoreApplication::sendPostedEvents();
  for (const auto& pass : passes) EXPECT_TRUE(pass->AnyPending()) << "every pass was told of the press";
  std::vector<int> partial;
  for (CJwChildFrame* window : grid) {
    ASSERT_TRUE(test::WaitForPicture(window->View()));
    partial.push_back(test::LitPixels(window->View().Picture()));
  }
  // The same drawings drawn whole hold more.
  for (std::size_t i = 0; i < grid.size(); ++i) {
    CJwView& view = grid[i]->View();
    view.Document().RefreshViews();
    view.repaint();
    ASSERT_TRUE(test::WaitForPicture(view));
    EXPECT_LT(partial[i], test::LitPixels(view.Picture())) << "window " << i << " stopped part way";
  }
}

TEST_F(BrowseGridTest, TheContextMenuMovesDrawingsIntoOrdinaryWindows) {
  h.Frame().OnCommand(32780);  // 2 x 2
  ProcessEvents();
  std::vector<CJwChildFrame*> grid = GridWindows();
  ASSERT_EQ(grid.size(), 4u);
  const std::string second = grid[1]->Document().Shell().SourcePath();
  ChooseFromContextMenu(*grid[1], "編集モードで開く");
  ASSERT_EQ(Windows().size(), 5u);
  CJwChildFrame* moved = Windows().back();
  EXPECT_FALSE(moved->Document().Shell().IsBrowseDocument());
  EXPECT_EQ(moved->Document().Shell().PathName(), second);
  EXPECT_FALSE(grid[1]->Document().IsLoaded()) << "the cell is emptied";
  EXPECT_EQ(h.app->State().browseMode, 2) << "the grid stays";
  EXPECT_EQ(Area().currentSubWindow(), moved) << "the new window comes to the front";
  EXPECT_EQ(Area().subWindowList(QMdiArea::StackingOrder).back(), moved);
  // The Window menu lists what is really open: the emptied cell has lost the drawing's name.
  QMenu* windowMenu = nullptr;
  for (QMenu* menu : h.Frame().findChildren<QMenu*>()) {
    if (menu->title() == QStringLiteral("ｳｨﾝﾄﾞｳ(&W)") && menu->isVisibleTo(&h.Frame()) == false) windowMenu = menu;
  }
  ASSERT_NE(windowMenu, nullptr);
  emit windowMenu->aboutToShow();
  QStringList listed;
  for (QAction* action : windowMenu->actions()) {
    if (action->isCheckable() && CommandIdOf(action) == 0) listed << action->text();
  }
  const QString movedName = QFileInfo(QString::fromStdString(second)).fileName();
  EXPECT_EQ(listed.filter(movedName).size(), 1) << listed.join(" | ").toStdString();
  EXPECT_EQ(grid[1]->windowTitle(), "新規図面");

  ChooseFromContextMenu(*grid[0], "このページの全ファイルを編集モードで開く");
  EXPECT_EQ(h.app->State().browseMode, kEditModeBrowse);
  std::vector<CJwChildFrame*> ordinary = Windows();
  ASSERT_EQ(ordinary.size(), 4u) << "the three shown drawings beside the one moved before";
  for (CJwChildFrame* window : ordinary) EXPECT_FALSE(window->Document().Shell().IsBrowseDocument());
  // Tiled side by side: no two windows overlap.
  for (std::size_t i = 0; i < ordinary.size(); ++i) {
    for (std::size_t j = i + 1; j < ordinary.size(); ++j) {
      EXPECT_FALSE(ordinary[i]->geometry().intersects(ordinary[j]->geometry())) << i << " and " << j;
    }
  }
  h.Frame().UpdateCommandUI();
  EXPECT_TRUE(h.Frame().Actions().Action(kWindowTile)->isEnabled());
  EXPECT_TRUE(h.Frame().Actions().Action(kEditMode)->isChecked());
  EXPECT_TRUE(h.prompts.shown.empty());
}

void PostKey(QWidget* target, int key) {
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
  ProcessEvents();
}

// PageDown and PageUp in a drawing window page the grid; with Ctrl they do
// so wherever the focus is (here the file list); the Window menu shows them.
TEST_F(BrowseGridTest, ThePageKeysPageTheGrid) {
  h.Frame().OnCommand(32780);  // 2 x 2: pages 0 to 2 of the twelve drawings
  ProcessEvents();
  const std::vector<CJwChildFrame*> grid = GridWindows();
  ASSERT_EQ(grid.size(), 4u);
  const auto firstShown = [&] { return grid[0]->Document().Shell().SourcePath(); };
  ASSERT_EQ(firstShown(), Folder("grid/d01.jwc"));
  PostKey(&grid[2]->View(), Qt::Key_PageDown);
  EXPECT_EQ(firstShown(), Folder("grid/d05.jwc"));
  PostKey(&grid[2]->View(), Qt::Key_PageDown);
  EXPECT_EQ(firstShown(), Folder("grid/d09.jwc"));
  PostKey(&grid[2]->View(), Qt::Key_PageDown);
  EXPECT_EQ(firstShown(), Folder("grid/d09.jwc")) << "the last page stays";
  PostKey(&grid[2]->View(), Qt::Key_PageUp);
  EXPECT_EQ(firstShown(), Folder("grid/d05.jwc"));

  CShellFileList& list = h.Frame().Bars().Workspace().ListView();
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(firstShown(), Folder("grid/d01.jwc"));
  QTest::keyClick(&list, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(firstShown(), Folder("grid/d05.jwc"));

  QAction* next = h.Frame().Actions().Action(kNextDocument);
  QAction* previous = h.Frame().Actions().Action(kPreviousDocument);
  EXPECT_EQ(next->shortcut(), QKeySequence(Qt::Key_PageDown));
  EXPECT_EQ(previous->shortcut(), QKeySequence(Qt::Key_PageUp));
  bool listed = false;
  for (QMenu* menu : h.Frame().findChildren<QMenu*>()) {
    if (menu->title() == QStringLiteral("ｳｨﾝﾄﾞｳ(&W)")) listed |= menu->actions().contains(next);
  }
  EXPECT_TRUE(listed) << "the Window menu shows the page commands with their keys";
}

// In single browse they move to the next or previous drawing of the file list.
TEST_F(BrowseGridTest, InSingleBrowseThePageKeysGoThroughTheFileList) {
  CShellFileList& list = h.Frame().Bars().Workspace().ListView();
  list.setCurrentIndex(list.model()->index(0, 0));
  ProcessEvents();
  auto* window = qobject_cast<CJwChildFrame*>(Area().currentSubWindow());
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Document().Shell().SourcePath(), Folder("grid/d01.jwc"));
  PostKey(&window->View(), Qt::Key_PageDown);
  EXPECT_EQ(window->Document().Shell().SourcePath(), Folder("grid/d02.jwc"));
  PostKey(&window->View(), Qt::Key_PageDown);
  EXPECT_EQ(window->Document().Shell().SourcePath(), Folder("grid/d03.jwc"));
  PostKey(&window->View(), Qt::Key_PageUp);
  EXPECT_EQ(window->Document().Shell().SourcePath(), Folder("grid/d02.jwc"));
  EXPECT_EQ(list.currentIndex().row(), 1) << "the list follows";
  EXPECT_EQ(Windows().size(), 1u);
}

// An ordinary window maximised in edit mode does not make the grid's windows
// maximised one at a time: each takes its cell.
TEST_F(BrowseGridTest, GridWindowsTakeTheirCellsOverAMaximisedWindow) {
  h.Frame().OnCommand(kEditMode);
  CJwDoc* ordinary = h.app->OpenOrdinaryDocument(QString::fromStdString(Folder("grid/d01.jwc")));
  ASSERT_NE(ordinary, nullptr);
  Area().currentSubWindow()->showMaximized();
  ProcessEvents();
  h.Frame().OnCommand(32780);  // 2 x 2
  ProcessEvents();
  const std::vector<CJwChildFrame*> grid = GridWindows();
  ASSERT_EQ(grid.size(), 4u);
  for (std::size_t k = 0; k < grid.size(); ++k) {
    EXPECT_FALSE(grid[k]->isMaximized()) << k;
    EXPECT_EQ(grid[k]->geometry(), ExpectedCell(static_cast<int>(k))) << k;
  }
  PostKey(&grid[0]->View(), Qt::Key_PageDown);  // paging activates each window in turn
  for (std::size_t k = 0; k < grid.size(); ++k) EXPECT_FALSE(grid[k]->isMaximized()) << k;
}

// A cell whose file cannot be shown names it with the reason; the page goes
// on with the next cell and no box stops it.
TEST_F(BrowseGridTest, ACellThatCannotShowItsFileSaysWhy) {
  ASSERT_TRUE(QDir(h.Folder()).mkpath("bad"));
  h.WriteDrawing("bad/a.jwc");
  fixtures::WriteBytes(Folder("bad/b.jwc"), {});
  h.WriteDrawing("bad/c.jwc");
  h.Frame().OnCommand(kRefresh);  // the tree reads the new folder
  ASSERT_TRUE(h.Frame().Bars().Workspace().Tree().SelectPath(Folder("bad")));
  h.Frame().OnCommand(32780);  // 2 x 2
  ProcessEvents();
  const std::vector<CJwChildFrame*> grid = GridWindows();
  ASSERT_EQ(grid.size(), 4u);
  EXPECT_EQ(LoadedCount(grid), 2);
  EXPECT_FALSE(grid[1]->Document().IsLoaded());
  EXPECT_EQ(grid[1]->windowTitle(), "b.jwc");
  const QImage cell = grid[1]->View().grab().toImage();
  EXPECT_TRUE(BannerLineAt(cell, 6)) << "the banner with the name";
  EXPECT_TRUE(BannerLineAt(cell, 18)) << "and the reason";
  EXPECT_FALSE(BannerLineAt(grid[3]->View().grab().toImage(), 6)) << "the empty cell says nothing";
  EXPECT_TRUE(h.prompts.shown.empty()) << h.prompts.shown.front();
}

TEST_F(BrowseGridTest, TheAutomationOpensDrawingsAndClosesTheBrowseWindows) {
  h.Frame().OnCommand(kEditMode);
  ASSERT_TRUE(Windows().empty());
  CJwDoc* ordinary = h.app->OpenOrdinaryDocument(QString::fromStdString(Folder("grid/d01.jwc")));
  ASSERT_NE(ordinary, nullptr);
  CJwDoc* viewed = h.app->OpenDrawingFile(Folder("grid/d02.jwc"));
  ASSERT_NE(viewed, nullptr);
  EXPECT_TRUE(viewed->Shell().IsBrowseDocument());
  EXPECT_TRUE(viewed->IsLoaded());
  ASSERT_EQ(Windows().size(), 2u);
  EXPECT_FALSE(Windows()[1]->windowFlags().testFlag(Qt::FramelessWindowHint))
      << "in edit mode a browse window has a frame of its own";
  // A file that could not be read gives no document (the user was told why).
  EXPECT_EQ(h.app->OpenDrawingFile(Folder("grid/none.jwc")), nullptr);
  h.app->CloseBrowseWindows();
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(&Windows()[0]->Document(), ordinary);
}

}  // namespace
}  // namespace tarvo::testing
