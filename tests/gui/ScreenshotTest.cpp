// Saves a picture of the main window with a sample drawing open, for a person
// to look at; run it under a display server (xvfb-run) for real window frames.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>

#include "GuiHarness.h"
#include "PostedInput.h"
#include "core/model/CommandIds.h"
#include "core/pages/PageDialogTexts.h"
#include "core/shell/ShellTexts.h"
#include "gui/browser/CProjectTree.h"
#include "gui/browser/CShellFileList.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/pages/PageListBox.h"
#include "gui/shell/FramePages.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"

namespace tarvo::testing {
namespace {

// The frame gets a fixed geometry, and everything that changes how it looks is done before the
// single grab, so two runs on the same platform can be compared by eye. The sample is read from
// the source tree, so the test does not depend on the working directory.
TEST(Screenshot, MainWindowWithTheA3Sample) {
  QTemporaryDir folder;
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  h.Frame().setGeometry(40, 40, 1280, 800);
  CJwDoc* document = h.app->OpenOrdinaryDocument(QStringLiteral(TARVO_SOURCE_DIR "/samples/plan-a3.jwc"));
  ASSERT_NE(document, nullptr);
  // A fixed size inside the 1280 by 800 frame keeps the picture independent of the size the window
  // opened with.
  h.Frame().MdiArea().activeSubWindow()->resize(800, 520);
  // Two buttons are put into different states so that DisplayOnly and Hidden can be seen side by
  // side.
  h.Frame().Bars().GroupBar().SetButtonState(3, LayerButtonState::DisplayOnly);
  h.Frame().Bars().GroupBar().SetButtonState(4, LayerButtonState::Hidden);
  // The command states are brought up to date by a direct call, then the pending events run, so
  // that layout and repaints left over from the resize are done before the grab.
  h.Frame().UpdateCommandUI();
  ProcessEvents();
  // mkpath also succeeds when the folder is already there, so repeated runs pass; saving a picture
  // would not create the folder itself.
  ASSERT_TRUE(QDir().mkpath(TARVO_ARTIFACT_DIR));
  const QImage picture = h.Frame().grab().toImage();
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(TARVO_ARTIFACT_DIR "/main-frame-plan-a3.png"));
}

// The Page tab after the wizard ran on the A3 sample and its fourth page was
// chosen, and the wizard's dialog as it asked.
TEST(Screenshot, PageListAfterTheWizard) {
  QTemporaryDir folder;
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  h.Frame().setGeometry(40, 40, 1280, 800);
  h.Frame().show();
  ASSERT_NE(h.app->OpenOrdinaryDocument(QStringLiteral(TARVO_SOURCE_DIR "/samples/plan-a3.jwc")), nullptr);
  h.Frame().MdiArea().activeSubWindow()->resize(900, 600);
  ProcessEvents();
  ASSERT_TRUE(QDir().mkpath(TARVO_ARTIFACT_DIR));
  // The second function brings up the dialog and the first one works on it. The first has to end
  // with something that closes the dialog, here a click on OK, because the command does not return
  // while the dialog is open.
  WithModalDialog(
      [](QDialog& dialog) {
        ProcessEvents();
        EXPECT_TRUE(dialog.grab().save(TARVO_ARTIFACT_DIR "/page-wizard-dialog.png"));
        PostClickOnButton(dialog, shelltexts::kOkButton);
      },
      [&] { h.Frame().OnCommand(commands::kPageWizard); });
  h.Frame().Bars().Workspace().Tabs().setCurrentIndex(2);  // the page tab
  h.Frame().Bars().Workspace().Tabs().setCurrentIndex(2);
  PageListBox& list = h.Frame().Pages().List();
  // The count is checked before item(3) is used, since a list widget gives null for a row it does
  // not have. Rows count from 0, so item 3 is the fourth page.
  ASSERT_EQ(list.count(), 17);
  // The item's rectangle is in the viewport's coordinates, so the click goes to the viewport and
  // not to the list itself.
  PostClick(list.viewport(), list.visualItemRect(list.item(3)).center(), Qt::LeftButton);
  h.Frame().UpdateCommandUI();
  ProcessEvents();
  const QImage picture = h.Frame().grab().toImage();
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(TARVO_ARTIFACT_DIR "/page-tab-after-wizard.png"));

