// The page list in the main frame as a user drives it: the wizard through its
// dialog, choosing pages with the mouse, the right-button rule and the
// context menu's commands, the list following the active window, and the
// favourite page sets saved and loaded on another drawing.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "GuiHarness.h"
#include "PostedInput.h"
#include "core/model/CommandIds.h"
#include "core/pages/PageDialogTexts.h"
#include "core/pages/PageTexts.h"
#include "core/shell/ShellTexts.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/pages/PageListBox.h"
#include "gui/shell/FramePages.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo::testing {
namespace {

using namespace commands;

class PageListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start({}).run);
    h.Frame().resize(1100, 760);
    h.Frame().show();
    h.Frame().Bars().Workspace().Tabs().setCurrentIndex(2);  // the page tab, where the list stands
    plan = h.app->OpenOrdinaryDocument(QStringLiteral(TARVO_SOURCE_DIR "/samples/plan-a3.jwc"));
    ASSERT_NE(plan, nullptr);
    ProcessEvents();
  }
  PageListBox& List() { return h.Frame().Pages().List(); }
  QStringList Entries() {
    QStringList entries;
    for (int i = 0; i < List().count(); ++i) entries << List().item(i)->text();
    return entries;
  }
  // The Page tab's context menu, as the right button opens it.
  std::unique_ptr<QMenu> PageTabMenu(bool shiftHeld = false) {
    return std::unique_ptr<QMenu>(h.Frame().Bars().Workspace().TabMenu(2, shiftHeld));
  }
  static QAction* ItemOf(QMenu& menu, int id) {
    for (QAction* action : menu.actions()) {
      if (action->data().toInt() == id) return action;
    }
    ADD_FAILURE() << "no item " << id;
    return nullptr;
  }
  // The wizard chosen from the Page tab's menu, its dialog answered with OK.
  void RunWizard() {
    std::unique_ptr<QMenu> menu = PageTabMenu();
    h.Frame().UpdateCommandUI();
    QAction* wizard = ItemOf(*menu, kPageWizard);
    ASSERT_TRUE(wizard != nullptr && wizard->isEnabled());
    WithModalDialog([](QDialog& dialog) { PostClickOnButton(dialog, shelltexts::kOkButton); },
                    [wizard] { wizard->trigger(); });
    ProcessEvents();
  }
  QPoint EntryAt(int row) { return List().visualItemRect(List().item(row)).center(); }

  QTemporaryDir folder;
  GuiHarness h{folder.path()};
  CJwDoc* plan = nullptr;
};

TEST_F(PageListTest, TheWizardFillsTheListAndChoosingAPageShowsItsLayers) {
  EXPECT_EQ(List().count(), 0);
  RunWizard();
  ASSERT_EQ(List().count(), 17);
  EXPECT_EQ(List().item(0)->text(), " (基本ページ)");
  EXPECT_EQ(List().item(2)->text(), "P-1)  壁");

  PostClick(List().viewport(), EntryAt(3), Qt::LeftButton);  // group 2's page
  EXPECT_EQ(plan->Pages().CurrentIndex(), 3);
  EXPECT_EQ(plan->Display().writeGroup, 2);
  EXPECT_EQ(plan->Drawing().LayerStates().groupVisible[1], 0);
  EXPECT_EQ(h.Frame().Bars().GroupBar().ImageOfButton(2 + 2), 32 + 2) << "the bars follow";
  PostClick(List().viewport(), EntryAt(0), Qt::LeftButton);
  EXPECT_EQ(plan->Drawing().LayerStates().groupVisible[1], 1);
}

