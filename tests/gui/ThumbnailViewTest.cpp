// The file list's thumbnail view inside the running main frame: switched on
// from the View menu and the Folder tab's menu, sharing the rows' selection
// and commands, pictures made on the pool into the shared cache, Ctrl and the
// wheel for their size, and the mode kept for the next start.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QWheelEvent>

#include "GuiHarness.h"
#include "PostedInput.h"
#include "PrivateThumbnailCache.h"
#include "core/browser/FileUri.h"
#include "core/browser/Md5.h"
#include "core/model/CommandIds.h"
#include "gui/browser/CShellFileList.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/browser/FileSearchField.h"
#include "gui/browser/ThumbnailFileList.h"
#include "gui/browser/ThumbnailPictures.h"
#include "gui/shell/FrameControlBars.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo::testing {
namespace {

// Sends a key without text, which is enough for Delete, F2 and Return but would not type a letter
// into a field. The event queue owns both events, and they have run when the call returns.
void PostKey(QWidget* widget, int key) {
  QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
  ProcessEvents();
}

// One notch of a wheel is 120 in Qt's angle delta, so 2 notches send 240 and -20 send -2400. They
// come as one event, so the view has to count the notches in it and not the events.
void PostCtrlWheel(QWidget* widget, int notches) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QCoreApplication::postEvent(widget, new QWheelEvent(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                                                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false));
  ProcessEvents();
}

// The action of a command in a menu or its popups; null when it is not there.
QAction* ActionIn(QMenu& menu, int id) {
  for (QAction* action : menu.actions()) {
    if (action->menu() != nullptr) {
      // Popups are searched to their full depth before the action that holds them is compared
      // itself.
      if (QAction* inner = ActionIn(*action->menu(), id)) return inner;
    }
    // A command's number may be in the action's data or in its object name. An action without data
    // reads as 0, so 0 cannot be searched for.
    if (action->data().toInt() == id || action->objectName() == QString::number(id)) return action;
  }
  return nullptr;
}

// Runs the program on a folder with three good drawings and a broken one in "plans" and a single
// drawing in "other", with a thumbnail cache inside the same folder. The helpers take the harness
// as an argument because the last test runs a second program.
class ThumbnailViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(folder.path()).mkpath("plans"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("other"));
    Start(first);
  }

  // The files are written before the program starts. A failed assertion only leaves this function,
  // but GoogleTest does not run a test's body after a fatal failure during SetUp.
  void Start(GuiHarness& h) {
    for (const char* name : {"plans/a.jwc", "plans/b.jwc", "plans/c.jwc", "other/x.jwc"}) h.WriteDrawing(name);
    // Four bytes are no drawing, so this file stands for one whose picture cannot be made.
    fixtures::WriteBytes(Path("plans/broken.jwc"), {'D', 'e', 'a', 'r'});
    ASSERT_TRUE(h.Start({}).run);
    h.Frame().resize(1100, 760);
    ProcessEvents();
  }
  std::string Path(const char* relative) const { return QDir(folder.path()).filePath(relative).toStdString(); }
  // Follows the layout of the shared cache: the size's or failure's folder, then the MD5 of the
  // file's URI. The name depends on the file's path, so a renamed or moved file has another entry.
  // "cache" is the folder PrivateThumbnailCache sets.
  std::string Cached(const char* kind, const char* relative) const {
    return QDir(folder.path()).filePath("cache/thumbnails/").toStdString() + kind + "/" +
           Md5Hex(FileUri(Path(relative))) + ".png";
  }
  CWorkspaceBar& Bar(GuiHarness& h) { return h.Frame().Bars().Workspace(); }
  // Gives -1 for a name not listed. Rows are looked up anew for each use, since a rename can move
  // them.
  int RowOf(GuiHarness& h, const std::string& name) {
    const auto& rows = Bar(h).List().Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].name == name) return static_cast<int>(i);
    }
    return -1;
  }
  // Serves both the rows and the thumbnails. Pending events run first so that the layout is
  // current, and the view scrolls before the rectangle is read, because visualRect follows the
  // scroll position. A rectangle 600 wide is clicked 40 pixels in, one 60 wide at 30.
  void ClickIn(QAbstractItemView& view, int row) {
    ProcessEvents();
    const QModelIndex index = view.model()->index(row, 0);
    view.scrollTo(index);
    const QRect rect = view.visualRect(index);
    // On the name: a row is wider than the bar.
    PostClick(view.viewport(), QPoint(rect.left() + std::min(rect.width() / 2, 40), rect.center().y()), Qt::LeftButton);
  }
  bool PicturesArrived(GuiHarness& h, const std::vector<const char*>& drawings) {
    ThumbnailPictures& pictures = Bar(h).ThumbnailView().Pictures();
    return QTest::qWaitFor([&] {
      for (const char* drawing : drawings) {
        if (pictures.PictureOf(Path(drawing)).isNull()) return false;
      }
      // With three or more drawings asked for, the failure of broken.jwc is awaited too. Shorter
      // lists skip it, as they may be about a folder without that file, such as "other", where the
      // wait could only time out.
      return !pictures.FailureOf(Path("plans/broken.jwc")).isEmpty() || drawings.size() < 3;
    });
  }
  std::string ShownPath(GuiHarness& h) {
    const auto windows = h.Frame().MdiArea().subWindowList();
    // With any other number of windows the answer is a text such as "2 windows", which equals no
    // path, so a comparison fails and its message tells the count.
    if (windows.size() != 1) return std::to_string(windows.size()) + " windows";
    return DocumentOfWindow(windows.front())->Shell().SourcePath();
  }

  // The order of these three matters: the cache needs the folder's path and has to set the
  // variable before the harness makes a main frame. They go in reverse, so the variable is
  // restored after the program has gone and the folder is removed last.
  QTemporaryDir folder;
  PrivateThumbnailCache cache{folder.path()};
  GuiHarness first{folder.path()};
};

