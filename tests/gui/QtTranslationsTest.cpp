// Qt's own dialogs speak Japanese like the rest of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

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
  // What the catalogue lacks comes from the program's own texts, the rest still from the catalogue.
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), "フォルダ");
  EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Folder"), "Folder") << "another context";
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Unknown"), "不明");
  EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), "フォルダ") << "the file dialog's kind of a folder";
  // The other tests of this program see Qt's texts and locale as they were.
  QLocale::setDefault(QLocale::system());
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

// File Open's dates are written in the default locale, which is the user's
// own, or Japanese where the system has none, instead of the system's.
TEST(QtTranslations, FileOpenWritesDatesInTheDefaultLocale) {
  QTemporaryDir folder;
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  const QString drawing = h.WriteDrawing("a.jwc");
  ASSERT_NE(h.app->OpenOrdinaryDocument(drawing), nullptr);  // File Open starts in its folder
  const QLocale other = QLocale::system().language() == QLocale::Japanese ? QLocale(QLocale::German, QLocale::Germany)
                                                                          : QLocale(QLocale::Japanese, QLocale::Japan);
  QLocale::setDefault(other);
  QString shown;
  const ModalScript user([&](QDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view != nullptr) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) > 0; }, 5000));
      for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        const QModelIndex name = view->model()->index(row, 0, view->rootIndex());
        if (name.data().toString() == "a.jwc") shown = name.siblingAtColumn(3).data().toString();
      }
    }
    dialog.reject();
  });
  h.app->OnFileOpen();
  QLocale::setDefault(QLocale::system());
  EXPECT_EQ(shown, other.toString(QFileInfo(drawing).lastModified(), QLocale::ShortFormat));
}

}  // namespace
}  // namespace tarvo::testing
