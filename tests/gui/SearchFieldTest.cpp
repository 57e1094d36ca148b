// The search field above the file list, in the running main frame: typed
// through posted key events, the results come from its worker threads while
// the frame's timers run, a result clicked shows its drawing zoomed to the
// text found, and Esc brings the folder's rows back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include "GuiHarness.h"
#include "PostedInput.h"
#include "core/browser/BrowserTexts.h"
#include "core/browser/SearchStatusText.h"
#include "gui/browser/CShellFileList.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/browser/FileListModel.h"
#include "gui/browser/FileSearchField.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"
#include "gui/views/DrawingWindowFactory.h"
#include "views/Pictures.h"

namespace tarvo::testing {
namespace {

// Press and release are posted and then run before the call returns, so a caller can check the
// result at once. The event queue owns and deletes both events. A line edit inserts the text
// argument, not the key code, so a letter needs both.
void PostKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
  QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
  QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
  ProcessEvents();
}

// Qt's key codes for Latin letters are those of the capitals: "s" is sent as key 0x53, the code of
// "S", while the text stays "s".
void PostText(QWidget* widget, const QString& text) {
  for (const QChar c : text) PostKey(widget, c.toUpper().unicode(), {}, QString(c));
}

// Texts and title are given separately so that a drawing can hold the searched word in its title
// alone.
fixtures::DrawingFields WithTexts(std::vector<fixtures::TextFields> texts, std::string title = {}) {
  fixtures::DrawingFields d;
  d.title = std::move(title);
  d.entities.texts = std::move(texts);
  return d;
}

// Every test starts from a running, active main frame with the "plans" folder chosen and its four
// files already written, so a test has only to work the search field.
class SearchFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(h.Folder()).mkpath("plans/2F"));
    // Each file tries one rule for the word "stair": first.jwc has it with a capital, roof.jwc
    // lacks it, notes.txt has it under a name that is not a drawing's, and upper.jwc has it only
    // in its title, one folder further down.
    h.WriteDrawing("plans/first.jwc", WithTexts({{20, 20, 60, 20, "door"}, {300, 200, 340, 200, "Stair up", 3}}));
    h.WriteDrawing("plans/roof.jwc", WithTexts({{20, 20, 60, 20, "roof"}}));
    h.WriteDrawing("plans/notes.txt", WithTexts({{20, 20, 60, 20, "stair"}}));
    h.WriteDrawing("plans/2F/upper.jwc", WithTexts({}, "STAIR hall"));
    ASSERT_TRUE(h.Start({}).run);
    h.Frame().setGeometry(40, 40, 1280, 800);
    h.Frame().activateWindow();
    // QApplication::focusWidget() gives null while no window of the program is active, so the
    // focus checks need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h.Frame()));
    ProcessEvents();
    ASSERT_TRUE(Bar().Tree().SelectPath(QDir(h.Folder()).filePath("plans").toStdString()));
    ProcessEvents();
  }
  CWorkspaceBar& Bar() { return h.Frame().Bars().Workspace(); }
  FileSearchField& Search() { return Bar().SearchField(); }
  // The texts of the first column are sorted, so the comparisons hold whatever order the worker
  // threads deliver their results in.
  QStringList Shown() {
    QStringList rows;
    QAbstractItemModel& model = *Bar().ListView().model();
    for (int row = 0; row < model.rowCount(); ++row) rows << model.index(row, 0).data().toString();
    rows.sort();
    return rows;
  }
  // Gives false after ten seconds. It is also true when no search has begun yet, so after a change
  // of the text the tests first wait for the list to show results.
  bool SearchDone() {
    return QTest::qWaitFor([&] { return !Search().Searching(); }, 10000);
  }

  // The folder is declared before the harness, so it is made first and removed last, after the
  // program using it has gone.
  QTemporaryDir folder;
  GuiHarness h{folder.path()};
};