TEST_F(ThumbnailViewTest, TheModeComesFromBothMenusAndSharesTheSelectionAndItsCommands) {
  GuiHarness& h = first;
  ASSERT_TRUE(Bar(h).Tree().SelectPath(Path("plans")));
  CShellFileList& rows = Bar(h).ListView();
  ThumbnailFileList& thumbnails = Bar(h).ThumbnailView();
  // A file is selected before the switch so that there is a selection to carry over.
  ClickIn(rows, RowOf(h, "b.jwc"));
  EXPECT_EQ(ShownPath(h), Path("plans/b.jwc"));

  // The Folder tab's menu offers both views, the current one checked.
  std::unique_ptr<QMenu> tabMenu(Bar(h).TabMenu(0));
  // The check marks read below are set by this call.
  h.Frame().UpdateCommandUI();
  QAction* details = ActionIn(*tabMenu, commands::kDetailsView);
  QAction* small = ActionIn(*tabMenu, commands::kThumbnailView);
  ASSERT_NE(details, nullptr);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->text(), "縮小表示(&T)");
  EXPECT_TRUE(details->isChecked());
  EXPECT_FALSE(small->isChecked());
  small->trigger();
  ProcessEvents();
  EXPECT_TRUE(thumbnails.isVisible());
  EXPECT_FALSE(rows.isVisible());
  EXPECT_TRUE(small->isChecked());
  EXPECT_FALSE(details->isChecked());
  EXPECT_EQ(thumbnails.currentIndex().row(), RowOf(h, "b.jwc")) << "the same file stays current";
  EXPECT_TRUE(thumbnails.selectionModel()->isRowSelected(RowOf(h, "b.jwc"), {}));

  // A click among the thumbnails selects in both views and shows the drawing.
  ClickIn(thumbnails, RowOf(h, "c.jwc"));
  EXPECT_EQ(ShownPath(h), Path("plans/c.jwc"));
  EXPECT_EQ(rows.currentIndex().row(), RowOf(h, "c.jwc"));
  // The click replaces the selection in the rows as well; it does not add to it.
  EXPECT_FALSE(rows.selectionModel()->isRowSelected(RowOf(h, "b.jwc"), {}));

  // The pictures arrive from the pool into the shared cache; the broken file
  // keeps its icon and says why.
  ASSERT_TRUE(PicturesArrived(h, {"plans/a.jwc", "plans/b.jwc", "plans/c.jwc"}));
  EXPECT_TRUE(QFile::exists(QString::fromStdString(Cached("normal", "plans/a.jwc"))));
  // The file manager's thumbnailer draws the very same picture.
  QProcess thumbnailer;
  // The current environment is passed on, with the private cache in it, and the settings are
  // looked for in the test's folder, so the user's own cannot change the picture.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", QDir(folder.path()).filePath("config"));
  thumbnailer.setProcessEnvironment(environment);
  const QString made = QDir(folder.path()).filePath("made.png");
  thumbnailer.start(TARVO_CLI, {"thumbnail", "-s", "128", QString::fromStdString(Path("plans/a.jwc")), made});
  ASSERT_TRUE(thumbnailer.waitForFinished(30000));
  ASSERT_EQ(thumbnailer.exitCode(), 0) << thumbnailer.readAllStandardError().toStdString();
  // Comparing images takes their format into account, so both are converted to the same one first,
  // and only the pixels decide.
  EXPECT_EQ(QImage(QString::fromStdString(Cached("normal", "plans/a.jwc"))).convertToFormat(QImage::Format_ARGB32),
            QImage(made).convertToFormat(QImage::Format_ARGB32));
  // A failure is recorded in the cache too, in a folder of the program's own under "fail".
  EXPECT_TRUE(QFile::exists(QString::fromStdString(Cached("fail/com.quorvik.Tarvo", "plans/broken.jwc"))));
  const QString tip = thumbnails.ToolTipAt(thumbnails.model()->index(RowOf(h, "broken.jwc"), 0));
  EXPECT_TRUE(tip.startsWith(QString::fromStdString(Path("plans/broken.jwc")))) << tip.toStdString();
  EXPECT_TRUE(tip.contains("JWC 図面")) << tip.toStdString();
  // A good file's tip is its path alone, so the reason in the broken one's tip comes from the
  // failure.
  EXPECT_EQ(thumbnails.ToolTipAt(thumbnails.model()->index(RowOf(h, "a.jwc"), 0)),
            QString::fromStdString(Path("plans/a.jwc")));

  // Delete asks to move the current file to the trash, as in the rows.
  h.prompts.answers.push_back(PromptAnswer::No);
  thumbnails.setFocus();
  // The answer No was queued before the key, since the question comes up while the key is handled.
  // It also keeps c.jwc in place for the rename below.
  PostKey(&thumbnails, Qt::Key_Delete);
  ASSERT_FALSE(h.prompts.shown.empty());
  EXPECT_EQ(h.prompts.shown.back(), "「c.jwc」をゴミ箱へ移動しますか？");

  // F2 renames in place; the renamed file gets its picture under its new address.
  thumbnails.setCurrentIndex(thumbnails.model()->index(RowOf(h, "c.jwc"), 0));
  PostKey(&thumbnails, Qt::Key_F2);
  // The editor exists as a child of the view only while a label is edited, so it is looked for
  // after F2.
  auto* editor = thumbnails.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr) << "F2 starts the label edit";
  editor->setText("d.jwc");
  PostKey(editor, Qt::Key_Return);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(Path("plans/d.jwc"))));
  // Pictures are kept by path, so the one made for c.jwc does not answer for d.jwc, and a new one
  // has to arrive.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !thumbnails.Pictures().PictureOf(Path("plans/d.jwc")).isNull(); }));

  // Back through the View menu.
  QAction* viewDetails = nullptr;
  // findChildren also returns nested menus, and the first hit is kept, so the test does not rely
  // on the View menu's place or title.
  for (QMenu* menu : h.Frame().menuBar()->findChildren<QMenu*>()) {
    if (viewDetails == nullptr) viewDetails = ActionIn(*menu, commands::kDetailsView);
  }
  ASSERT_NE(viewDetails, nullptr) << "the View menu holds the views";
  viewDetails->trigger();
  ProcessEvents();
  EXPECT_TRUE(rows.isVisible());
  EXPECT_FALSE(thumbnails.isVisible());
  EXPECT_EQ(rows.currentIndex().row(), RowOf(h, "d.jwc"));
}

