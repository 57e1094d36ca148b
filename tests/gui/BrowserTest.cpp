// The workspace bar inside the running main frame: the folder tree and file
// list over a real folder, the commands of the browser, the project tree, and
// a drawing clicked in the list appearing in the browse window.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "GuiHarness.h"
#include "PostedInput.h"
#include "core/browser/BrowserTexts.h"
#include "core/browser/WorkspaceLayout.h"
#include "gui/browser/CProjectTree.h"
#include "gui/browser/CShellFileList.h"
#include "gui/browser/CShellFolderTree.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/browser/FavouriteFolderDialogs.h"
#include "gui/browser/FileListModel.h"
#include "gui/browser/FolderPane.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"
#include "gui/views/DrawingWindowFactory.h"
#include "views/Pictures.h"

namespace tarvo::testing {
namespace {

using test::LitPixels;

// Presses and releases a mouse button on a widget through the event loop.
void PostClick(QWidget* widget, const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF local(at), global(widget->mapToGlobal(at));
  QCoreApplication::postEvent(widget,
                              new QMouseEvent(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier));
  QCoreApplication::postEvent(
      widget, new QMouseEvent(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier));
  ProcessEvents();
}

void PostKey(QWidget* widget, int key, const QString& text = {}) {
  QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
  ProcessEvents();
}

// Whether the row y of a view's banner holds its white: a banner line stands there.
bool BannerLineAt(const QImage& screen, int y) {
  for (int x = 0; x < 40; ++x) {
    if (screen.pixelColor(x, y) == QColor(Qt::white)) return true;
  }
  return false;
}

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(h.Folder()).mkpath("plans/2024"));
    plan = h.WriteDrawing("plans/plan.jwc");
    h.WriteDrawing("plans/other.JWC");
    h.WriteDrawing("plans/notes.txt");
    ASSERT_TRUE(h.Start({}).run);
    h.Frame().resize(1100, 760);
    ProcessEvents();
  }
  CWorkspaceBar& Bar() { return h.Frame().Bars().Workspace(); }
  CShellFileList& List() { return Bar().ListView(); }
  QStringList Rows() {
    QStringList rows;
    for (const FileListRow& row : Bar().List().Rows()) rows << QString::fromStdString(row.text);
    return rows;
  }
  int RowOf(const QString& text) { return static_cast<int>(Rows().indexOf(text)); }
  void ClickRow(const QString& text) {
    ProcessEvents();  // the list lays its rows out
    const QModelIndex index = List().model()->index(RowOf(text), 0);
    ASSERT_TRUE(index.isValid()) << text.toStdString();
    List().scrollTo(index);
    // On the name: the row is wider than the bar.
    const QRect row = List().visualRect(index);
    PostClick(List().viewport(), QPoint(row.left() + 40, row.center().y()), Qt::LeftButton);
  }
  std::string Folder(const QString& relative) { return QDir(h.Folder()).filePath(relative).toStdString(); }
  std::vector<CJwDoc*> Documents() {
    std::vector<CJwDoc*> documents;
    for (QMdiSubWindow* window : h.Frame().MdiArea().subWindowList()) documents.push_back(DocumentOfWindow(window));
    return documents;
  }

  QTemporaryDir folder;
  GuiHarness h{folder.path()};
  QString plan;
};

TEST_F(BrowserTest, TheBarHoldsItsThreeTabsAndTheDesktopIsSelected) {
  QTabWidget& tabs = Bar().Tabs();
  ASSERT_EQ(tabs.count(), 3);
  EXPECT_EQ(tabs.tabText(0), "ﾌｫﾙﾀﾞ");
  EXPECT_EQ(tabs.tabText(1), "ﾌﾟﾛｼﾞｪｸﾄ");
  EXPECT_EQ(tabs.tabText(2), "ﾍﾟｰｼﾞ");
  EXPECT_TRUE(Bar().TreeView().isVisible());
  EXPECT_TRUE(List().isVisible());
  EXPECT_FALSE(Bar().ProjectTree().isVisible());
  EXPECT_EQ(tabs.tabBar()->tabRect(0).width(), WorkspaceTabWidth(tabs.width()));
  EXPECT_EQ(Bar().Tree().Current(), Bar().Tree().Root());
  EXPECT_EQ(Bar().TreeView().currentIndex().data().toString(), "デスクトップ");
  const QModelIndex home = Bar().TreeView().model()->index(0, 0, Bar().TreeView().currentIndex());
  EXPECT_EQ(home.data().toString(), QDir(h.Folder()).dirName());
  EXPECT_EQ(List().model()->columnCount({}), 2);
  EXPECT_EQ(List().columnWidth(0), 600);
  EXPECT_EQ(List().columnWidth(1), 20);

  tabs.setCurrentIndex(2);
  EXPECT_TRUE(Bar().PageList().isVisible()) << "the page list's place";
  EXPECT_FALSE(List().isVisible());
}