TEST_F(PageListTest, ALayerButtonChangesThePageInEffect) {
  RunWizard();
  PostClick(List().viewport(), EntryAt(3), Qt::LeftButton);  // group 2's page
  ASSERT_NE(plan->Drawing().LayerStates().layerVisible[0x25], 0);
  CLayerToolBar& layers = h.Frame().Bars().LayerBar();
  QWidget* button = layers.widgetForAction(layers.ButtonAction(2 + 5));
  PostClick(button, button->rect().center(), Qt::LeftButton);  // layer 25: editable -> hidden
  ASSERT_EQ(plan->Drawing().LayerStates().layerVisible[0x25], 0);
  PostClick(List().viewport(), EntryAt(1), Qt::LeftButton);
  EXPECT_NE(plan->Drawing().LayerStates().layerVisible[0x25], 0) << "another page";
  PostClick(List().viewport(), EntryAt(3), Qt::LeftButton);
  EXPECT_EQ(plan->Drawing().LayerStates().layerVisible[0x25], 0) << "the page kept the change";
}

TEST_F(PageListTest, ARightClickOnSeveralSelectedKeepsThemAndDeleteRemovesThemButTheBase) {
  RunWizard();
  PostClick(List().viewport(), EntryAt(2), Qt::LeftButton);
  PostClick(List().viewport(), EntryAt(0), Qt::LeftButton, Qt::ControlModifier);
  PostClick(List().viewport(), EntryAt(5), Qt::LeftButton, Qt::ControlModifier);
  ASSERT_EQ(List().SelectedIndices(), (std::vector<int>{0, 2, 5}));
  EXPECT_EQ(plan->Pages().CurrentIndex(), 5) << "the last clicked page is in effect";

  PostClick(List().viewport(), EntryAt(9), Qt::RightButton);
  auto* menu = h.Frame().findChild<QMenu*>(QStringLiteral("155"));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible()) << "the context menu opens";
  EXPECT_TRUE(h.Frame().Actions().Action(kDeleteSelectedPages)->isEnabled());
  menu->close();
  EXPECT_EQ(List().SelectedIndices(), (std::vector<int>{0, 2, 5})) << "the selection stays";

  h.Frame().OnCommand(kDeleteSelectedPages);
  ProcessEvents();
  EXPECT_EQ(List().count(), 15);
  EXPECT_EQ(List().item(0)->text(), " (基本ページ)");
  EXPECT_EQ(List().item(2)->text(), "P-2)  建具");
}

TEST_F(PageListTest, ARightClickOnOneSelectedChoosesTheEntryUnderThePointer) {
  RunWizard();
  PostClick(List().viewport(), EntryAt(4), Qt::RightButton);
  h.Frame().findChild<QMenu*>(QStringLiteral("155"))->close();
  EXPECT_EQ(List().SelectedIndices(), std::vector<int>{4});
  EXPECT_EQ(plan->Pages().CurrentIndex(), 4);
  h.Frame().OnCommand(kCopyPages);
  ProcessEvents();
  ASSERT_EQ(List().count(), 18);
  EXPECT_EQ(List().item(17)->text(), "P-3)  文字・寸法 のコピー");
}

TEST_F(PageListTest, TheListShowsThePagesOfTheActiveWindow) {
  RunWizard();
  CJwDoc* other = h.app->OpenOrdinaryDocument(h.WriteDrawing("other.jwc"));
  ASSERT_NE(other, nullptr);
  ProcessEvents();
  EXPECT_EQ(List().count(), 0) << "a document without pages shows an empty list";
  for (QMdiSubWindow* window : h.Frame().MdiArea().subWindowList()) {
    if (DocumentOfWindow(window) == plan) h.Frame().MdiArea().setActiveSubWindow(window);
  }
  ProcessEvents();
  EXPECT_EQ(h.Frame().ActiveDocument(), plan);
  EXPECT_EQ(List().count(), 17);
}