TEST_F(SearchFieldTest, TypedWordsFindTheDrawingsAndAResultShowsItsTextMarked) {
  EXPECT_EQ(Search().Field().placeholderText(), QString::fromUtf8(browsertexts::kSearchPlaceholder));
  PostKey(&h.Frame(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(QApplication::focusWidget(), &Search().Field()) << "Ctrl+F goes to the field";
  PostText(&Search().Field(), "stair");
  EXPECT_EQ(Search().Field().text(), "stair");
  // No Enter is sent. Without this wait, SearchDone could pass before the search has begun and the
  // folder's plain rows would be read as results.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Bar().List().ShowsResults(); }, 5000)) << "the search starts by itself";
  ASSERT_TRUE(SearchDone());
  EXPECT_EQ(Shown(), QStringList{"first.jwc"}) << "drawings only, of the folder alone";
  EXPECT_EQ(Search().Status().text(), QString::fromStdString(SearchStatusText(1, false)));
  PostKey(&Search().Field(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), &Bar().ListView()) << "the down arrow goes on to the results";

  Search().SubFolders().click();
  ASSERT_TRUE(SearchDone());
  EXPECT_EQ(Shown(), (QStringList{"first.jwc", "upper.jwc  \u2014  2F/"})) << "each with its folder";

  // The result clicked shows in the browse window, zoomed to the text, marked.
  CShellFileList& list = Bar().ListView();
  const auto& rows = Bar().List().Rows();
  // The name is compared and not the text shown, because with sub folders searched the text can
  // carry the folder as well.
  const auto first = std::find_if(rows.begin(), rows.end(), [](const FileListRow& r) { return r.name == "first.jwc"; });
  ASSERT_NE(first, rows.end());
  const QModelIndex index = list.model()->index(static_cast<int>(first - rows.begin()), 0);
  const QRect rect = list.visualRect(index);
  // The click lands 30 pixels from the row's left edge, on its name, because a row can be wider
  // than the view and its middle out of sight.
  PostClick(list.viewport(), QPoint(rect.left() + 30, rect.center().y()), Qt::LeftButton);
  auto* window = qobject_cast<CJwChildFrame*>(h.Frame().MdiArea().activeSubWindow());
  ASSERT_NE(window, nullptr);
  CJwDoc& shown = window->Document();
  ASSERT_TRUE(shown.IsLoaded());
  EXPECT_EQ(shown.Shell().SourcePath(), QDir(h.Folder()).filePath("plans/first.jwc").toStdString());
  ASSERT_TRUE(shown.FoundTextMark().has_value());
  // These are the start coordinates of "Stair up" in first.jwc; a mark on "door", the drawing's
  // other text, would give 20 and 20.
  EXPECT_EQ(shown.FoundTextMark()->x[0], 300);
  EXPECT_EQ(shown.FoundTextMark()->y[0], 200);
  const DrawingWindow& view = shown.ViewWindows().ViewWindow();
  EXPECT_TRUE(view.xmin < 300 && view.xmax > 340 && view.ymin < 200 && view.ymax > 200) << "around the text";
  // The text is 40 units wide, so the view has to be wider than that and yet narrower than 259
  // units (518 / 2).
  EXPECT_LT(view.xmax - view.xmin, 518 / 2) << "zoomed in, not the whole paper";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->View().PassPending() && !window->View().Picture().isNull(); }));
  ProcessEvents();
  const QImage screen = window->View().grab().toImage();
  // Beside the middle, off the crosshair's lines: the text's box is there.
  const QPoint centre(window->View().width() / 2 + 4, window->View().height() / 2 + 3);
  // Picture() holds the drawing without the mark, while the grab holds what the widget paints, so
  // the two differ at this point only if something was painted over the drawing.
  EXPECT_NE(screen.pixelColor(centre), window->View().Picture().pixelColor(centre * window->View().devicePixelRatioF()))
      << "the mark is painted over the picture at the text";
  // Set to a file path, the variable makes the test also save the frame as a picture; unset, it
  // changes nothing.
  if (qEnvironmentVariableIsSet("TARVO_SEARCH_SCREENSHOT")) {
    h.Frame().grab().save(qEnvironmentVariable("TARVO_SEARCH_SCREENSHOT"));
  }

  // Esc empties the field and brings the folder's rows back.
  Search().Field().setFocus();
  PostKey(&Search().Field(), Qt::Key_Escape);
  EXPECT_TRUE(Search().Field().text().isEmpty());
  EXPECT_TRUE(Search().Status().text().isEmpty());
  EXPECT_FALSE(Bar().List().ShowsResults());
  // notes.txt is listed again, since plain rows are not limited to drawings, and upper.jwc is
  // gone, since it lies in a sub folder.
  EXPECT_EQ(Shown(), (QStringList{"first.jwc", "notes.txt", "roof.jwc"}));
  EXPECT_TRUE(h.prompts.shown.empty());
}

// Here the text is set in one step instead of typed, so the search has to follow any change of the
// field and not only key presses.
TEST_F(SearchFieldTest, ANewFolderSearchesThereAndANewQueryReplacesTheResults) {
  Search().Field().setText("stair");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Bar().List().ShowsResults(); }, 5000));
  ASSERT_TRUE(SearchDone());
  EXPECT_EQ(Shown(), QStringList{"first.jwc"});
  ASSERT_TRUE(Bar().Tree().SelectPath(QDir(h.Folder()).filePath("plans/2F").toStdString()));
  ProcessEvents();
  EXPECT_TRUE(Bar().List().ShowsResults()) << "the search goes on in the folder chosen";
  ASSERT_TRUE(SearchDone());
  EXPECT_EQ(Shown(), QStringList{"upper.jwc"});
  Search().Field().setText("nothing of the kind");
  // ShowsResults() is already true from the search before, so it would tell nothing here; the
  // emptied list is the sign that the new query took over.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Shown().isEmpty(); }, 5000));
  ASSERT_TRUE(SearchDone());
  // Checked again once the search has ended, so a late result of the old query would be noticed.
  EXPECT_TRUE(Shown().isEmpty());
  Search().Field().clear();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Bar().List().ShowsResults(); }, 5000)) << "an empty field ends it";
  EXPECT_EQ(Shown(), QStringList{"upper.jwc"});
}

}  // namespace
}  // namespace tarvo::testing