  // The sets' dialogs, with two sets saved.
  for (const char* name : {"1F plans", "平面図"}) {
    // Each pass runs the command anew and saves one set. Both passes write the same picture file,
    // so the one left at the end shows the Japanese name.
    WithModalDialog(
        [name](QDialog& dialog) {
          // The line edit is found by its type alone, so a second one added to this dialog could
          // be picked up instead of the name.
          dialog.findChild<QLineEdit*>()->setText(QString::fromUtf8(name));
          ProcessEvents();
          dialog.grab().save(TARVO_ARTIFACT_DIR "/add-favourite-pages-dialog.png");
          PostClickOnButton(dialog, shelltexts::kOkButton);
        },
        [&] { h.Frame().OnCommand(commands::kAddFavouritePages); });
  }
  WithModalDialog(
      [](QDialog& dialog) {
        ProcessEvents();
        EXPECT_TRUE(dialog.grab().save(TARVO_ARTIFACT_DIR "/organise-favourite-pages-dialog.png"));
        dialog.reject();
      },
      [&] { h.Frame().OnCommand(commands::kOrganiseFavouritePages); });
}

// The workspace bar with the samples folder selected and a sample clicked in
// the list: the folder tab, then the project tab with the sample opened as a document.
TEST(Screenshot, WorkspaceBarWithTheSamplesFolder) {
  QTemporaryDir folder;
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  h.Frame().setGeometry(40, 40, 1280, 800);
  ProcessEvents();
  CWorkspaceBar& bar = h.Frame().Bars().Workspace();
  ASSERT_TRUE(bar.Tree().SelectPath(TARVO_SOURCE_DIR "/samples"));
  ProcessEvents();
  const auto& rows = bar.List().Rows();
  // The row is looked up by its text, so samples added to the folder later do not shift it.
  const auto plan =
      std::find_if(rows.begin(), rows.end(), [](const FileListRow& r) { return r.text == "plan-a3.jwc"; });
  ASSERT_NE(plan, rows.end());
  CShellFileList& list = bar.ListView();
  // The position among the rows is used as the model's row, which holds only while both keep the
  // same order: the third entry of Rows() is row 2 of the model.
  list.setCurrentIndex(list.model()->index(static_cast<int>(plan - rows.begin()), 0));
  auto* window = qobject_cast<CJwChildFrame*>(h.Frame().MdiArea().activeSubWindow());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Document().IsLoaded());
  // The drawing is painted in passes, so the grab waits until none is pending and a picture
  // exists; otherwise it could catch an empty or half drawn view.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->View().PassPending() && !window->View().Picture().isNull(); }));
  ProcessEvents();
  ASSERT_TRUE(QDir().mkpath(TARVO_ARTIFACT_DIR));
  EXPECT_TRUE(h.Frame().grab().save(TARVO_ARTIFACT_DIR "/workspace-folder-tab.png"));

  // Opened a second time, now as an ordinary document, the sample joins the project tree. The
  // single top level item expected below shows that the browse window on the same file adds none.
  h.app->OpenOrdinaryDocument(QStringLiteral(TARVO_SOURCE_DIR "/samples/plan-a3.jwc"));
  bar.Tabs().setCurrentIndex(1);
  CProjectTree& tree = bar.ProjectTree();
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  QTreeWidgetItem* drawing = tree.topLevelItem(0);
  EXPECT_EQ(drawing->text(0), "JWC (PLAN-A3)");
  tree.setCurrentItem(drawing->child(1));
  ProcessEvents();
  EXPECT_TRUE(h.Frame().grab().save(TARVO_ARTIFACT_DIR "/workspace-project-tab.png"));
}

}  // namespace
}  // namespace tarvo::testing
