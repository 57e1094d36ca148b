/*
 * Runs the real installer against faked services, then the uninstaller against the same services,
 * so that what is removed is what that installation made and recorded. The file system, the
 * folders and the log of steps live in the services object, and the messages shown are kept by the
 * scripted prompts. The tests compare these after a yes, after a no, after files were edited or
 * added, and where the record is absent or damaged. The order matters: the installation has to be
 * complete before the program path is moved into its folder and the uninstaller is started.
 */
#include <gtest/gtest.h>

#include "FakeInstallerServices.h"
#include "core/install/Installer.h"
#include "core/install/Uninstaller.h"
#include "fixtures/ScriptedPrompts.h"

namespace tarvo::testing {
namespace {

// A desktop on which the installer has run with every box checked; the
// uninstaller then runs from the installed program.
struct Installed {
  Installed() {
    // The copied paths include a nested one, so the installation makes folders several levels deep
    // that the uninstaller has to take away again from the inside out.
    services.answer = InstallerChoice{true, true, true, 0, kFolder};
    services.copied = {{"tarvo", "program"}, {"tarvo-cli", "tool"}, {"share/man/man1/tarvo.1.gz", "manual"}};
    fixtures::ScriptedPrompts installerPrompts;
    EXPECT_EQ(RunInstaller(services, installerPrompts), 0);
    // The record is looked up beside the running program, as the last test shows with
    // /usr/bin/tarvo and /usr/bin/installed-files.txt. Without this line the uninstaller would not
    // start from the installed folder.
    services.programPath = std::string(kFolder) + "/tarvo";
    // From here on the log holds the uninstaller's steps alone, which lets a test claim that it
    // did nothing by finding the log empty.
    services.log.clear();
  }
  UninstallOutcome Run() { return RunUninstaller(services, prompts); }
  void Put(const std::string& path, const std::string& text) { services.files[path] = {text.begin(), text.end()}; }