TEST_F(BrowserTest, ClickingADrawingShowsItInTheBrowseWindowAndTheKeysStayInTheList) {
  ASSERT_TRUE(Bar().Tree().SelectPath(Folder("plans")));
  EXPECT_EQ(Rows(), (QStringList{"notes.txt", "other.JWC", "plan.jwc"})) << "files only, by name";
  List().setFocus();
  ClickRow("plan.jwc");
  ASSERT_EQ(Documents().size(), 1u) << "the one browse window";
  CJwDoc* shown = Documents().front();
  EXPECT_TRUE(shown->Shell().IsBrowseDocument());
  EXPECT_TRUE(shown->IsLoaded());
  EXPECT_EQ(shown->Shell().SourcePath(), plan.toStdString());
  auto* window = qobject_cast<CJwChildFrame*>(h.Frame().MdiArea().subWindowList().front());
  EXPECT_TRUE(window->isMaximized());
  CJwView& view = window->View();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view.PassPending() && LitPixels(view.Picture()) > 100; }))
      << "the drawing's line is drawn";
  EXPECT_EQ(QApplication::focusWidget(), &List());

  PostKey(&List(), Qt::Key_Up);  // the arrow keys go on through the folder
  EXPECT_EQ(shown->Shell().SourcePath(), QDir(h.Folder()).filePath("plans/other.JWC").toStdString());
  EXPECT_EQ(Documents().size(), 1u);
  EXPECT_TRUE(h.prompts.shown.empty());
}

// Flipping through a folder with files that cannot be shown stops at no box:
// the browse window names each file with the reason, and so does the status bar.
TEST_F(BrowserTest, AFileThatCannotBeShownIsNamedWithItsReasonWithoutABox) {
  ASSERT_TRUE(QDir(h.Folder()).mkpath("mixed"));
  fixtures::WriteBytes(Folder("mixed/empty.jwc"), {});
  fixtures::WriteBytes(Folder("mixed/letter.jwc"), {'D', 'e', 'a', 'r'});
  fixtures::DrawingFields cut;
  cut.truncateBy = 10;
  fixtures::WriteBytes(Folder("mixed/truncated.jwc"), fixtures::BuildDrawing(cut));
  h.WriteDrawing("mixed/good.jwc");
  ASSERT_TRUE(Bar().Tree().SelectPath(Folder("mixed")));
  struct Case {
    const char* name;
    const char* status;
  };
  for (const auto& [name, status] : std::initializer_list<Case>{
           {"empty.jwc", "empty.jwc: JWC 図面、JWK シンボル、TVO ファイルのいずれでもありません"},
           {"letter.jwc", "letter.jwc: JWC 図面、JWK シンボル、TVO ファイルのいずれでもありません"},
           {"truncated.jwc", "truncated.jwc: ファイルの読込に失敗しました ファイルが破損している可能性もあります"},
       }) {
    ClickRow(name);
    ASSERT_EQ(Documents().size(), 1u);
    CJwDoc* shown = Documents().front();
    EXPECT_FALSE(shown->IsLoaded()) << name;
    auto* window = qobject_cast<CJwChildFrame*>(h.Frame().MdiArea().subWindowList().front());
    EXPECT_EQ(window->windowTitle(), name) << "the window is named after the file";
    const QImage screen = window->View().grab().toImage();
    EXPECT_TRUE(BannerLineAt(screen, 18)) << name << ": the banner's second line, the reason";
    const QString said = QString::fromUtf8(status);
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.Frame().statusBar()->currentMessage() == said; }, 2000))
        << name << ": " << h.Frame().statusBar()->currentMessage().toStdString();
  }
  EXPECT_TRUE(h.prompts.shown.empty()) << h.prompts.shown.front();
  ClickRow("good.jwc");
  EXPECT_TRUE(Documents().front()->IsLoaded());
  EXPECT_TRUE(QTest::qWaitFor([&] { return h.Frame().statusBar()->currentMessage().isEmpty(); }, 2000))
      << "the last reason goes with the file";
}