TEST_F(ThumbnailViewTest, AnotherFolderDropsTheOldOnesPictures) {
  GuiHarness& h = first;
  h.Frame().OnCommand(commands::kThumbnailView);
  ASSERT_TRUE(Bar(h).Tree().SelectPath(Path("plans")));
  // The second folder is chosen without waiting for the first one's pictures, so tasks for "plans"
  // can still be running at this moment.
  ASSERT_TRUE(Bar(h).Tree().SelectPath(Path("other")));
  ASSERT_TRUE(PicturesArrived(h, {"other/x.jwc"}));
  ThumbnailPictures& pictures = Bar(h).ThumbnailView().Pictures();
  // An empty queue is not enough, as finished tasks may have posted results not yet handled. Only
  // after those have run does a missing picture show that they were dropped.
  EXPECT_TRUE(QTest::qWaitFor([&] { return pictures.Waiting() == 0; }));
  ProcessEvents();  // what the old folder's running tasks still send arrives
  for (const char* old : {"plans/a.jwc", "plans/b.jwc", "plans/c.jwc"}) {
    EXPECT_TRUE(pictures.PictureOf(Path(old)).isNull()) << old;
  }
}

TEST_F(ThumbnailViewTest, FilesFoundByASearchGetTheirPictures) {
  GuiHarness& h = first;
  ASSERT_TRUE(QDir(folder.path()).mkpath("plans/2F"));
  fixtures::DrawingFields stair;
  stair.entities.texts.push_back({20, 20, 60, 20, "stair"});
  h.WriteDrawing("plans/2F/upper.jwc", stair);
  h.Frame().OnCommand(commands::kThumbnailView);
  ASSERT_TRUE(Bar(h).Tree().SelectPath(Path("plans")));
  FileSearchField& search = Bar(h).SearchField();
  // The only match lies in "2F", below the chosen folder, so without the sub folders the search
  // would find nothing.
  search.SubFolders().click();
  search.Field().setText("stair");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Bar(h).List().ShowsResults() && !search.Searching(); }, 10000));
  ASSERT_EQ(Bar(h).List().Rows().size(), 1u);
  // The row belongs to another folder than the one chosen, so its path has to come from the
  // result, and its picture is then asked for by that path.
  EXPECT_EQ(Bar(h).List().PathOf(0), Path("plans/2F/upper.jwc"));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return !Bar(h).ThumbnailView().Pictures().PictureOf(Path("plans/2F/upper.jwc")).isNull(); }));
}

