// The installer's dialog as it runs: shown modally, clicked through posted
// mouse events, with a scripted folder picker.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <deque>

#include "GuiHarness.h"
#include "gui/install/CInstallerDialog.h"
#include "gui/widgets/ProgramIcons.h"

namespace tarvo::testing {
namespace {

// Presses and releases the left button at point of widget, through the event queue.
void PostClick(QWidget* widget, QPoint point) {
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(widget, new QMouseEvent(type, QPointF(point), widget->mapToGlobal(QPointF(point)),
                                                        Qt::LeftButton, buttons, Qt::NoModifier));
  }
}

void PostClick(QWidget* widget) { PostClick(widget, widget->rect().center()); }

struct ScriptedPicker {
  std::deque<std::optional<QString>> answers;
  std::vector<QString> starts;
  FolderPicker Picker() {
    return [this](QWidget*, const QString& start) {
      starts.push_back(start);
      const std::optional<QString> answer = answers.front();
      answers.pop_front();
      return answer;
    };
  }
};

InstallerChoice Initial() {
  InstallerChoice initial;
  initial.folder = "/home/u/.local/opt/TARVO";
  return initial;
}

template <typename Widget>
Widget* Control(QDialog& dialog, const char* id) {
  Widget* widget = dialog.findChild<Widget*>(QString::fromLatin1(id));
  EXPECT_NE(widget, nullptr) << id;
  return widget;
}

TEST(InstallerDialog, ShowsTheShortcutsTheFourteenIconsAndTheFolder) {
  ScriptedPicker picker;
  CInstallerDialog dialog(Initial(), picker.Picker());
  EXPECT_EQ(dialog.objectName(), "141");
  EXPECT_TRUE(dialog.windowTitle().contains("TARVO"));
  EXPECT_EQ(Control<QCheckBox>(dialog, "1076")->text(), "[デスクトップ]");
  EXPECT_EQ(Control<QCheckBox>(dialog, "1077")->text(), "[スタート]メニュー");
  EXPECT_EQ(Control<QCheckBox>(dialog, "1078")->text(), "[送る]メニュー");
  for (const char* id : {"1076", "1077", "1078"}) EXPECT_TRUE(Control<QCheckBox>(dialog, id)->isChecked()) << id;
  EXPECT_EQ(Control<QPushButton>(dialog, "1119")->text(), "参照...");
  EXPECT_EQ(Control<QPushButton>(dialog, "1")->text(), "OK");
  EXPECT_EQ(Control<QPushButton>(dialog, "2")->text(), "ｷｬﾝｾﾙ");
  EXPECT_EQ(Control<QLineEdit>(dialog, "1120")->text(), "/home/u/.local/opt/TARVO");
  auto* icons = Control<QListWidget>(dialog, "1118");
  ASSERT_EQ(icons->count(), 14);
  EXPECT_TRUE(icons->selectedItems().isEmpty()) << "no icon is selected at first";
  EXPECT_EQ(icons->iconSize(), QSize(32, 32));
  for (int i = 0; i < icons->count(); ++i) {
    EXPECT_FALSE(icons->item(i)->text().isEmpty()) << i;
    EXPECT_FALSE(icons->item(i)->icon().isNull()) << i;
  }
  EXPECT_EQ(dialog.Choice().iconIndex, 0);
}

TEST(InstallerDialog, ClickedValuesAreTheChoiceAndOkAcceptsIt) {
  ScriptedPicker picker;
  CInstallerDialog dialog(Initial(), picker.Picker());
  dialog.resize(640, 420);
  auto* icons = Control<QListWidget>(dialog, "1118");
  QTimer::singleShot(0, &dialog, [&] {
    PostClick(Control<QCheckBox>(dialog, "1076"));
    PostClick(Control<QCheckBox>(dialog, "1078"));
    PostClick(icons->viewport(), icons->visualItemRect(icons->item(5)).center());
    QTimer::singleShot(50, &dialog, [&] { PostClick(Control<QPushButton>(dialog, "1")); });
  });
  ASSERT_EQ(dialog.exec(), QDialog::Accepted);
  const InstallerChoice choice = dialog.Choice();
  EXPECT_FALSE(choice.desktop);
  EXPECT_TRUE(choice.startMenu);
  EXPECT_FALSE(choice.sendTo);
  EXPECT_EQ(choice.iconIndex, 5);
  EXPECT_EQ(choice.folder, "/home/u/.local/opt/TARVO");
}

TEST(InstallerDialog, CancelRejects) {
  ScriptedPicker picker;
  CInstallerDialog dialog(Initial(), picker.Picker());
  QTimer::singleShot(0, &dialog, [&] { PostClick(Control<QPushButton>(dialog, "2")); });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST(InstallerDialog, TheFolderButtonGivesTheProgramAFolderOfItsOwn) {
  ScriptedPicker picker;
  picker.answers = {QStringLiteral("/home/u/Tools"), std::nullopt, QStringLiteral("/srv/MyTvo")};
  CInstallerDialog dialog(Initial(), picker.Picker());
  dialog.show();
  auto* browse = Control<QPushButton>(dialog, "1119");
  auto* folder = Control<QLineEdit>(dialog, "1120");
  const QString expected[] = {"/home/u/Tools/TARVO", "/home/u/Tools/TARVO", "/srv/MyTvo"};
  for (const QString& text : expected) {
    PostClick(browse);
    ProcessEvents();
    EXPECT_EQ(folder->text(), text);
  }
  EXPECT_EQ(picker.starts,
            (std::vector<QString>{"/home/u/.local/opt/TARVO", "/home/u/Tools/TARVO", "/home/u/Tools/TARVO"}))
      << "the picker starts at the folder shown";
  EXPECT_TRUE(dialog.isVisible()) << "the folder button does not close the dialog";
}

TEST(ProgramIcons, FourteenDifferentIconsOnATransparentGround) {
  QSet<QByteArray> pictures;
  for (int i = 0; i < 14; ++i) {
    const QImage icon = ProgramIcon(i, 48);
    ASSERT_EQ(icon.size(), QSize(48, 48));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "rounded corner of icon " << i;
    EXPECT_EQ(qAlpha(icon.pixel(24, 24)), 255) << i;
    pictures.insert(PngOf(icon));
  }
  EXPECT_EQ(pictures.size(), 14);
  QSet<QByteArray> documents;
  for (const auto kind :
       {desktop::DocumentIcon::Drawing, desktop::DocumentIcon::Symbol, desktop::DocumentIcon::Container}) {
    documents.insert(PngOf(DocumentIcon(kind, 48)));
  }
  EXPECT_EQ(documents.size(), 3);
}

}  // namespace
}  // namespace tarvo::testing