// The bar's edge, dragged as a user does, makes it as narrow as 180 pixels
// (tabs of 54) and, further, as 10; its tabs never hold it wider.
TEST_F(BrowserTest, TheBarsEdgeDragMakesItNarrowAsTheTabsShrink) {
  CWorkspaceBar& bar = Bar();
  const auto dragEdgeTo = [&](int width) {
    QWidget& frame = h.Frame();
    const int y = bar.geometry().center().y();
    // The separator lies just right of the bar; it moves as far as the pointer.
    const QPoint from(bar.geometry().right() + 2, y), to(from.x() + width - bar.width(), y);
    const QPointF global(frame.mapToGlobal(from)), globalTo(frame.mapToGlobal(to));
    // The frame moves the separator on a timer after each move: each step runs before the next.
    for (QMouseEvent* event :
         {new QMouseEvent(QEvent::MouseMove, from, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier),
          new QMouseEvent(QEvent::MouseButtonPress, from, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier),
          new QMouseEvent(QEvent::MouseMove, to, globalTo, Qt::NoButton, Qt::LeftButton, Qt::NoModifier),
          new QMouseEvent(QEvent::MouseButtonRelease, to, globalTo, Qt::LeftButton, Qt::NoButton, Qt::NoModifier)}) {
      QCoreApplication::postEvent(&frame, event);
      ProcessEvents();
    }
  };
  dragEdgeTo(180);
  EXPECT_EQ(bar.width(), 180);
  EXPECT_EQ(Bar().Tabs().width(), 172) << "the tab control is 8 pixels narrower than the bar";
  EXPECT_EQ(Bar().Tabs().tabBar()->tabRect(0).width(), 54);
  dragEdgeTo(2);
  EXPECT_EQ(bar.width(), kMinimumWorkspaceBarWidth) << "neither the tabs nor the title hold it wider";

  // Wide again, the title's own buttons float and close the bar.
  dragEdgeTo(260);
  auto* title = bar.titleBarWidget();
  ASSERT_NE(title, nullptr);
  const QList<QToolButton*> buttons = title->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 2);
  for (QToolButton* button : buttons) EXPECT_TRUE(button->isVisible());
  PostClick(buttons[1], buttons[1]->rect().center());
  EXPECT_FALSE(bar.isVisible()) << "closed";
  h.Frame().UpdateCommandUI();
  EXPECT_FALSE(h.Frame().Actions().Action(32840)->isChecked());
}

TEST_F(BrowserTest, TheFilterCommandsRefillTheListAndShowTheirChecks) {
  ASSERT_TRUE(Bar().Tree().SelectPath(Folder("plans")));
  h.Frame().OnCommand(32773);  // JWC: "all" goes off
  EXPECT_EQ(Rows(), (QStringList{"other.JWC", "plan.jwc"}));
  h.Frame().UpdateCommandUI();
  EXPECT_TRUE(h.Frame().Actions().Action(32773)->isChecked());
  EXPECT_FALSE(h.Frame().Actions().Action(32772)->isChecked());
  h.Frame().OnCommand(32773);
  EXPECT_TRUE(Rows().isEmpty()) << "the last type off shows nothing";
  h.Frame().OnCommand(32772);
  EXPECT_EQ(Rows().size(), 3);
  EXPECT_EQ(h.app->State().extensionFilter, 1u);
  h.Frame().OnCommand(32772);
  EXPECT_EQ(h.app->State().extensionFilter, 62u);
}

TEST_F(BrowserTest, RefreshReturnsToTheFolderWithWhatChanged) {
  ASSERT_TRUE(Bar().Tree().SelectPath(Folder("plans/2024")));
  h.WriteDrawing("plans/2024/new.jwc");
  h.Frame().OnCommand(32770);
  EXPECT_EQ(Bar().Tree().GetCurrentFolderPath(), Folder("plans/2024"));
  EXPECT_EQ(Rows(), QStringList{"new.jwc"});
  EXPECT_EQ(Bar().TreeView().currentIndex().data().toString(), "2024");
}

