#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <QTreeWidgetItem>

#include "GuiHarness.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo::testing {
namespace {

class StartupTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;
};

TEST_F(StartupTest, WithoutArgumentsOneEmptyMaximisedBrowseWindow) {
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  const auto windows = h.Frame().MdiArea().subWindowList();
  ASSERT_EQ(windows.size(), 1);
  const CJwDoc* document = DocumentOfWindow(windows.front());
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->Shell().IsBrowseDocument());
  EXPECT_FALSE(document->IsLoaded());
  EXPECT_TRUE(windows.front()->isMaximized());
  EXPECT_TRUE(h.Frame().isVisible());
  EXPECT_NE(h.app->Splash(), nullptr);
  EXPECT_FALSE(h.app->State().creatingBrowseWindow) << "the flag is up only while the window is made";
}

// The splash is shown once the main window is on the screen, so that it
// stands above it (a window of its own, its owner already mapped) for its time.
TEST_F(StartupTest, TheSplashShowsOverTheShownMainWindow) {
  struct SplashShows : QObject {
    bool Shown() const { return shown; }
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Show && watched->objectName() == "SplashWindow") {
        shown = true;
        ownerVisible = static_cast<QWidget*>(watched)->parentWidget()->isVisible();
      }
      return false;
    }
    bool shown = false, ownerVisible = false;
  } watch;
  qApp->installEventFilter(&watch);
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  qApp->removeEventFilter(&watch);
  ASSERT_TRUE(watch.Shown());
  EXPECT_TRUE(watch.ownerVisible);
  ASSERT_NE(h.app->Splash(), nullptr);
  EXPECT_TRUE(h.app->Splash()->isVisible());
}

// "tarvo a.jwc nope.jwc b.tvo": both good files open, each in its window of
// three quarters; the bad one is named once, with its reason, in a message
// that comes after the main window is on the screen (a box alone on the
// screen would end the program as it closed).
TEST_F(StartupTest, ABadFileAmongGoodOnesIsNamedOnceAndTheGoodOnesOpen) {
  GuiHarness h(folder.path());
  const QString good = h.WriteDrawing("a.jwc");
  const QString missing = QDir(folder.path()).filePath("nope.jwc");
  const QString container = QDir(folder.path()).filePath("b.tvo");
  h.compoundFiles.files[container.toStdString()] = {
      "Contents", fixtures::BuildContainerStream(fixtures::BuildDrawing({})), {}};
  bool frameShownWithMessage = false;
  h.prompts.whileShown = [&](const std::string&) {
    frameShownWithMessage = h.Frame().isVisible();
    ProcessEvents();
  };
  ASSERT_TRUE(h.Start({good, missing, container}).run);
  ProcessEvents();
  ASSERT_EQ(h.prompts.shown.size(), 1u);
  EXPECT_TRUE(frameShownWithMessage);
  EXPECT_EQ(h.prompts.shown[0], "次のファイルを開けませんでした:\n\n" + missing.toStdString() +
                                    "\n    ファイルまたはフォルダが見つかりません\n");
  const auto windows = h.Frame().MdiArea().subWindowList(QMdiArea::CreationOrder);
  ASSERT_EQ(windows.size(), 2);
  EXPECT_EQ(DocumentOfWindow(windows[0])->Shell().PathName(), good.toStdString());
  EXPECT_EQ(DocumentOfWindow(windows[1])->Shell().PathName(), container.toStdString());
  EXPECT_EQ(windows.front()->size(), h.Frame().MdiArea().viewport()->size() * 3 / 4);
}

// With nothing that opens the program still starts, with its empty browse
// window; a folder opens the program with that folder chosen in the tree.
TEST_F(StartupTest, NothingThatOpensOrAFolderStartsTheUsualWindowAndAFolderIsChosen) {
  {
    GuiHarness h(folder.path());
    const QString missing = QDir(folder.path()).filePath("missing.jwc");
    ASSERT_TRUE(h.Start({missing}).run);
    EXPECT_TRUE(h.Frame().isVisible());
    ASSERT_EQ(h.prompts.shown.size(), 1u);
    EXPECT_NE(h.prompts.shown[0].find(missing.toStdString()), std::string::npos);
    const auto windows = h.Frame().MdiArea().subWindowList();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(DocumentOfWindow(windows.front())->Shell().IsBrowseDocument());
  }
  QTemporaryDir other;
  GuiHarness h(other.path());
  ASSERT_TRUE(QDir(other.path()).mkpath("plans/east"));
  h.WriteDrawing("plans/east/p1.jwc");
  const QString plans = QDir(other.path()).filePath("plans/east");
  ASSERT_TRUE(h.Start({plans}).run);
  EXPECT_TRUE(h.prompts.shown.empty()) << h.prompts.shown.front();
  EXPECT_EQ(h.Frame().Browser().GetCurrentFolderPath(), plans.toStdString());
  ASSERT_EQ(h.Frame().Bars().Workspace().List().Rows().size(), 1u);
  EXPECT_EQ(h.Frame().Bars().Workspace().List().Rows()[0].name, "p1.jwc");
  EXPECT_EQ(h.Frame().MdiArea().subWindowList().size(), 1) << "the single browse window";
}

