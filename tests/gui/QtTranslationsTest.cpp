// Qt's own dialogs speak Japanese like the rest of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTranslator>

#include "GuiHarness.h"
#include "gui/shell/QtTranslations.h"

namespace tarvo::testing {
namespace {

TEST(QtTranslations, QtsDialogsSpeakJapanese) {
  const QString english = QStringLiteral("Look in:");
  ASSERT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), english) << "nothing installed yet";
  ASSERT_TRUE(InstallQtTranslations(*qApp)) << "qtbase_ja comes with qt6-translations-l10n (scripts/install-deps)";
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), english);
  QFileDialog dialog(nullptr, QStringLiteral("開く"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList buttons;
  for (const QPushButton* button : dialog.findChildren<QPushButton*>()) buttons << button->text();
  EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(' ').toStdString();
  // The other tests of this program see Qt's texts as they were.
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

}  // namespace
}  // namespace tarvo::testing