TEST_F(PageListTest, ASavedSetLoadsOnAnotherDrawing) {
  RunWizard();
  WithModalDialog(
      [](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>();
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("平面図"));
        PostClickOnButton(dialog, shelltexts::kOkButton);
      },
      [this] { h.Frame().OnCommand(kAddFavouritePages); });
  EXPECT_TRUE(QFile::exists(h.app->PageSets().Folder().c_str() + QStringLiteral("/平面図.BPD")));

  CJwDoc* other = h.app->OpenOrdinaryDocument(h.WriteDrawing("other.jwc"));
  ASSERT_NE(other, nullptr);
  ProcessEvents();
  std::unique_ptr<QMenu> menu = PageTabMenu();
  QAction* set = ItemOf(*menu, kFavouritePageSetFirst);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->text(), "平面図");
  EXPECT_FALSE(set->isChecked());
  set->trigger();
  ProcessEvents();
  EXPECT_EQ(other->Pages().Count(), 17);
  EXPECT_EQ(List().count(), 17);
  EXPECT_EQ(h.app->PageSets().CurrentFavouriteName(), "\x95\xBD\x96\xCA\x90\x7D");
}

TEST_F(PageListTest, OrganisingMovesASetUpAndEscapeKeepsTheNewOrder) {
  const std::string sets = h.app->PageSets().Folder();
  ASSERT_TRUE(h.files.MakeFolder(sets));
  for (const char* name : {"first", "second"}) {
    ASSERT_TRUE(h.files.WriteFile(sets + "/" + name + ".BPD", std::vector<std::uint8_t>(8, 0)));
  }
  WithModalDialog(
      [](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>(QString::number(pagedialogs::kOrganiseList));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->topLevelItemCount(), 2);
        PostClick(list->viewport(), list->visualItemRect(list->topLevelItem(1)).center(), Qt::LeftButton);
        PostClickOnButton(dialog, pagedialogs::kOrganiseUpText);
        QCoreApplication::postEvent(&dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
      },
      [this] { h.Frame().OnCommand(kOrganiseFavouritePages); });
  std::unique_ptr<QMenu> menu = PageTabMenu();
  EXPECT_EQ(ItemOf(*menu, kFavouritePageSetFirst)->text(), "second");
  EXPECT_EQ(ItemOf(*menu, kFavouritePageSetFirst + 1)->text(), "first");
}

TEST_F(PageListTest, ACommandThatRunsOutOfMemoryStopsWithAMessageAndTheDrawingsStayOpen) {
  RunWizard();
  const std::vector<CJwDoc*> open = h.app->OpenDocuments();
  h.files.outOfMemory = true;
  QMetaObject::invokeMethod(
      &h.Frame(), [this] { h.Frame().OnCommand(kOrganiseFavouritePages); }, Qt::QueuedConnection);
  ProcessEvents();
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{shelltexts::kOutOfMemory});
  std::unique_ptr<QMenu> menu = PageTabMenu();
  EXPECT_NE(ItemOf(*menu, kOrganiseFavouritePages), nullptr) << "the menu still offers its commands";
  EXPECT_EQ(h.prompts.shown.size(), 2u) << "the favourite sets could not be listed either";
  EXPECT_EQ(h.app->OpenDocuments(), open);
  EXPECT_EQ(plan->Pages().Count(), 17) << "the drawing keeps its pages";

  h.files.outOfMemory = false;
  bool organised = false;
  WithModalDialog(
      [&](QDialog& dialog) {
        organised = true;
        QCoreApplication::postEvent(&dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
      },
      [this] { h.Frame().OnCommand(kOrganiseFavouritePages); });
  EXPECT_TRUE(organised) << "the same command works once memory is there";
}

TEST_F(PageListTest, ShiftOnThePageTabSaysWhereTheSetsAreWritten) {
  std::unique_ptr<QMenu> menu = PageTabMenu(true);
  ASSERT_EQ(h.prompts.shown.size(), 1u);
  EXPECT_EQ(h.prompts.shown[0], pagetexts::kSetFolderNotice + h.app->PageSets().Folder());
  std::vector<int> ids;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) ids.push_back(action->data().toInt());
  }
  EXPECT_EQ(ids, (std::vector<int>{kPageWizard, kDeleteAllPages, kAddFavouritePages, kOrganiseFavouritePages}))
      << "no sets yet";
}

}  // namespace
}  // namespace tarvo::testing
