// The draw property dialog's work on the sets in the settings, and on the
// document it was opened for.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include "core/drawprops/DrawPropsMessages.h"
#include "core/drawprops/PropertySetApply.h"
#include "drawprops/DialogTestSupport.h"
#include "fixtures/ChangeLog.h"
#include "fixtures/DocumentHarness.h"
#include "gui/drawprops/EditDrawProperties.h"
#include "gui/drawprops/RegisterTitleDialog.h"
#include "gui/widgets/TitleComboBox.h"
#include "platform/IconvTextCodec.h"
#include "platform/QSettingsStore.h"

namespace tarvo {
namespace {

using drawprops_testing::DialogSet;
using drawprops_testing::DialogTest;
using drawprops_testing::PutTitle;

QStringList Entries(const QComboBox* box) {
  QStringList entries;
  for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
  return entries;
}

struct FlowsTest : DialogTest {
  std::string Value(int slot, const std::string& name) {
    return settings.sections[PropertySetStore::SectionOf(slot)][name];
  }
  void FillExcept(std::initializer_list<int> free) { drawprops_testing::FillSlotsExcept(settings, free); }
};

TEST_F(FlowsTest, TheBoxListsTheTitlesAndSelectsTheDocumentsSet) {
  PutTitle(settings, 8, "Plan B");
  PutTitle(settings, 2, "plan A");
  DrawPropertySet set = DialogSet();
  set.currentSetName = "PLAN b";
  Open(set);
  auto* box = Control<TitleComboBox>(1066);
  EXPECT_EQ(Entries(box), (QStringList{"plan A", "Plan B"}));
  EXPECT_EQ(box->currentText(), "Plan B");
  // Opening the list reads the settings again.
  PutTitle(settings, 5, "later");
  box->showPopup();
  EXPECT_EQ(Entries(box), (QStringList{"plan A", "later", "Plan B"}));
  EXPECT_EQ(box->currentText(), "Plan B");
  box->hidePopup();
}

TEST_F(FlowsTest, ChoosingASetShowsItsValues) {
  DrawPropertySet stored;
  stored.Title = "stored";
  stored.OutZoom = 300;
  stored.StrZoom[0] = 6;
  stored.FontName[0] = "StoredFace";
  PropertySetStore(settings, codec).SavePropertySet(11, stored);
  Open();
  Control<QTabBar>(1111)->setCurrentIndex(3);
  auto* box = Control<QComboBox>(1066);
  box->setCurrentIndex(0);
  emit box->activated(0);
  EXPECT_EQ(Control<QLineEdit>(1000)->text(), "300");
  EXPECT_EQ(Control<QLineEdit>(1114)->text(), "6");
  EXPECT_EQ(Control<QLineEdit>(1112)->text(), "StoredFace");
  EXPECT_EQ(Control<QTabBar>(1111)->currentIndex(), 0);
}

TEST_F(FlowsTest, RegisteringANewTitleFillsTheHighestFreeSlot) {
  FillExcept({12, 39});
  Open();
  Type(1019, "2");
  choosers.titles = {QStringLiteral("new")};
  Click(1067);
  EXPECT_EQ(choosers.titleStarts, std::vector<QString>{"set0"});
  EXPECT_EQ(Value(39, "Title"), "new");
  EXPECT_EQ(Value(39, "PenZoom"), "2.000000");
  EXPECT_EQ(Value(12, "Title"), "");
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_TRUE(Entries(Control<QComboBox>(1066)).contains("new"));
}

TEST_F(FlowsTest, RegisteringOverAnExistingTitleAsksAndNoShowsTheTitleDialogAgain) {
  FillExcept({39});
  Open();
  prompts.answers = {PromptAnswer::No};
  choosers.titles = {QStringLiteral("set0"), std::nullopt};
  const std::string before = Value(0, "OutZoom");
  Click(1067);
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"set0 は登録済みです。上書きしますか？"});
  EXPECT_EQ(choosers.titleStarts, (std::vector<QString>{"set0", "set0"}));
  EXPECT_EQ(Value(0, "OutZoom"), before);

