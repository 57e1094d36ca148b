// The page dialogs as widgets: the wizard's choices, the rename dialog's
// byte limit, the add-favourite dialog's OK rule and the organise dialog's
// moves, deletions and renames.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "core/pages/FavouritePageStore.h"
#include "core/pages/PageDialogTexts.h"
#include "core/pages/SetNameMessages.h"
#include "core/shell/ShellTexts.h"
#include "fixtures/AsciiCodec.h"
#include "fixtures/MemoryFileFolder.h"
#include "fixtures/ScriptedPrompts.h"
#include "gui/pages/FavouritePageNameDialog.h"
#include "gui/pages/OrganiseFavouritePagesDialog.h"
#include "gui/pages/PageNameDialog.h"
#include "gui/pages/PageWizardDialog.h"
#include "platform/IconvTextCodec.h"

namespace tarvo {
namespace {

using namespace pagedialogs;

template <typename Widget>
Widget* Control(QWidget& dialog, int id) {
  auto* widget = dialog.findChild<Widget*>(QString::number(id));
  EXPECT_NE(widget, nullptr) << id;
  return widget;
}

QPushButton* OkOf(QWidget& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == shelltexts::kOkButton) return button;
  }
  ADD_FAILURE() << "no OK button";
  return nullptr;
}

TEST(PageWizardDialog, PresetToGroupsWithDisplayOnlyPagesAndAsksForLayers) {
  PageWizardDialog dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), kWizardTitle);
  EXPECT_EQ(dialog.Choice(), (PageWizardChoice{PageWizardMode::Groups, true}));
  Control<QCheckBox>(dialog, kWizardDisplayOnly)->click();
  EXPECT_EQ(dialog.Choice(), (PageWizardChoice{PageWizardMode::Groups, false}));
  Control<QRadioButton>(dialog, kWizardLayers)->click();
  EXPECT_EQ(dialog.Choice().mode, PageWizardMode::Layers);
  EXPECT_FALSE(Control<QCheckBox>(dialog, kWizardDisplayOnly)->isEnabled()) << "a page per layer does not ask";
}

TEST(PageNameDialog, TakesAtMostFiftyShiftJisBytes) {
  IconvTextCodec codec;
  PageNameDialog dialog(QStringLiteral("old"), codec);
  dialog.show();
  auto* edit = Control<QLineEdit>(dialog, kNameField);
  edit->selectAll();
  for (int i = 0; i < 30; ++i) {  // "壁", two bytes each
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(QChar(0x58C1)), Qt::NoModifier);
  }
  EXPECT_EQ(dialog.Name(), QString(25, QChar(0x58C1)));
  edit->clear();
  QTest::keyClicks(edit, QString(60, 'a'));
  EXPECT_EQ(dialog.Name().size(), 50);
  edit->clear();
  EXPECT_EQ(dialog.Name(), QString()) << "an empty name is accepted";
}

TEST(FavouritePageNameDialog, OkNeedsANameTypedOrChosen) {
  FavouritePageNameDialog empty(QString(), {QStringLiteral("B"), QStringLiteral("A")});
  empty.show();
  EXPECT_FALSE(OkOf(empty)->isEnabled());

  FavouritePageNameDialog dialog(QStringLiteral("plan"), {QStringLiteral("B"), QStringLiteral("A")});
  dialog.show();
  auto* box = Control<QComboBox>(dialog, kNameField);
  EXPECT_TRUE(OkOf(dialog)->isEnabled());
  box->lineEdit()->selectAll();
  QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
  EXPECT_FALSE(OkOf(dialog)->isEnabled()) << "clearing the text";
  QTest::keyClicks(box->lineEdit(), QStringLiteral("x"));
  EXPECT_TRUE(OkOf(dialog)->isEnabled());
  box->lineEdit()->clear();
  EXPECT_FALSE(OkOf(dialog)->isEnabled());

  // The list is filled when it drops down, sorted; choosing a set enables OK.
  box->showPopup();
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->itemText(0), "A");
  box->hidePopup();
  box->setCurrentIndex(1);
  emit box->activated(1);
  EXPECT_EQ(dialog.Name(), "B");
  EXPECT_TRUE(OkOf(dialog)->isEnabled());
}