TEST_F(BrowserTest, AContainerClosesTheOtherWindowsButAChangedOneIsAskedAbout) {
  // Containers as the harness's compound files hold them, with a file on disk for the list.
  const auto container = fixtures::BuildContainerStream(fixtures::BuildDrawing({}));
  const QString samplePath = QDir(h.Folder()).filePath("plans/sample.tvo"),
                openPath = QDir(h.Folder()).filePath("open.tvo");
  for (const QString& path : {samplePath, openPath}) {
    fixtures::WriteBytes(path.toStdString(), {0});
    h.compoundFiles.files[path.toStdString()] = {"Contents", container, {}};
  }
  h.app->OpenOrdinaryDocument(QDir(h.Folder()).filePath("plans/other.JWC"));
  ASSERT_TRUE(Bar().Tree().SelectPath(Folder("plans")));
  ClickRow("plan.jwc");
  ASSERT_EQ(Documents().size(), 2u);

  // A container already open, whose layer states changed.
  CJwDoc* changed = h.app->OpenOrdinaryDocument(openPath);
  ASSERT_NE(changed, nullptr);
  changed->Shell().SetModified(true);
  h.prompts.answers = {PromptAnswer::Cancel};
  ClickRow("sample.tvo");
  EXPECT_EQ(h.prompts.shown.back(), "open.tvo への変更を保存しますか？");
  EXPECT_EQ(Documents().size(), 3u) << "Cancel keeps everything open and opens nothing";

  changed->Shell().SetModified(false);
  ClickRow("plan.jwc");
  ClickRow("sample.tvo");
  ASSERT_EQ(Documents().size(), 1u);
  EXPECT_FALSE(Documents().front()->Shell().IsBrowseDocument());
  EXPECT_EQ(Documents().front()->Shell().PathName(), Folder("plans/sample.tvo"));
}

TEST_F(BrowserTest, RenameThroughTheLabelEditAndItsRefusal) {
  ASSERT_TRUE(Bar().Tree().SelectPath(Folder("plans")));
  List().setFocus();
  List().setCurrentIndex(List().model()->index(RowOf("notes.txt"), 0));
  PostKey(&List(), Qt::Key_F2);
  auto* editor = List().findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr) << "F2 starts the label edit";
  editor->setText("memo.txt");
  PostKey(editor, Qt::Key_Return);
  EXPECT_TRUE(QFile::exists(QDir(h.Folder()).filePath("plans/memo.txt")));
  EXPECT_EQ(Rows()[RowOf("memo.txt")], "memo.txt");

  List().setCurrentIndex(List().model()->index(RowOf("memo.txt"), 0));
  PostKey(&List(), Qt::Key_F2);
  editor = List().findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText("plan.jwc");
  PostKey(editor, Qt::Key_Return);
  EXPECT_EQ(h.prompts.shown.back(),
            "「plan.jwc」という名前のファイルまたはフォルダが既にあります。\n別の名前を指定してください。");
  EXPECT_TRUE(Rows().contains("memo.txt")) << "the row keeps its old text";
  EXPECT_TRUE(QFile::exists(QDir(h.Folder()).filePath("plans/memo.txt")));
}

// A folder of the tree is renamed from its item menu in place, as the file
// manager would; the computer offers no rename and cannot be a favourite.
TEST_F(BrowserTest, AFolderIsRenamedFromTheTreesMenuAndTheComputerIsNoFavourite) {
  ASSERT_TRUE(Bar().Tree().SelectPath(Folder("plans/2024")));
  CShellFolderTree& tree = Bar().TreeView();
  const QModelIndex year = tree.currentIndex();
  QStringList offered;
  // The menu runs its own loop: the user chooses once it is up.
  QTimer choose;
  choose.setInterval(5);
  QObject::connect(&choose, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    choose.stop();
    for (QAction* action : menu->actions()) offered << action->text();
    for (QAction* action : menu->actions()) {
      if (action->text() == QString::fromUtf8(browsertexts::kRename)) menu->setActiveAction(action);
    }
    QTest::keyClick(menu, Qt::Key_Return);  // chosen as from the keyboard
  });
  choose.start();
  const QPoint at = tree.visualRect(year).center();
  QCoreApplication::postEvent(tree.viewport(),
                              new QContextMenuEvent(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at)));
  ProcessEvents();
  EXPECT_TRUE(offered.contains(QString::fromUtf8(browsertexts::kRename))) << offered.join(" ").toStdString();
  auto* editor = tree.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr) << "the label edit started";
  editor->setText("2025");
  PostKey(editor, Qt::Key_Return);
  EXPECT_TRUE(QFileInfo(QDir(h.Folder()).filePath("plans/2025")).isDir());
  EXPECT_EQ(tree.currentIndex().data().toString(), "2025");
  EXPECT_EQ(h.Frame().Browser().GetCurrentFolderPath(), Folder("plans/2025"));
  EXPECT_TRUE(h.prompts.shown.empty());

  Bar().Tree().Select(Bar().Tree().Root()->Children()[1].get());
  ASSERT_EQ(Bar().Tree().Current()->Kind(), FolderItemKind::Computer);
  EXPECT_EQ(h.Frame().Browser().GetCurrentFolderPath(), "");
  h.Frame().OnCommand(33080);
  ASSERT_EQ(h.prompts.shown.size(), 1u) << "no dialog: the message only";
  EXPECT_EQ(h.prompts.shown[0], browsertexts::kCannotAddFolder);
  EXPECT_FALSE(h.settings.ReadString("BestFolder", "0_F").has_value());
}