  prompts.shown.clear();
  prompts.answers = {PromptAnswer::Yes};
  choosers.titles = {QStringLiteral("set0")};
  Click(1067);
  EXPECT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(Value(0, "OutZoom"), "70.000000");
}

TEST_F(FlowsTest, RegisteringWithEverySlotTakenSaysThereIsNoRoom) {
  FillExcept({});
  Open();
  choosers.titles = {QStringLiteral("new"), std::nullopt};
  Click(1067);
  EXPECT_EQ(prompts.shown, std::vector<std::string>{messages::kNoFreeSlot});
  EXPECT_EQ(choosers.titleStarts.size(), 2u);
  EXPECT_EQ(PropertySetStore(settings, codec).FindSlotByTitle("new"), -1);
}

TEST_F(FlowsTest, DeletingFreesTheSlotAndClearsTheBox) {
  PutTitle(settings, 4, "plan");
  PutTitle(settings, 6, "other");
  DrawPropertySet set = DialogSet();
  set.currentSetName = "plan";
  Open(set);
  prompts.answers = {PromptAnswer::Yes};
  Click(1068);
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"plan を削除しますか？"});
  EXPECT_EQ(Value(4, "Title"), "");
  EXPECT_EQ(Value(4, "OutZoom"), "70.000000");
  auto* box = Control<QComboBox>(1066);
  EXPECT_EQ(box->currentText(), "");
  EXPECT_EQ(Entries(box), QStringList{"other"});

  prompts.shown.clear();
  Click(1068);
  Click(1086);
  EXPECT_EQ(prompts.shown, (std::vector<std::string>(2, messages::kSelectItemFirst)));
}

TEST_F(FlowsTest, SetAsDefaultWritesTheStartUpSelection) {
  PutTitle(settings, 4, "plan");
  Open();
  prompts.answers = {PromptAnswer::Yes};
  Click(1086);
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"plan を起動時に読み込みする様に変更ますか？"});
  EXPECT_EQ(settings.sections["DlgLinClrData"]["DefaultSelection"], "plan");
}

// Runs the command on a document; act plays the user inside the modal dialog.
struct CommandTest : FlowsTest {
  bool Run(const std::function<void(QDialog&)>& act) {
    h.doc->AddObserver(&observer);
    QTimer::singleShot(0, [&] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(modal, nullptr);
      act(*modal);
    });
    const bool accepted = EditDrawProperties(*h.doc, settings, codec, prompts, nullptr, &choosers);
    h.doc->RemoveObserver(&observer);
    return accepted;
  }
  // A set of the default values, with a title and output magnification.
  void SaveDefaultsWith(int slot, const std::string& title, double outZoom) {
    PropertySetStore store(settings, codec);
    DrawPropertySet set;
    store.LoadPropertySet(slot, set);
    set.Title = title;
    set.OutZoom = outZoom;
    store.SavePropertySet(slot, set);
  }
  static void Choose(QDialog& dialog, const QString& title) {
    auto* box = dialog.findChild<QComboBox*>("1066");
    box->setCurrentIndex(box->findText(title));
    emit box->activated(box->currentIndex());
  }
  static void Press(QDialog& dialog, const char* id) {
    QTest::mouseClick(dialog.findChild<QWidget*>(id), Qt::LeftButton);
  }

  fixtures::DocumentHarness h;
  fixtures::ChangeLog observer;
};

TEST_F(CommandTest, CancelAfterChoosingASetAppliesNothingButKeepsARegistration) {
  SaveDefaultsWith(3, "other", 300);
  choosers.titles = {QStringLiteral("kept")};
  const bool accepted = Run([](QDialog& dialog) {
    Choose(dialog, "other");
    Press(dialog, "1067");
    Press(dialog, "2");
  });
  EXPECT_FALSE(accepted);
  EXPECT_EQ(h.doc->Display().OutZoom, 0.7);
  EXPECT_EQ(h.doc->DefaultPropertySetName(), "");
  EXPECT_EQ(observer.Redraws(), 0);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(Value(39, "Title"), "kept");
  EXPECT_EQ(Value(39, "OutZoom"), "300.000000");
}

