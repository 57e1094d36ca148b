// A drawing handed to "the associated program" as it really runs: the
// desktop's associations kept by xdg-mime in folders of the test's own, a
// double click posted on the file list's row, or command kOpenWithAssociated from a browse
// window's menu. Another program starts on the file, or the user is told why
// it cannot; with TARVO itself, or nothing, associated the drawing opens here
// in an ordinary window (edit mode).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "DesktopAssociations.h"
#include "GuiHarness.h"
#include "PostedInput.h"
#include "core/install/DesktopIdentity.h"
#include "core/views/ExternalEdit.h"
#include "gui/browser/CShellFileList.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/browser/FileListModel.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo::testing {
namespace {

// On the first row's name: the row is wider than the bar.
QPoint OnTheName(CShellFileList& list) {
  const QRect row = list.visualRect(list.Model().index(0, 0));
  return {row.left() + 30, row.center().y()};
}

class AssociatedProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!desktop.Problem().isEmpty()) GTEST_SKIP() << desktop.Problem().toStdString();
    ASSERT_TRUE(QDir(h.Folder()).mkpath("plans"));
    plan = h.WriteDrawing("plans/plan.jwc");
    ASSERT_TRUE(h.Start({}).run);
    ASSERT_TRUE(h.Frame().Bars().Workspace().Tree().SelectPath(QDir(h.Folder()).filePath("plans").toStdString()));
    ProcessEvents();
  }
  void DoubleClickPlan() {
    CShellFileList& list = h.Frame().Bars().Workspace().ListView();
    PostDoubleClick(list.viewport(), OnTheName(list));
  }
  // The ordinary windows, not the browse ones.
  std::vector<CJwDoc*> OrdinaryDocuments() {
    std::vector<CJwDoc*> documents;
    for (QMdiSubWindow* window : h.Frame().MdiArea().subWindowList()) {
      CJwDoc* document = DocumentOfWindow(window);
      if (document != nullptr && !document->Shell().IsBrowseDocument()) documents.push_back(document);
    }
    return documents;
  }
  void ExpectOpenedHereInEditMode() {
    const std::vector<CJwDoc*> documents = OrdinaryDocuments();
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0]->Shell().PathName(), plan.toStdString());
    EXPECT_TRUE(documents[0]->IsLoaded());
    EXPECT_EQ(h.Frame().ActiveDocument(), documents[0]) << "in front";
    EXPECT_EQ(h.app->State().browseMode, kEditModeBrowse);
    EXPECT_TRUE(h.prompts.shown.empty()) << h.prompts.shown.front();
  }

  DesktopAssociations desktop;
  QTemporaryDir folder;
  GuiHarness h{folder.path()};
  QString plan;
};

TEST_F(AssociatedProgramTest, WithNothingAssociatedTheDrawingOpensHere) {
  DoubleClickPlan();
  ExpectOpenedHereInEditMode();
}

TEST_F(AssociatedProgramTest, WithTarvoItselfAssociatedTheDrawingOpensHere) {
  const QString marker = desktop.Root() + "/started";
  const QString id = QString::fromLatin1(desktop::kDesktopEntryFile);
  ASSERT_TRUE(desktop.WriteEntry(id, desktop.WriteScript("tarvo.sh", ": > \"" + marker + "\"\n")));
  if (!desktop.MakeDefault(id)) GTEST_SKIP() << "xdg-mime does not report the entry as the default";
  DoubleClickPlan();
  ExpectOpenedHereInEditMode();
  EXPECT_FALSE(QFile::exists(marker)) << "no second copy of the program is started";
}

TEST_F(AssociatedProgramTest, AnotherAssociatedProgramStartsOnTheFile) {
  const QString marker = desktop.Root() + "/opened";
  ASSERT_TRUE(
      desktop.WriteEntry("cad.desktop", desktop.WriteScript("cad.sh", "printf '%s' \"$1\" > \"" + marker + "\"\n")));
  if (!desktop.MakeDefault("cad.desktop")) GTEST_SKIP() << "xdg-mime does not report the entry as the default";
  DoubleClickPlan();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile(marker).size() > 0; }, 20000)) << "the program never ran";
  QFile opened(marker);
  ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(opened.readAll()), plan);
  EXPECT_TRUE(OrdinaryDocuments().empty());
  EXPECT_TRUE(h.prompts.shown.empty());
  EXPECT_EQ(h.app->State().browseMode, kSingleBrowseMode);
}

// The association names a program that is not installed, or an entry that
// is gone: the user is told, and nothing opens.
TEST_F(AssociatedProgramTest, AProgramThatCannotStartIsReported) {
  ASSERT_TRUE(desktop.WriteEntry("gone.desktop", desktop.Root() + "/no-such-program"));
  if (!desktop.MakeDefault("gone.desktop")) GTEST_SKIP() << "xdg-mime does not report the entry as the default";
  DoubleClickPlan();
  ASSERT_EQ(h.prompts.shown.size(), 1u);
  EXPECT_EQ(h.prompts.shown[0].rfind(handofftexts::kCannotOpenWithProgram, 0), 0u) << h.prompts.shown[0];
  EXPECT_NE(h.prompts.shown[0].find("gone.desktop"), std::string::npos) << "names the program";
  EXPECT_TRUE(OrdinaryDocuments().empty());
}

// kOpenWithAssociated from the menu of the browse window that shows the drawing.
TEST_F(AssociatedProgramTest, TheBrowseWindowsMenuCommandFollowsTheSameAssociation) {
  CShellFileList& list = h.Frame().Bars().Workspace().ListView();
  PostClick(list.viewport(), OnTheName(list), Qt::LeftButton);
  auto* browse = qobject_cast<CJwChildFrame*>(h.Frame().MdiArea().currentSubWindow());
  ASSERT_NE(browse, nullptr);
  ASSERT_TRUE(browse->Document().IsLoaded());
  PostClick(&browse->View(), QPoint(40, 40), Qt::RightButton);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no context menu";
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("拡張子関連付けアプリケーションで開く")) action->trigger();
  }
  menu->close();
  ProcessEvents();
  ExpectOpenedHereInEditMode();
}

}  // namespace
}  // namespace tarvo::testing