TEST_F(BrowserTest, ADragOffersTheFilesAsAddresses) {
  ASSERT_TRUE(Bar().Tree().SelectPath(Folder("plans")));
  const QModelIndexList rows{List().model()->index(RowOf("plan.jwc"), 0), List().model()->index(RowOf("plan.jwc"), 1),
                             List().model()->index(RowOf("other.JWC"), 0)};
  std::unique_ptr<QMimeData> data(List().model()->mimeData(rows));
  QStringList expected;
  for (const char* name : {"plans/other.JWC", "plans/plan.jwc"}) {
    expected << QUrl::fromLocalFile(QDir(h.Folder()).filePath(name)).toString(QUrl::FullyEncoded);
  }
  EXPECT_EQ(QString::fromLatin1(data->data("text/uri-list")).split("\r\n", Qt::SkipEmptyParts), expected)
      << "each file once, in the list's order";
  EXPECT_EQ(List().model()->supportedDragActions(), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
}

TEST_F(BrowserTest, FavouriteFoldersAreAddedShownCheckedAndGoneTo) {
  ASSERT_TRUE(Bar().Tree().SelectPath(Folder("plans/2024")));
  WithModalDialog(
      [](QDialog& shown) {
        auto* dialog = qobject_cast<AddFavouriteFolderDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        const QString path = dialog->PathField().text();
        EXPECT_TRUE(dialog->OkButton().isEnabled());
        dialog->PathField().clear();
        EXPECT_FALSE(dialog->OkButton().isEnabled()) << "OK needs a path";
        dialog->PathField().setText(path);
        dialog->NameField().setText("今年");
        dialog->OkButton().click();
      },
      [&] { h.Frame().OnCommand(33080); });
  EXPECT_EQ(h.settings.ReadString("BestFolder", "0_F"), Folder("plans/2024"));
  EXPECT_EQ(h.settings.ReadString("BestFolder", "0_T"), "今年");

  ASSERT_TRUE(Bar().Tree().SelectPath(Folder("plans")));
  std::unique_ptr<QMenu> menu(Bar().TabMenu(0));
  QAction* favourite = menu->findChild<QAction*>("33059");
  ASSERT_NE(favourite, nullptr);
  EXPECT_EQ(favourite->text().toStdString(), "今年 (" + Folder("plans/2024") + ")");
  EXPECT_FALSE(favourite->isChecked());
  favourite->trigger();
  EXPECT_EQ(Bar().Tree().GetCurrentFolderPath(), Folder("plans/2024"));
  menu.reset(Bar().TabMenu(0));
  EXPECT_TRUE(menu->findChild<QAction*>("33059")->isChecked());

  Bar().Tree().Select(const_cast<FolderTreeItem*>(Bar().Tree().Root()));
  h.Frame().OnCommand(33080);
  EXPECT_EQ(h.prompts.shown.back(), browsertexts::kCannotAddFolder);
}

TEST_F(BrowserTest, TheOrganiseDialogMovesAndWritesBack) {
  h.settings.WriteString("BestFolder", "0_F", "/a");
  h.settings.WriteString("BestFolder", "0_T", "A");
  h.settings.WriteString("BestFolder", "3_F", "/b");
  h.settings.WriteString("BestFolder", "3_T", "B");
  WithModalDialog(
      [](QDialog& shown) {
        auto* dialog = qobject_cast<OrganiseFavouriteFoldersDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->List().topLevelItemCount(), 2);
        EXPECT_EQ(dialog->List().topLevelItem(0)->text(1), "/a");
        dialog->findChild<QPushButton*>("1084")->click();  // down
        EXPECT_EQ(dialog->List().topLevelItem(1)->text(0), "A");
        EXPECT_TRUE(dialog->List().topLevelItem(1)->isSelected());
        dialog->accept();
      },
      [&] { h.Frame().OnCommand(33081); });
  EXPECT_EQ(h.settings.ReadString("BestFolder", "0_F"), "/b");
  EXPECT_EQ(h.settings.ReadString("BestFolder", "1_F"), "/a");
  EXPECT_EQ(h.settings.ReadString("BestFolder", "3_F"), "");
}

