#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "GuiHarness.h"
#include "core/drawprops/PropertySetStore.h"
#include "core/model/CommandIds.h"
#include "core/shell/ShellTexts.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo::testing {
namespace {

class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.Start({}).run); }
  QStringList ButtonIds(const char* barName) {
    QStringList ids;
    for (QAction* action : h.Frame().findChild<QToolBar*>(barName)->actions()) {
      ids << (action->isSeparator() ? QStringLiteral("-") : QString::number(action->data().toInt()));
    }
    return ids;
  }
  QStringList PaneTexts() {
    QStringList texts;
    for (int id : {59143, 59144}) texts << h.Frame().Status().Pane(id)->text();
    return texts;
  }

  QTemporaryDir folder;
  GuiHarness h{folder.path()};
};

TEST_F(MainFrameTest, BarsStandInOrderWithTheirIdsAndTitles) {
  EXPECT_EQ(ButtonIds("59392").join(' '),
            "57600 57601 57603 - 33053 57609 32771 - 57635 57634 57637 - 57664 33017 57669");
  EXPECT_EQ(ButtonIds("131").join(' '), "33202 32778 - 57651 57650 - 32793 32794");
  EXPECT_EQ(h.Frame().findChild<QToolBar*>("59392")->windowTitle(), "標準");
  EXPECT_EQ(h.Frame().findChild<QToolBar*>("131")->windowTitle(), "ﾏﾙﾁｳｨﾝﾄﾞｳ");
  auto* workspace = h.Frame().findChild<QDockWidget*>("105");
  ASSERT_NE(workspace, nullptr);
  EXPECT_EQ(workspace->windowTitle(), "ﾜｰｸｽﾍﾟｰｽ");
  EXPECT_EQ(workspace->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  EXPECT_EQ(h.Frame().dockWidgetArea(workspace), Qt::LeftDockWidgetArea);
  EXPECT_EQ(h.Frame().statusBar()->objectName(), "59393");
  EXPECT_EQ(h.Frame().Actions().Action(57601)->toolTip(), "開く");
  EXPECT_EQ(h.Frame().Actions().Action(32795)->statusTip(), "次のウインドウを最大表示します");
}

// Docked in order at the top: the standard bar, the layer-group bar, the
// layer bar, the multi-window bar, read left to right and row by row.
TEST_F(MainFrameTest, TheToolBarsStandInTheirDockingOrder) {
  QList<QToolBar*> bars = h.Frame().findChildren<QToolBar*>();
  std::sort(bars.begin(), bars.end(),
            [](const QToolBar* a, const QToolBar* b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
  QStringList order;
  for (const QToolBar* bar : bars) {
    EXPECT_EQ(h.Frame().toolBarArea(const_cast<QToolBar*>(bar)), Qt::TopToolBarArea);
    order << bar->objectName();
  }
  EXPECT_EQ(order.join(' '), "59392 138 139 131");
  for (const QToolBar* bar : bars) {
    EXPECT_LE(bar->sizeHint().width(), bar->width()) << bar->objectName().toStdString() << " is cut off";
  }
}

TEST_F(MainFrameTest, NewCloseAndSaveAreDisabledEverywhere) {
  h.app->OpenOrdinaryDocument(h.WriteDrawing("plan.jwc"));
  ProcessEvents();
  h.Frame().UpdateCommandUI();
  for (int id : {57600, 57602, 57603}) EXPECT_FALSE(h.Frame().Actions().Action(id)->isEnabled()) << id;
  for (QToolButton* button : h.Frame().findChild<QToolBar*>("59392")->findChildren<QToolButton*>()) {
    const int id = button->defaultAction() != nullptr ? button->defaultAction()->data().toInt() : 0;
    if (id == 57600 || id == 57603) {
      EXPECT_FALSE(button->isEnabled()) << id;
    }
  }
  EXPECT_TRUE(h.Frame().Actions().Action(57601)->isEnabled());
  const int before = h.Frame().MdiArea().subWindowList().size();
  h.Frame().OnCommand(57600);
  EXPECT_EQ(h.Frame().MdiArea().subWindowList().size(), before) << "a disabled command does nothing";
}

TEST_F(MainFrameTest, OnlyAnInstalledProgramOffersToUninstallItself) {
  // The tests' program lies in a build folder, which no installation recorded.
  QAction* uninstall = h.Frame().Actions().Action(commands::kUninstall);
  EXPECT_EQ(uninstall->text(), "TARVO のｱﾝｲﾝｽﾄｰﾙ(&U)...");
  EXPECT_FALSE(uninstall->isVisible());
  const QList<QAction*> help = h.Frame().menuBar()->actions().back()->menu()->actions();
  EXPECT_NE(std::find(help.begin(), help.end(), uninstall), help.end()) << "it stands in the Help menu";
}

TEST_F(MainFrameTest, StatusPanesStartWithTheirTextsAndFollowTheActiveDocument) {
  QTemporaryDir other;
  GuiHarness withoutWindows(other.path());
  ASSERT_TRUE(withoutWindows.Start({"--automation"}).run);
  for (int id : {59143, 59144}) {
    EXPECT_EQ(withoutWindows.Frame().Status().Pane(id)->text(), "") << "nothing is loaded without a document";
    EXPECT_FALSE(withoutWindows.Frame().Status().Pane(id)->isEnabled()) << id;
  }
  const QFontMetrics metrics = withoutWindows.Frame().Status().Pane(59143)->fontMetrics();
  EXPECT_GE(withoutWindows.Frame().Status().Pane(59143)->minimumWidth(),
            metrics.horizontalAdvance("10m ,　S = 1/10000"))
      << "the resource text still sets the width";
  EXPECT_GT(withoutWindows.Frame().Status().Pane(59142)->minimumWidth(), 0);

  EXPECT_EQ(PaneTexts(), (QStringList{"", ""})) << "the empty browse window has nothing loaded";
  EXPECT_FALSE(h.Frame().Status().Pane(59143)->isEnabled());
  h.app->OpenOrdinaryDocument(h.WriteDrawing("plan.jwc"));
  ProcessEvents();
  h.Frame().UpdateCommandUI();
  EXPECT_EQ(PaneTexts(), (QStringList{"A3 , S = 1/100  ", "出力倍率 70.00 %"}));
  EXPECT_TRUE(h.Frame().Status().Pane(59143)->isEnabled());
}

TEST_F(MainFrameTest, StatusPanesGoBlankWhenTheLastDrawingCloses) {
  h.app->OpenOrdinaryDocument(h.WriteDrawing("plan.jwc"));
  ProcessEvents();
  h.Frame().UpdateCommandUI();
  ASSERT_EQ(PaneTexts(), (QStringList{"A3 , S = 1/100  ", "出力倍率 70.00 %"}));
  h.app->CloseAllDocuments();
  ProcessEvents();
  ASSERT_TRUE(h.Frame().MdiArea().subWindowList().isEmpty());
  h.Frame().UpdateCommandUI();
  EXPECT_EQ(PaneTexts(), (QStringList{"", ""}));
  EXPECT_FALSE(h.Frame().Status().Pane(59143)->isEnabled());
  EXPECT_FALSE(h.Frame().Status().Pane(59144)->isEnabled());
}

// Another program's window takes the focus: the frame still follows its
// current drawing window (title, layer bars, property button, panes).
TEST_F(MainFrameTest, TheFrameFollowsItsDrawingWindowWhileAnotherWindowIsActive) {
  h.app->OpenOrdinaryDocument(h.WriteDrawing("plan.jwc"));
  h.Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h.Frame()));
  h.Frame().UpdateCommandUI();
  const QString title = h.Frame().windowTitle();
  ASSERT_TRUE(title.contains("[plan.jwc]")) << title.toStdString();
  ASSERT_EQ(PaneTexts(), (QStringList{"A3 , S = 1/100  ", "出力倍率 70.00 %"}));

  QWidget other;
  other.setWindowTitle("another program");
  other.resize(200, 100);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ASSERT_FALSE(h.Frame().isActiveWindow());
  // The application as a whole has lost the focus, as the platform says
  // when a window of another program becomes the active one.
  QCoreApplication::postEvent(qApp, new QEvent(QEvent::ApplicationDeactivate));
  QCoreApplication::processEvents();
  QTest::qWait(300);  // the frame's idle update runs meanwhile
  EXPECT_EQ(h.Frame().windowTitle(), title);
  EXPECT_EQ(PaneTexts(), (QStringList{"A3 , S = 1/100  ", "出力倍率 70.00 %"}));
  EXPECT_TRUE(h.Frame().Bars().GroupBar().ButtonAction(2)->isEnabled());
  EXPECT_TRUE(h.Frame().Bars().LayerBar().ButtonAction(2)->isEnabled());
  EXPECT_TRUE(h.Frame().Actions().Action(32771)->isEnabled()) << "the draw property button";
  EXPECT_EQ(h.Frame().ActiveDocument()->Shell().PathName(), QDir(folder.path()).filePath("plan.jwc").toStdString());
}

// The Help menu opens the manual in a window: the text of "man tarvo", with
// its sections for the mouse and the keys.
TEST_F(MainFrameTest, TheHelpMenuShowsTheManualWithTheMouseAndTheKeys) {
  QAction* manual = h.Frame().Actions().Action(33304);
  EXPECT_EQ(manual->shortcut(), QKeySequence(Qt::Key_F1));
  QMenu* help = nullptr;
  for (QMenu* menu : h.Frame().findChildren<QMenu*>()) {
    if (menu->title() == QStringLiteral("ﾍﾙﾌﾟ(&H)") && menu->actions().contains(manual)) help = menu;
  }
  ASSERT_NE(help, nullptr) << "in the Help menu";
  manual->trigger();
  ProcessEvents();
  auto* window = h.Frame().findChild<QDialog*>(QStringLiteral("ManualWindow"));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  auto* text = window->findChild<QTextBrowser*>();
  ASSERT_NE(text, nullptr);
  const QString shown = text->toPlainText();
  for (const char* part :
       {"MOUSE", "KEYS", "Both buttons", "Middle button drag", "Wheel", "PageDown", "Home", "1, 3, 4, 5"}) {
    EXPECT_TRUE(shown.contains(QString::fromUtf8(part))) << part;
  }
  manual->trigger();
  ProcessEvents();
  EXPECT_EQ(h.Frame().findChildren<QDialog*>(QStringLiteral("ManualWindow")).size(), 1) << "one window";
}

TEST_F(MainFrameTest, TheLockKeyPanesShowWhichKeysAreLocked) {
  const auto texts = [this] {
    h.Frame().UpdateCommandUI();
    QStringList shown;
    for (int id : {59142, 59137, 59138, 59139}) shown << h.Frame().Status().Pane(id)->text();
    return shown;
  };
  EXPECT_EQ(texts(), (QStringList{"", "", "", ""})) << "unknown";
  h.keyboardLocks.state = LockKeys{false, true, true, false};
  EXPECT_EQ(texts(), (QStringList{"", "CAP", "NUM", ""}));
  h.keyboardLocks.state = LockKeys{true, false, false, true};
  EXPECT_EQ(texts(), (QStringList{"ｶﾅ", "", "", "SCRL"}));
  for (int id : {59142, 59137, 59138, 59139}) {
    EXPECT_GT(h.Frame().Status().Pane(id)->minimumWidth(), 0) << id;
  }
}

TEST_F(MainFrameTest, BarMenuOnlyOutsideTheWindowAreaAndTheLayerBars) {
  const auto menuShownAt = [this](QWidget* over) {
    const QPoint point = over->mapTo(&h.Frame(), over->rect().center());
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, h.Frame().mapToGlobal(point));
    QApplication::sendEvent(&h.Frame(), &event);
    const bool shown = h.Frame().Menus().ToolBarMenu()->isVisible();
    h.Frame().Menus().ToolBarMenu()->hide();
    return shown;
  };
  EXPECT_TRUE(menuShownAt(h.Frame().findChild<QToolBar*>("59392")));
  EXPECT_FALSE(menuShownAt(&h.Frame().MdiArea()));
  EXPECT_FALSE(menuShownAt(&h.Frame().Bars().GroupBar()));
  EXPECT_FALSE(menuShownAt(&h.Frame().Bars().LayerBar()));
  QStringList items;
  for (QAction* action : h.Frame().Menus().ToolBarMenu()->actions())
    items << (action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(items.join(' '), "標準 ﾏﾙﾁｳｨﾝﾄﾞｳ ｽﾃｰﾀｽ - ﾚｲﾔｰ ﾚｲﾔｰｸﾞﾙｰﾌﾟ - ﾜｰｸｽﾍﾟｰｽ");
}

TEST_F(MainFrameTest, BarTogglesHideAndShowWithCheckMarks) {
  for (int id : {32798, 32799, 32840, 33052, 59392, 59393}) {
    QAction* toggle = h.Frame().Actions().Action(id);
    EXPECT_TRUE(toggle->isChecked()) << id;
    h.Frame().OnCommand(id);
    EXPECT_FALSE(toggle->isChecked()) << id;
    h.Frame().OnCommand(id);
    EXPECT_TRUE(toggle->isChecked()) << id;
  }
  h.Frame().OnCommand(32798);
  EXPECT_FALSE(h.Frame().Bars().LayerBar().isVisible());
}

TEST_F(MainFrameTest, DrawPropertyDropDownListsTheStoredTitles) {
  EXPECT_TRUE(h.Frame().Menus().DrawPropertyDropDown()->actions().isEmpty());
  h.settings.WriteString("DlgLinClrData3", "Title", "青焼き");
  h.settings.WriteString("DlgLinClrData0", "Title", "標準");
  const QList<QAction*> items = h.Frame().Menus().DrawPropertyDropDown()->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "標準");
  EXPECT_EQ(items[1]->data().toInt(), 32803);
  EXPECT_EQ(h.Frame().Menus().BrowseModeDropDown()->actions().size(), 7);
  EXPECT_EQ(h.Frame().Menus().BrowseModeDropDown()->actions().front()->data().toInt(), 33202);
}

