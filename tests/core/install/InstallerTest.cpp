#include <gtest/gtest.h>

#include <set>

#include "FakeInstallerServices.h"
#include "core/install/InstallRecord.h"
#include "core/install/Installer.h"
#include "fixtures/ScriptedPrompts.h"

namespace tarvo::testing {
namespace {

struct Install {
  explicit Install(std::optional<InstallerChoice> choice) { services.answer = std::move(choice); }
  int Run() { return RunInstaller(services, prompts); }
  FakeInstallerServices services;
  fixtures::ScriptedPrompts prompts;
};

InstallerChoice Choice(bool desktop, bool startMenu, bool sendTo, std::string folder = "/home/u/.local/opt/TARVO") {
  return {desktop, startMenu, sendTo, 0, std::move(folder)};
}

TEST(Installer, OffersTheUsersOwnFolderAndEveryShortcut) {
  Install install(Choice(true, true, true));
  install.Run();
  const InstallerChoice& offered = install.services.offered;
  EXPECT_EQ(offered.folder, "/home/u/.local/opt/TARVO");
  EXPECT_TRUE(offered.desktop && offered.startMenu && offered.sendTo);
  EXPECT_EQ(offered.iconIndex, 0);
}

TEST(Installer, ShortcutsFirstThenTheCopyThenTheStart) {
  Install install(Choice(true, true, true));
  EXPECT_EQ(install.Run(), 0);
  const std::vector<std::string> expected = {
      "ask",
      std::string("write ") + kApps,
      "update-desktop-database /home/u/.local/share/applications",
      std::string("write ") + kOnDesktop,
      std::string("trust ") + kOnDesktop,
      std::string("write ") + kMimePackage,
      std::string("write ") + kThumbnailer,
      "update-mime-database /home/u/.local/share/mime",
      "update-desktop-database /home/u/.local/share/applications",
      std::string("write ") + kService,
      "copy /media/dist/TARVO/ -> /home/u/.local/opt/TARVO",
      std::string("write ") + kRecord,
      "start /home/u/.local/opt/TARVO/tarvo in /home/u/.local/opt/TARVO",
  };
  EXPECT_EQ(install.services.Steps(), expected);
  EXPECT_TRUE(install.prompts.shown.empty());
  EXPECT_EQ(install.services.executables.count(kOnDesktop), 1u) << "the desktop's copy is executable";
  const std::string entry = install.services.Text(kApps);
  EXPECT_NE(entry.find("Exec=/home/u/.local/opt/TARVO/tarvo %F\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("MimeType=application/x-jwc-drawing;"), std::string::npos) << entry;
  EXPECT_EQ(entry.find("NoDisplay"), std::string::npos);
  EXPECT_EQ(install.services.Text(kOnDesktop), entry);
  EXPECT_NE(install.services.Text(kThumbnailer).find("Exec=/home/u/.local/opt/TARVO/tarvo-cli thumbnail"),
            std::string::npos);
}

TEST(Installer, TheBusStartsTheInstalledProgramWhateverTheBoxes) {
  Install install(Choice(false, false, false, "/home/u/my programs/TARVO"));
  EXPECT_EQ(install.Run(), 0);
  EXPECT_EQ(install.services.Text(kService),
            "[D-BUS Service]\nName=com.quorvik.Tarvo\nExec='/home/u/my programs/TARVO/tarvo' --automation\n");
}

TEST(Installer, RecordsWhatItMadeInTheInstallationFolder) {
  Install install(Choice(true, true, true));
  install.services.copied = {{"tarvo", "program"}, {"share/icons/a.png", "png"}};
  EXPECT_EQ(install.Run(), 0);
  const auto record = InstallRecord::Parse(install.services.Text(kRecord));
  ASSERT_TRUE(record) << install.services.Text(kRecord);
  EXPECT_EQ(record->Folders(), (std::vector<std::string>{"/home/u/.local/opt/TARVO", "/home/u/.local/opt/TARVO/share",
                                                         "/home/u/.local/opt/TARVO/share/icons"}));
  std::set<std::string> recorded;
  for (const WrittenFile& file : record->Files()) {
    recorded.insert(file.path);
    // As written: the same size and digest as the bytes now there.
    EXPECT_EQ(WrittenFileOf(file.path, install.services.files.at(file.path)), file) << file.path;
  }
  for (const std::string& path :
       {std::string(kApps), std::string(kOnDesktop), std::string(kMimePackage), std::string(kThumbnailer),
        std::string(kAppIcon48), std::string(kDrawingIcon48), std::string(kService),
        std::string("/home/u/.local/opt/TARVO/tarvo"), std::string("/home/u/.local/opt/TARVO/share/icons/a.png")}) {
    EXPECT_EQ(recorded.count(path), 1u) << path;
  }
  EXPECT_EQ(recorded.count(kRecord), 0u) << "the record does not list itself";
}

TEST(Installer, WithoutADesktopFolderTheCompletionMessageSaysSo) {
  Install install(Choice(true, true, false));
  install.services.desktopFolder.reset();
  install.services.copied = {{"tarvodf.txt", ""}};
  EXPECT_EQ(install.Run(), 0);
  EXPECT_TRUE(install.prompts.shown.empty()) << "the installed program tells it in its first message";
  EXPECT_EQ(install.services.Text(kCopiedMarker),
            "デスクトップのフォルダーがないため、デスクトップのショートカットは作成しませんでした。");
  const auto record = InstallRecord::Parse(install.services.Text(kRecord));
  ASSERT_TRUE(record);
  const auto marker = std::find_if(record->Files().begin(), record->Files().end(),
                                   [](const WrittenFile& f) { return f.path == kCopiedMarker; });
  ASSERT_NE(marker, record->Files().end());
  EXPECT_EQ(marker->size, install.services.files.at(kCopiedMarker).size()) << "recorded with its notes";

  // With a desktop folder there is nothing to add; without the marker no first start would show it.
  Install withDesktop(Choice(true, true, false));
  withDesktop.services.copied = {{"tarvodf.txt", ""}};
  withDesktop.Run();
  EXPECT_EQ(withDesktop.services.Text(kCopiedMarker), "");
  Install withoutMarker(Choice(true, true, false));
  withoutMarker.services.desktopFolder.reset();
  withoutMarker.Run();
  EXPECT_EQ(withoutMarker.services.files.count(kCopiedMarker), 0u);
}

TEST(Installer, ARecordThatCannotBeWrittenIsSaidAndTheInstallationGoesOn) {
  Install install(Choice(false, true, false));
  install.services.unwritable = {kRecord};
  EXPECT_EQ(install.Run(), 0);
  ASSERT_EQ(install.prompts.shown.size(), 1u);
  EXPECT_NE(install.prompts.shown[0].find(kRecord), std::string::npos);
  EXPECT_EQ(install.services.Steps().back(), "start /home/u/.local/opt/TARVO/tarvo in /home/u/.local/opt/TARVO");
}

TEST(Installer, EachCheckBoxDecidesItsOwnShortcut) {
  struct Case {
    bool desktop, startMenu, sendTo;
    bool appsEntry, desktopEntry, mimePackage, entryHasTypes, entryHidden;
  };
  const Case cases[] = {
      {true, false, false, false, true, false, false, false},
      {false, true, false, true, false, false, false, false},
      // Without a menu entry the drawing types still need one for "Open with", kept out of the menu.
      {false, false, true, true, false, true, true, true},
      {true, true, false, true, true, false, false, false},
      {false, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    Install install(Choice(c.desktop, c.startMenu, c.sendTo));
    EXPECT_EQ(install.Run(), 0);
    const auto& files = install.services.files;
    const std::string label = std::to_string(c.desktop) + std::to_string(c.startMenu) + std::to_string(c.sendTo);
    EXPECT_EQ(files.count(kApps), c.appsEntry ? 1u : 0u) << label;
    EXPECT_EQ(files.count(kOnDesktop), c.desktopEntry ? 1u : 0u) << label;
    EXPECT_EQ(files.count(kMimePackage), c.mimePackage ? 1u : 0u) << label;
    EXPECT_EQ(files.count(kThumbnailer), c.mimePackage ? 1u : 0u) << label;
    EXPECT_EQ(files.count(kDrawingIcon48), c.mimePackage ? 1u : 0u) << label;
    EXPECT_EQ(files.count(kAppIcon48), c.appsEntry || c.desktopEntry ? 1u : 0u) << label;
    const std::string entry = install.services.Text(c.appsEntry ? kApps : kOnDesktop);
    if (c.appsEntry || c.desktopEntry) {
      EXPECT_EQ(entry.find("MimeType=") != std::string::npos, c.entryHasTypes) << label;
      EXPECT_EQ(entry.find("NoDisplay=true") != std::string::npos, c.entryHidden) << label;
    }
    // With every box cleared only the copy and the start remain.
    const auto& steps = install.services.Steps();
    EXPECT_EQ(steps.back(), "start /home/u/.local/opt/TARVO/tarvo in /home/u/.local/opt/TARVO") << label;
  }
}

TEST(Installer, EveryEntryShowsTheChosenIcon) {
  InstallerChoice choice = Choice(true, true, true);
  choice.iconIndex = 5;
  Install install(choice);
  install.Run();
  for (const int size : {16, 32, 48, 256}) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const std::string path = "/home/u/.local/share/icons/hicolor/" + square + "/apps/com.quorvik.Tarvo.png";
    EXPECT_EQ(install.services.files[path], (std::vector<std::uint8_t>{5, static_cast<std::uint8_t>(size)})) << path;
  }
  EXPECT_NE(install.services.Text(kApps).find("Icon=com.quorvik.Tarvo\n"), std::string::npos);
}

TEST(Installer, AFolderEndingInASeparatorGetsNoDoubledOne) {
  Install install(Choice(false, true, false, "/home/u/apps/"));
  install.Run();
  EXPECT_EQ(install.services.Steps().back(), "start /home/u/apps/tarvo in /home/u/apps/");
  EXPECT_NE(install.services.Text(kApps).find("Exec=/home/u/apps/tarvo %F"), std::string::npos);
}

TEST(Installer, CancelSaysSoAndCreatesNothing) {
  Install install(std::nullopt);
  EXPECT_EQ(install.Run(), 0);
  EXPECT_EQ(install.services.log, std::vector<std::string>{"ask"});
  ASSERT_EQ(install.prompts.shown, std::vector<std::string>{"ユーザー要求によりインストールが中断されました"});
  EXPECT_EQ(install.prompts.titles, std::vector<std::string>{"TARVOｲﾝｽﾄｰﾙ"});
  EXPECT_EQ(install.prompts.icons, std::vector<PromptIcon>{PromptIcon::Error});
}

TEST(Installer, AFailedCopyTakesTheShortcutsBackAndStartsNothing) {
  Install install(Choice(true, true, true));
  // An earlier installation's menu entry is put back as it was.
  const std::string earlier = "[Desktop Entry]\nName=TARVO\nExec=/opt/old/tarvo %F\n";
  install.services.files[kApps] = {earlier.begin(), earlier.end()};
  install.services.copyOutcome = {CopyOutcome::Result::Failed, "/home/u/.local/opt/TARVO/tarvo-cli",
                                  "Permission denied"};
  EXPECT_EQ(install.Run(), 1);
  EXPECT_EQ(install.services.files.size(), 1u) << "only the earlier entry is left, no activation file";
  EXPECT_EQ(install.services.Text(kApps), earlier);
  for (const std::string& step : install.services.log) EXPECT_EQ(step.rfind("start ", 0), std::string::npos) << step;
  const auto& steps = install.services.Steps();
  EXPECT_EQ(steps[steps.size() - 2], "update-mime-database /home/u/.local/share/mime") << "databases forget the types";
  EXPECT_EQ(steps.back(), "update-desktop-database /home/u/.local/share/applications");
  ASSERT_EQ(install.prompts.shown.size(), 1u);
  const std::string& message = install.prompts.shown[0];
  EXPECT_NE(message.find("/home/u/.local/opt/TARVO/tarvo-cli"), std::string::npos) << message;
  EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
  EXPECT_EQ(install.prompts.titles[0], "TARVOｲﾝｽﾄｰﾙ");
}

TEST(Installer, AnInterruptedCopyIsReportedAsSuch) {
  Install install(Choice(false, true, false));
  install.services.copyOutcome = {CopyOutcome::Result::Interrupted, {}, {}};
  EXPECT_EQ(install.Run(), 1);
  EXPECT_TRUE(install.services.files.empty());
  EXPECT_EQ(install.prompts.shown, std::vector<std::string>{"コピーが中断されたため、インストールを中止しました。"});
}

TEST(Installer, AShortcutThatCannotBeMadeIsLeftOutWithoutAMessage) {
  Install install(Choice(true, true, false));
  install.services.unwritable = {kOnDesktop};
  install.services.desktopFolder = "/home/u/Desktop";
  EXPECT_EQ(install.Run(), 0);
  EXPECT_EQ(install.services.files.count(kOnDesktop), 0u);
  EXPECT_EQ(install.services.files.count(kApps), 1u);
  EXPECT_TRUE(install.prompts.shown.empty());

  Install noDesktop(Choice(true, false, false));
  noDesktop.services.desktopFolder.reset();
  EXPECT_EQ(noDesktop.Run(), 0);
  EXPECT_EQ(noDesktop.services.files.count(kAppIcon48), 0u) << "no entry, so no icon either";
}

TEST(Installer, AProgramThatDoesNotStartIsReported) {
  Install install(Choice(false, true, false));
  install.services.startOk = false;
  EXPECT_EQ(install.Run(), 1);
  EXPECT_EQ(install.prompts.shown, std::vector<std::string>{"インストールしたプログラムを起動できませんでした:\n"
                                                            "/home/u/.local/opt/TARVO/tarvo"});
  EXPECT_EQ(install.services.files.count(kApps), 1u) << "the installation itself is whole";
}

}  // namespace
}  // namespace tarvo::testing