  FakeInstallerServices services;
  fixtures::ScriptedPrompts prompts;
};

TEST(Uninstaller, AsksOnceThenRemovesEverythingTheInstallerMade) {
  Installed installed;
  // Files of the user's, beside the installer's.
  installed.Put("/home/u/.local/share/applications/other.desktop", "[Desktop Entry]\n");
  installed.Put("/home/u/Desktop/plan.jwc", "drawing");
  EXPECT_EQ(installed.Run(), UninstallOutcome::Uninstalled);
  // One question and one closing message. The assertion stops the test here, because the lines
  // below index both entries.
  ASSERT_EQ(installed.prompts.shown.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // beginning of the text.
  EXPECT_EQ(installed.prompts.shown[0].rfind("TARVO をアンインストールしますか？", 0), 0u);
  EXPECT_NE(installed.prompts.shown[0].find(kFolder), std::string::npos) << "the question names the folder";
  EXPECT_EQ(installed.prompts.icons[0], PromptIcon::Question);
  EXPECT_EQ(installed.prompts.shown[1], "TARVO をアンインストールしました。");
  EXPECT_EQ(installed.prompts.titles, (std::vector<std::string>{"TARVOｱﾝｲﾝｽﾄｰﾙ", "TARVOｱﾝｲﾝｽﾄｰﾙ"}));

  std::vector<std::string> left;
  for (const auto& [path, bytes] : installed.services.files) left.push_back(path);
  EXPECT_EQ(left,
            (std::vector<std::string>{"/home/u/.local/share/applications/other.desktop", "/home/u/Desktop/plan.jwc"}));
  EXPECT_TRUE(installed.services.folders.empty()) << "the folders the copy made, deepest first";
  const auto& steps = installed.services.log;
  // Gives the position of a step in the log, or the size of the log for a step that was not taken.
  // An expected earlier step that is missing therefore fails the comparison, since no position is
  // greater than the size.
  const auto at = [&](const std::string& step) { return std::find(steps.begin(), steps.end(), step) - steps.begin(); };
  EXPECT_LT(at("rmdir /home/u/.local/opt/TARVO/share/man/man1"), at("rmdir /home/u/.local/opt/TARVO"));
  // The record lies in the program folder, and a folder has to be empty before rmdir can take it.
  EXPECT_LT(at(std::string("remove ") + kRecord), at("rmdir /home/u/.local/opt/TARVO"));
  // The databases forget the types and the entry.
  EXPECT_LT(at("update-mime-database /home/u/.local/share/mime"), static_cast<long>(steps.size()));
  EXPECT_LT(at("update-desktop-database /home/u/.local/share/applications"), static_cast<long>(steps.size()));
}

TEST(Uninstaller, NoRemovesNothing) {
  Installed installed;
  installed.prompts.answers = {PromptAnswer::No};
  // A copy, so the comparison below covers the contents of each file as well as the paths.
  const auto before = installed.services.files;
  EXPECT_EQ(installed.Run(), UninstallOutcome::Cancelled);
  EXPECT_EQ(UninstallExitCode(UninstallOutcome::Cancelled), 0);
  EXPECT_EQ(installed.services.files, before);
  EXPECT_EQ(installed.prompts.shown.size(), 1u) << "only the question";
  EXPECT_TRUE(installed.services.log.empty());
}

TEST(Uninstaller, FilesChangedOrAddedSinceStayAndAreNamed) {
  Installed installed;
  installed.Put(kApps, "[Desktop Entry]\nName=TARVO (edited by the user)\n");
  // A later installation elsewhere wrote the activation file anew: it is not this one's to remove.
  installed.Put(kService, "[D-BUS Service]\nName=com.quorvik.Tarvo\nExec=/opt/other/tarvo --automation\n");
  // This file is in no record, so it stays, and the folder that holds it has to stay too.
  installed.Put(std::string(kFolder) + "/my-drawing.jwc", "drawing");
  EXPECT_EQ(installed.Run(), UninstallOutcome::Uninstalled);
  const auto& files = installed.services.files;
  EXPECT_EQ(files.count(kApps), 1u);
  EXPECT_EQ(files.count(kService), 1u);
  EXPECT_EQ(files.count(std::string(kFolder) + "/my-drawing.jwc"), 1u);
  EXPECT_EQ(files.count(kOnDesktop), 0u);
  EXPECT_EQ(files.count(std::string(kFolder) + "/tarvo"), 0u);
  EXPECT_EQ(installed.services.folders, std::set<std::string>{kFolder}) << "it still holds the user's drawing";
  ASSERT_EQ(installed.prompts.shown.size(), 2u);
  const std::string& closing = installed.prompts.shown[1];
  // Each kept path starts a line of its own in the closing message, and a folder is written with a
  // slash at its end.
  for (const std::string& named : {std::string(kApps), std::string(kService), std::string(kFolder) + "/"}) {
    EXPECT_NE(closing.find("\n" + named), std::string::npos) << named << " in " << closing;
  }
  EXPECT_EQ(closing.find("/home/u/.local/opt/\n"), std::string::npos)
      << "a folder is named only where nothing below it is";
  EXPECT_NE(std::find(installed.services.log.begin(), installed.services.log.end(),
                      "update-mime-database /home/u/.local/share/mime"),
            installed.services.log.end());
}

TEST(Uninstaller, WithoutARecordOrWithADamagedOneItRemovesNothing) {
  struct Case {
    const char* record;  // null: none
    const char* says;
  };
  for (const Case c : {Case{nullptr, "インストールの記録がないため"},
                       Case{"TARVO installation\nfile 1 2 tarvo\n", "インストールの記録が壊れているため"}}) {
    FakeInstallerServices services;
    services.programPath = "/usr/bin/tarvo";
    // The bytes are taken up to the terminating zero but without it.
    if (c.record != nullptr) services.files["/usr/bin/installed-files.txt"] = {c.record, c.record + strlen(c.record)};
    services.files["/usr/bin/tarvo"] = {'x'};
    fixtures::ScriptedPrompts prompts;
    EXPECT_EQ(RunUninstaller(services, prompts), UninstallOutcome::NotInstalled);
    EXPECT_EQ(UninstallExitCode(UninstallOutcome::NotInstalled), 1);
    ASSERT_EQ(prompts.shown.size(), 1u) << "no question";
    EXPECT_NE(prompts.shown[0].find(c.says), std::string::npos) << prompts.shown[0];
    EXPECT_EQ(services.files.count("/usr/bin/tarvo"), 1u);
    EXPECT_TRUE(services.log.empty());
  }
}

}  // namespace
}  // namespace tarvo::testing