// A user sets up pens before opening anything: the dialog and the set menu
// act on the empty browse window's document.
TEST_F(MainFrameTest, DrawPropertiesAndSetsWorkBeforeADrawingIsLoaded) {
  CJwDoc* empty = h.Frame().ActiveDocument();
  ASSERT_NE(empty, nullptr);
  ASSERT_FALSE(empty->IsLoaded());
  PropertySetStore store(h.settings, h.codec);
  DrawPropertySet stored;
  store.LoadPropertySet(4, stored);
  stored.Title = "plan";
  stored.OutZoom = 40;
  store.SavePropertySet(4, stored);
  h.Frame().UpdateCommandUI();
  EXPECT_TRUE(h.Frame().Actions().Action(32771)->isEnabled());
  h.Frame().OnCommand(32804);
  EXPECT_EQ(empty->Display().OutZoom, 0.4);

  QString opened;
  const ModalScript user([&](QDialog& dialog) {
    opened = dialog.windowTitle();
    auto* outZoom = dialog.findChild<QLineEdit*>("1000");
    outZoom->selectAll();
    QTest::keyClicks(outZoom, "125");
    dialog.accept();
  });
  h.Frame().OnCommand(32771);
  EXPECT_EQ(opened, "ドロープロパティ");
  EXPECT_EQ(empty->Display().OutZoom, 1.25);
}