TEST_F(CommandTest, OkAppliesTheSetWithItsNameAndRedraws) {
  SaveDefaultsWith(3, "other", 300);
  const bool accepted = Run([](QDialog& dialog) {
    Choose(dialog, "other");
    Press(dialog, "1");
  });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(h.doc->Display().OutZoom, 3);
  EXPECT_EQ(h.doc->DefaultPropertySetName(), "other");
  EXPECT_EQ(observer.Redraws(), 1);
}

TEST_F(CommandTest, TheDialogOpensWithTheDocumentsValues) {
  h.doc->Display().OutZoom = 1.25;
  h.doc->Display().PenWidth[3] = 0.35;
  QString outZoom, penWidth;
  Run([&](QDialog& dialog) {
    outZoom = dialog.findChild<QLineEdit*>("1000")->text();
    penWidth = dialog.findChild<QLineEdit*>("1008")->text();
    Press(dialog, "2");
  });
  EXPECT_EQ(outZoom, "125");
  EXPECT_EQ(penWidth, "0.35");
}

TEST(RegisterTitleDialog, StartsWithTheTitleAndListsTheTitlesSortedWhenOpened) {
  fixtures::MemorySettingsStore settings;
  fixtures::AsciiCodec codec;
  const PropertySetStore store(settings, codec);
  PutTitle(settings, 1, "zeta");
  PutTitle(settings, 7, "alpha");
  RegisterTitleDialog dialog(store, "typed", nullptr);
  EXPECT_EQ(dialog.windowTitle(), "ドロープロパティの登録");
  auto* box = dialog.findChild<TitleComboBox*>("1073");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isEditable());
  EXPECT_EQ(dialog.Title(), "typed");
  dialog.show();
  box->showPopup();
  EXPECT_EQ(Entries(box), (QStringList{"alpha", "zeta"}));
  EXPECT_EQ(dialog.Title(), "typed");
  box->hidePopup();
  box->lineEdit()->setText("mine");
  EXPECT_EQ(dialog.Title(), "mine");
}

// With the application's own registration dialog: it opens with the title
// the set box shows, the one chosen there or the document's set.
TEST_F(FlowsTest, TheRegistrationDialogOpensWithTheTextOfTheSetBox) {
  PutTitle(settings, 2, "plan A");
  PutTitle(settings, 8, "Plan B");
  DrawPropertySet set = DialogSet();
  set.currentSetName = "plan a";
  DrawPropertyDialog desktop(settings, codec, prompts, std::move(set), nullptr);
  desktop.show();
  const auto registrationStartsWith = [&] {
    QString started = QStringLiteral("(no dialog)");
    QTimer::singleShot(0, [&] {
      if (auto* asked = qobject_cast<RegisterTitleDialog*>(QApplication::activeModalWidget())) {
        started = asked->Title();
        asked->reject();
      }
    });
    QTest::mouseClick(desktop.findChild<QWidget*>("1067"), Qt::LeftButton);
    return started;
  };
  EXPECT_EQ(registrationStartsWith(), "plan A");
  auto* box = desktop.findChild<QComboBox*>("1066");
  box->setCurrentIndex(box->findText("Plan B"));
  emit box->activated(box->currentIndex());
  EXPECT_EQ(registrationStartsWith(), "Plan B");
}

TEST(DrawPropertySettingsFile, JapaneseTitlesAreUtf8TextInTheIniFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath("TARVO.ini");
  IconvTextCodec codec;
  const std::string title = codec.FromUtf8("図面セット");
  {
    QSettingsStore settings(path);
    PropertySetStore store(settings, codec);
    DrawPropertySet set;
    set.Title = title;
    set.FontName[0] = codec.FromUtf8("ＭＳ 明朝");
    store.SavePropertySet(5, set);
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains("Title=図面セット")) << text.toStdString();
  EXPECT_TRUE(text.contains("FontName0=ＭＳ 明朝"));
  QSettingsStore reopened(path);
  const PropertySetStore store(reopened, codec);
  EXPECT_EQ(store.FindSlotByTitle(title), 5);
  DrawPropertySet loaded;
  store.LoadPropertySet(5, loaded);
  EXPECT_EQ(loaded.FontName[0], codec.FromUtf8("ＭＳ 明朝"));
}

}  // namespace
}  // namespace tarvo