struct OrganiseTest : ::testing::Test {
  void SetUp() override {
    for (const char* name : {"A", "B", "C"}) files.Put(std::string("/sets/") + name + ".BPD");
  }
  std::vector<std::string> Order() { return store.MenuNames(); }
  QStringList Rows(OrganiseFavouritePagesDialog& dialog) {
    QStringList rows;
    auto* list = Control<QTreeWidget>(dialog, kOrganiseList);
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows << list->topLevelItem(i)->text(0);
    return rows;
  }
  void Select(OrganiseFavouritePagesDialog& dialog, int row) {
    auto* list = Control<QTreeWidget>(dialog, kOrganiseList);
    const QRect at = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
  }
  void Press(OrganiseFavouritePagesDialog& dialog, int id) { Control<QPushButton>(dialog, id)->click(); }

  fixtures::MemoryFileFolder files;
  fixtures::AsciiCodec codec;
  fixtures::ScriptedPrompts prompts;
  FavouritePageStore store{"/sets", files, codec};
};

TEST_F(OrganiseTest, MovesKeepTheirOrderEvenWhenClosedWithEscape) {
  {
    OrganiseFavouritePagesDialog dialog(store, prompts);
    dialog.show();
    EXPECT_EQ(Rows(dialog), (QStringList{"A", "B", "C"}));
    Select(dialog, 1);
    Press(dialog, kOrganiseUp);
    EXPECT_EQ(Rows(dialog), (QStringList{"B", "A", "C"}));
    Press(dialog, kOrganiseUp);  // the first row goes no higher
    EXPECT_EQ(Rows(dialog), (QStringList{"B", "A", "C"}));
    Select(dialog, 1);
    Press(dialog, kOrganiseDown);
    Press(dialog, kOrganiseDown);  // nor the last lower
    EXPECT_EQ(Rows(dialog), (QStringList{"B", "C", "A"}));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
  }
  EXPECT_EQ(Order(), (std::vector<std::string>{"B", "C", "A"}));
}

TEST_F(OrganiseTest, DeleteRemovesTheFileAtOnceAndSelectsTheNextRow) {
  OrganiseFavouritePagesDialog dialog(store, prompts);
  dialog.show();
  Press(dialog, kOrganiseDelete);
  EXPECT_EQ(Rows(dialog).size(), 3) << "nothing selected, nothing deleted";
  Select(dialog, 1);
  Press(dialog, kOrganiseDelete);
  EXPECT_FALSE(files.Has("/sets/B.BPD"));
  EXPECT_EQ(Rows(dialog), (QStringList{"A", "C"}));
  files.undeletable.insert("/sets/C.BPD");
  Press(dialog, kOrganiseDelete);  // C was selected after the deletion
  EXPECT_EQ(Rows(dialog), (QStringList{"A", "C"})) << "a file that stays keeps its row";
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(OrganiseTest, RenamingInPlaceRenamesTheFileOrSaysWhyNot) {
  OrganiseFavouritePagesDialog dialog(store, prompts);
  dialog.show();
  auto* list = Control<QTreeWidget>(dialog, kOrganiseList);
  list->topLevelItem(0)->setText(0, QStringLiteral("plans"));
  EXPECT_TRUE(files.Has("/sets/plans.BPD"));
  EXPECT_FALSE(files.Has("/sets/A.BPD"));

  list->topLevelItem(1)->setText(0, QStringLiteral("../B"));
  EXPECT_EQ(prompts.shown, std::vector<std::string>{SetNameMessage(FileNameProblem::Separator)});
  EXPECT_EQ(list->topLevelItem(1)->text(0), "B") << "the row shows the name the set still has";

  list->topLevelItem(1)->setText(0, QStringLiteral("C"));  // taken
  EXPECT_EQ(list->topLevelItem(1)->text(0), "B");
  EXPECT_TRUE(files.Has("/sets/C.BPD"));
  EXPECT_EQ(prompts.shown.size(), 2u);
}

}  // namespace
}  // namespace tarvo