TEST_F(MainFrameTest, RecentFilesNewestFirstAndAFailedFileKeepsNothing) {
  const QString a = h.WriteDrawing("a.jwc"), b = h.WriteDrawing("b.jwc");
  ASSERT_NE(h.app->OpenOrdinaryDocument(a), nullptr);
  ASSERT_NE(h.app->OpenOrdinaryDocument(b), nullptr);
  EXPECT_EQ(h.Frame().Actions().Action(57616)->text(), "&1 " + b);
  EXPECT_EQ(h.Frame().Actions().Action(57617)->text(), "&2 " + a);
  EXPECT_FALSE(h.Frame().Actions().Action(57618)->isVisible());
  const int opened = h.Frame().MdiArea().subWindowList().size();
  const CJwDoc* again = h.app->OpenOrdinaryDocument(a);
  EXPECT_EQ(again, DocumentOfWindow(h.Frame().MdiArea().activeSubWindow()))
      << "an open file is brought forward, not opened twice";
  EXPECT_EQ(h.Frame().MdiArea().subWindowList().size(), opened);

  const QString broken = QDir(folder.path()).filePath("broken.jwc");
  fixtures::WriteBytes(broken.toStdString(), {1, 2, 3});
  const int windows = h.Frame().MdiArea().subWindowList().size();
  const std::size_t shown = h.prompts.shown.size();
  EXPECT_EQ(h.app->OpenOrdinaryDocument(broken), nullptr);
  EXPECT_EQ(h.Frame().MdiArea().subWindowList().size(), windows);
  ASSERT_EQ(h.prompts.shown.size(), shown + 1) << "a file that is no drawing says so";
  EXPECT_EQ(h.prompts.shown.back(), shelltexts::kNotADrawing + QFileInfo(broken).absoluteFilePath().toStdString());
  EXPECT_EQ(h.app->RecentFiles().Files().size(), 2u);

  h.Frame().OnCommand(32784);
  ProcessEvents();
  QFile::remove(b);
  h.Frame().OnCommand(57616);
  EXPECT_EQ(h.app->RecentFiles().Files(), std::vector<std::string>{a.toStdString()})
      << "a vanished file leaves the list";
}