TEST_F(BrowserTest, OrdinaryDocumentsJoinTheProjectTreeAndItemsMoveByTheDropRules) {
  h.app->OpenOrdinaryDocument(plan);
  CProjectTree& tree = Bar().ProjectTree();
  ASSERT_EQ(tree.topLevelItemCount(), 1) << "the browse window stays out of it";
  QTreeWidgetItem* drawing = tree.topLevelItem(0);
  EXPECT_EQ(drawing->text(0), "JWC (PLAN)");
  EXPECT_TRUE(drawing->font(0).bold());
  ASSERT_EQ(drawing->childCount(), 16);
  QTreeWidgetItem* group1 = drawing->child(1);
  EXPECT_TRUE(group1->text(0).startsWith("G-1 ("));
  ASSERT_EQ(group1->childCount(), 16);
  EXPECT_TRUE(group1->child(15)->text(0).startsWith("L-F ("));

  QTreeWidgetItem* layer = group1->child(0);
  tree.DropOnto(layer, group1);
  EXPECT_EQ(h.prompts.shown.back(), "An item can't be dropped onto its parent");
  tree.DropOnto(group1, layer);
  EXPECT_EQ(h.prompts.shown.back(), "An item can't be dropped onto one of its children");
  EXPECT_EQ(group1->childCount(), 16);
  const QString moved = layer->text(0);
  tree.DropOnto(layer, drawing->child(2));
  EXPECT_EQ(group1->childCount(), 15);
  EXPECT_EQ(drawing->child(2)->child(16)->text(0), moved) << "the last child of the target";

  h.Frame().OnCommand(32796);
  EXPECT_FALSE(tree.SingleExpand());
  h.Frame().UpdateCommandUI();
  EXPECT_FALSE(h.Frame().Actions().Action(32796)->isChecked());

  for (QMdiSubWindow* window : h.Frame().MdiArea().subWindowList()) {
    if (!DocumentOfWindow(window)->Shell().IsBrowseDocument()) delete window;
  }
  EXPECT_EQ(tree.topLevelItemCount(), 0) << "a closed document leaves the tree";
}

TEST_F(BrowserTest, TheSplitKeepsItsProportionWhenTheBarIsResized) {
  FolderPane& pane = Bar().Folders();
  // A height the two parts fill exactly, whatever the frame's bars left the pane.
  pane.resize(pane.width(), 400 + pane.Splitter().handleWidth());
  ProcessEvents();
  pane.Splitter().setSizes({100, 300});
  emit pane.Splitter().splitterMoved(100, 1);
  pane.resize(pane.width(), 803);
  ProcessEvents();
  EXPECT_EQ(pane.Splitter().sizes(), (QList<int>{200, 600}));
  pane.resize(pane.width(), 20);
  ProcessEvents();
  EXPECT_GE(pane.Splitter().sizes().value(1), 5) << "the list keeps 5 pixels";
}

TEST(BrowserState, TheBarsWidthAndTheFilterComeBackOnTheNextStart) {
  QTemporaryDir folder;
  int width = 0;
  {
    GuiHarness first(folder.path());
    ASSERT_TRUE(first.Start({}).run);
    first.Frame().resize(1000, 700);
    first.Frame().resizeDocks({&first.Frame().Bars().Workspace()}, {333}, Qt::Horizontal);
    ProcessEvents();
    width = first.Frame().Bars().Workspace().width();
    first.Frame().OnCommand(32777);  // TVO
    first.Frame().close();
  }
  EXPECT_NE(width, 260) << "the width was changed from the first-run one";
  GuiHarness second(folder.path());
  EXPECT_EQ(second.settings.ReadInt("ExFindBarStatus", "ExFindFlag", 1), 32);
  ASSERT_TRUE(second.Start({}).run);
  second.Frame().resize(1000, 700);
  ProcessEvents();
  EXPECT_EQ(second.Frame().Bars().Workspace().width(), width);
  EXPECT_EQ(second.app->State().extensionFilter, 32u);
}

}  // namespace
}  // namespace tarvo::testing