TEST_F(StartupTest, ADrawingPathOpensAnOrdinaryDocumentAndNoBrowseWindow) {
  GuiHarness h(folder.path());
  const QString path = h.WriteDrawing("plan.jwc");
  ASSERT_TRUE(h.Start({path}).run);
  const auto windows = h.Frame().MdiArea().subWindowList();
  ASSERT_EQ(windows.size(), 1);
  const CJwDoc* document = DocumentOfWindow(windows.front());
  ASSERT_NE(document, nullptr);
  EXPECT_FALSE(document->Shell().IsBrowseDocument());
  EXPECT_TRUE(document->IsLoaded());
  ASSERT_EQ(h.Frame().Projects().Items().size(), 1) << "ordinary documents join the project tree";
  EXPECT_EQ(h.Frame().Projects().Items().begin().value()->text(0), "JWC (PLAN)");
  EXPECT_EQ(h.settings.ReadString("Recent File List", "File1"), path.toStdString());
}

TEST_F(StartupTest, AutomationAndEmbeddingStartsKeepTheFrameHiddenWithoutSplash) {
  GuiHarness automated(folder.path());
  ASSERT_TRUE(automated.Start({"--automation"}).run);
  EXPECT_FALSE(automated.Frame().isVisible());
  EXPECT_EQ(automated.app->Splash(), nullptr);
  EXPECT_TRUE(automated.Frame().MdiArea().subWindowList().isEmpty());
  EXPECT_TRUE(automated.app->State().runAutomated);

  QTemporaryDir other;
  GuiHarness embedded(other.path());
  const QString container = QDir(other.path()).filePath("item.tvo");
  embedded.compoundFiles.files[container.toStdString()] = {
      "Contents", fixtures::BuildContainerStream(fixtures::BuildDrawing({})), {}};
  ASSERT_TRUE(embedded.Start({"--embedding", container}).run);
  EXPECT_TRUE(embedded.app->State().runEmbedded);
  EXPECT_FALSE(embedded.Frame().isVisible());
  EXPECT_EQ(embedded.app->Splash(), nullptr);
  EXPECT_TRUE(embedded.Frame().Projects().Items().isEmpty()) << "no project tree items when embedded";
}

TEST_F(StartupTest, AnUnknownSwitchEndsTheStart) {
  GuiHarness usage(folder.path());
  const StartupResult result = usage.Start({"--bogus"});
  EXPECT_FALSE(result.run);
  EXPECT_EQ(result.exitCode, kUsageExitCode);
  ASSERT_EQ(usage.prompts.shown.size(), 1u);
  EXPECT_NE(usage.prompts.shown[0].find("--bogus"), std::string::npos);
}

TEST_F(StartupTest, FirstRunAfterInstallationRecordsTheProgramFolderAndIgnoresThePlacement) {
  {
    GuiHarness before(folder.path());
    before.settings.WriteString("Settings", "WindowPos", "0:1:-1:-1:-1:-1:40:50:640:550");
  }
  QFile(QDir(folder.path()).filePath("tarvodf.txt")).open(QIODevice::WriteOnly);
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{"インストールが完了しました"});
  EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath("tarvodf.txt")));
  EXPECT_EQ(h.app->GetProgramFolder(), (QCoreApplication::applicationDirPath() + "/").toStdString());
  EXPECT_NE(h.Frame().geometry(), QRect(40, 50, 600, 500));
}

TEST_F(StartupTest, TheSplashClosesOnAKeyPress) {
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  ASSERT_NE(h.app->Splash(), nullptr);
  QTest::keyClick(&h.Frame(), Qt::Key_A);
  ProcessEvents();
  EXPECT_EQ(h.app->Splash(), nullptr);
}

}  // namespace
}  // namespace tarvo::testing