TEST_F(MainFrameTest, DroppedFilesOpenAsOrdinaryDocuments) {
  const QString a = h.WriteDrawing("a.jwc");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(a)});
  QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&h.Frame(), &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&h.Frame(), &drop);
  ProcessEvents();
  ASSERT_EQ(h.Frame().MdiArea().subWindowList().size(), 2);
  const CJwDoc* document = DocumentOfWindow(h.Frame().MdiArea().activeSubWindow());
  ASSERT_NE(document, nullptr);
  EXPECT_FALSE(document->Shell().IsBrowseDocument());
  EXPECT_EQ(document->Shell().PathName(), a.toStdString());
}

TEST_F(MainFrameTest, MenusSwitchWithTheActiveWindowAndCarryTheirIds) {
  QStringList titles;
  for (QAction* menu : h.Frame().menuBar()->actions()) titles << menu->text();
  EXPECT_EQ(titles.join(' '), "ﾌｧｲﾙ(&F) 編集(&E) 表示(&V) お気に入り(&A) ｳｨﾝﾄﾞｳ(&W) ﾍﾙﾌﾟ(&H)");
  h.Frame().OnCommand(32784);
  ProcessEvents();
  titles.clear();
  for (QAction* menu : h.Frame().menuBar()->actions()) titles << menu->text();
  EXPECT_EQ(titles.join(' '), "ﾌｧｲﾙ(&F) 表示(&V) お気に入り(&A) ｳｨﾝﾄﾞｳ(&W) ﾍﾙﾌﾟ(&H)");
  QAction* about = h.Frame().findChild<QAction*>("57664");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->data().toInt(), 57664);
  EXPECT_EQ(about->text(), "TARVO のﾊﾞｰｼﾞｮﾝ情報(&A)...");
}

}  // namespace
}  // namespace tarvo::testing