TEST_F(ThumbnailViewTest, CtrlAndTheWheelSizeThePicturesAndTheViewIsKeptForTheNextStart) {
  {
    GuiHarness& h = first;
    h.Frame().OnCommand(commands::kThumbnailView);
    ASSERT_TRUE(Bar(h).Tree().SelectPath(Path("plans")));
    ThumbnailFileList& thumbnails = Bar(h).ThumbnailView();
    EXPECT_EQ(thumbnails.iconSize(), QSize(128, 128));
    // Each notch changes the size by 16 pixels: 128 + 2 * 16 = 160.
    PostCtrlWheel(thumbnails.viewport(), 2);
    EXPECT_EQ(thumbnails.iconSize(), QSize(160, 160));
    ASSERT_TRUE(PicturesArrived(h, {"plans/a.jwc"}));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Cached("large", "plans/a.jwc"))))
        << "above 128 pixels the large pictures serve";
    // The picture handed to the view is already scaled to the 160 pixels asked for. The two
    // colours are read at fixed points, the outermost column for the edge and a few pixels inside
    // for the paper.
    const QImage shown = Bar(h).ThumbnailView().Pictures().PictureOf(Path("plans/a.jwc")).toImage();
    EXPECT_EQ(shown.width(), 160);
    EXPECT_EQ(shown.pixelColor(0, shown.height() / 2), QColor(160, 160, 160)) << "the paper's edge";
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(Qt::white)) << "the paper";
    PostCtrlWheel(thumbnails.viewport(), -20);
    // 20 notches down would take 160 to -160, so the lower limit decides.
    EXPECT_EQ(thumbnails.iconSize(), QSize(64, 64)) << "no smaller than 64";
    // One notch up from the limit gives 64 + 16 = 80, a size that is neither the default nor the
    // limit, so finding it after the next start proves that it was stored.
    PostCtrlWheel(thumbnails.viewport(), 1);
    h.Frame().close();
  }
  // The first program is closed and destroyed before the second is made on the same folder, so the
  // second starts from the settings the first left behind.
  first.app.reset();
  GuiHarness second(folder.path());
  ASSERT_TRUE(second.Start({}).run);
  ProcessEvents();
  // isVisibleTo asks whether the view would show inside the frame, so the answer is about the mode
  // and not about the frame being on the screen.
  EXPECT_TRUE(Bar(second).ThumbnailView().isVisibleTo(&second.Frame()));
  EXPECT_EQ(Bar(second).ThumbnailView().iconSize(), QSize(80, 80));
  second.Frame().UpdateCommandUI();
  EXPECT_TRUE(second.Frame().Actions().Action(commands::kThumbnailView)->isChecked());
}

}  // namespace
}  // namespace tarvo::testing
