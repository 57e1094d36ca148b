#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/shell/StartupSequence.h"
#include "fixtures/MemorySettingsStore.h"
#include "fixtures/ScriptedPrompts.h"

namespace tarvo {
namespace {

class FakeMarkers : public MarkerFiles {
 public:
  std::optional<std::string> Take(const std::string& relativePath) override {
    if (present.erase(relativePath) == 0) return std::nullopt;
    return text[relativePath];
  }
  bool Exists(const std::string& relativePath) const override { return present.count(relativePath) != 0; }
  std::set<std::string> present;
  std::map<std::string, std::string> text;
};

class RecordingHost : public StartupHost {
 public:
  int RunInstaller() override { return Step("installer"), 0; }
  int RunUninstaller() override { return Step("uninstaller"), 0; }
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override {
    std::string step = "start " + program;
    for (const std::string& argument : arguments) step += " " + argument;
    Step(step);
    return startOk;
  }
  void ReportUsage(const std::string& message) override { usage = message, Step("usage"); }
  void PrintToStandardOutput(const std::string& text) override { printed += text, Step("print"); }
  void LoadRecentFiles() override { Step("recent"); }
  bool CreateMainFrame(bool allowSplash, bool restoreWindowState) override {
    splash = allowSplash;
    restore = restoreWindowState;
    embeddedWhenFrameMade = state->runEmbedded;
    Step("frame");
    return frameOk;
  }
  bool OpenNewBrowseWindow() override { return Step("browse"), openOk; }
  std::optional<std::string> OpenDocumentFile(const std::string& path) override {
    Step("open " + path);
    if (openOk && !failing.contains(path)) return std::nullopt;
    return "reason of " + path + "\nsecond line";
  }
  bool IsFolder(const std::string& path) const override { return path.ends_with("/"); }
  void SelectFolder(const std::string& path) override { Step("folder " + path); }
  bool OpenEmbeddedContainer(const std::string& path) override { return Step("embed " + path), openOk; }
  void ShowMainFrame() override { Step("show"); }
  std::string ProgramPath() const override { return "/opt/tarvo/bin/tarvo"; }

  void Step(const std::string& step) { steps += (steps.empty() ? "" : ", ") + step; }
  std::string steps, usage, printed;
  bool splash = false, restore = false, embeddedWhenFrameMade = false;
  bool frameOk = true, openOk = true, startOk = true;
  std::set<std::string> failing;
  const ApplicationState* state = nullptr;
};

struct Startup {
  Startup() { host.state = &state; }
  StartupResult Run(const std::vector<std::string>& arguments, bool shift = false) {
    return RunStartup(arguments, shift, state, {&markers, &settings, &prompts, &host});
  }
  FakeMarkers markers;
  fixtures::MemorySettingsStore settings;
  fixtures::ScriptedPrompts prompts;
  RecordingHost host;
  ApplicationState state;
};

TEST(StartupSequence, EachCommandLineLeadsToItsOwnStart) {
  struct Case {
    std::vector<std::string> arguments;
    std::string steps;
    bool splash, restore, embedded, automated;
  };
  const std::vector<Case> cases = {
      {{}, "recent, frame, browse, show", true, true, false, false},
      {{"/d/plan.jwc"}, "recent, frame, open /d/plan.jwc, show", true, true, false, false},
      {{"/d/a.jwc", "/d/b.jwc"}, "recent, frame, open /d/a.jwc, open /d/b.jwc, show", true, true, false, false},
      {{"--embedding", "/d/item.tvo"}, "recent, frame, embed /d/item.tvo", false, false, true, false},
      {{"--automation"}, "recent, frame", false, false, false, true},
  };
  for (const Case& c : cases) {
    Startup startup;
    const StartupResult result = startup.Run(c.arguments);
    EXPECT_TRUE(result.run);
    EXPECT_EQ(startup.host.steps, c.steps);
    EXPECT_EQ(startup.host.splash, c.splash) << c.steps;
    EXPECT_EQ(startup.host.restore, c.restore) << c.steps;
    EXPECT_EQ(startup.state.runEmbedded, c.embedded);
    EXPECT_EQ(startup.host.embeddedWhenFrameMade, c.embedded) << "the frame already knows it runs embedded";
    EXPECT_EQ(startup.state.runAutomated, c.automated);
    EXPECT_TRUE(startup.prompts.shown.empty());
  }
}

TEST(StartupSequence, AnUnknownSwitchEndsWithTheUsageBeforeAnyWindow) {
  Startup startup;
  const StartupResult result = startup.Run({"--frobnicate"});
  EXPECT_FALSE(result.run);
  EXPECT_EQ(result.exitCode, kUsageExitCode);
  EXPECT_EQ(startup.host.steps, "usage");
  EXPECT_NE(startup.host.usage.find("--frobnicate"), std::string::npos);
}

TEST(StartupSequence, HelpAndVersionOnlyPrintAndLeaveTheMarkersAlone) {
  for (const char* argument : {"--help", "-h", "--version"}) {
    Startup startup;
    startup.markers.present = {"~tarvosetup/tarvosf.txt", "tarvodf.txt"};
    const StartupResult result = startup.Run({argument});
    EXPECT_FALSE(result.run);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(startup.host.steps, "print") << argument;
    EXPECT_TRUE(startup.prompts.shown.empty()) << "no message box";
    EXPECT_EQ(startup.markers.present.size(), 2u) << "the installer does not run for " << argument;
    const std::string expected = std::string(argument) == "--version" ? "tarvo " : "tarvo --embedding FILE.tvo";
    EXPECT_NE(startup.host.printed.find(expected), std::string::npos) << startup.host.printed;
  }
}

TEST(StartupSequence, FirstRunAfterInstallationAnnouncesItselfOnceAndRecordsTheFolder) {
  Startup startup;
  startup.markers.present = {"tarvodf.txt"};
  EXPECT_TRUE(startup.Run({}).run);
  ASSERT_EQ(startup.prompts.shown, std::vector<std::string>{"インストールが完了しました"});
  EXPECT_TRUE(startup.state.firstRunAfterInstall);
  EXPECT_FALSE(startup.host.restore) << "the first run starts with the default layout";
  EXPECT_EQ(startup.settings.sections["Setup"]["Path"], "/opt/tarvo/bin/");

  Startup second;
  second.markers = startup.markers;
  EXPECT_TRUE(second.Run({}).run);
  EXPECT_TRUE(second.prompts.shown.empty());
  EXPECT_FALSE(second.state.firstRunAfterInstall);
  EXPECT_TRUE(second.host.restore);
  EXPECT_FALSE(second.settings.HasSection("Setup"));
}

TEST(StartupSequence, TheInstallersNotesFollowTheCompletionMessage) {
  Startup startup;
  startup.markers.present = {"tarvodf.txt"};
  startup.markers.text["tarvodf.txt"] = "デスクトップのフォルダーがないため、…";
  EXPECT_TRUE(startup.Run({}).run);
  EXPECT_EQ(startup.prompts.shown,
            std::vector<std::string>{"インストールが完了しました\n\nデスクトップのフォルダーがないため、…"});
}

TEST(StartupSequence, ADistributionFolderThatInstalledStartsTheInstalledCopy) {
  Startup startup;
  startup.markers.present = {"~tarvosetup", "tarvodf.txt"};
  startup.settings.sections["Setup"]["Path"] = "/home/u/.local/opt/TARVO/";
  const StartupResult result = startup.Run({"plan.jwc"});
  EXPECT_FALSE(result.run);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(startup.host.steps, "start /home/u/.local/opt/TARVO/tarvo plan.jwc");
  EXPECT_TRUE(startup.prompts.shown.empty()) << "no second completion message";
  EXPECT_EQ(startup.markers.present.count("tarvodf.txt"), 1u) << "the folder's marker stays for its copies";
  EXPECT_EQ(startup.settings.sections["Setup"]["Path"], "/home/u/.local/opt/TARVO/");
}

TEST(StartupSequence, ADistributionFolderWithoutAnInstalledCopyRunsAsItIs) {
  struct Case {
    const char* recorded;  // Setup, Path; null: none
    bool starts;
    std::string steps;
  };
  const Case cases[] = {
      {nullptr, true, "recent, frame, browse, show"},
      // The copy was uninstalled meanwhile: it does not start.
      {"/home/u/.local/opt/TARVO/", false, "start /home/u/.local/opt/TARVO/tarvo, recent, frame, browse, show"},
      // This program is the installed copy, started in the distribution folder.
      {"/opt/tarvo/bin/", true, "recent, frame, browse, show"},
  };
  for (const Case& c : cases) {
    Startup startup;
    startup.markers.present = {"~tarvosetup", "tarvodf.txt"};
    if (c.recorded != nullptr) startup.settings.sections["Setup"]["Path"] = c.recorded;
    startup.host.startOk = c.starts;
    EXPECT_TRUE(startup.Run({}).run);
    EXPECT_EQ(startup.host.steps, c.steps);
    EXPECT_TRUE(startup.prompts.shown.empty());
    EXPECT_FALSE(startup.state.firstRunAfterInstall);
    EXPECT_EQ(startup.markers.present.count("tarvodf.txt"), 1u);
    EXPECT_EQ(startup.settings.ReadString("Setup", "Path").value_or(""), c.recorded ? c.recorded : "");
  }
}

TEST(StartupSequence, UninstallTouchesNoMarkerAndFromADistributionFolderGoesToTheInstalledCopy) {
  Startup installed;
  installed.markers.present = {"~tarvosetup/tarvosf.txt", "tarvodf.txt"};
  const StartupResult result = installed.Run({"--uninstall"});
  EXPECT_FALSE(result.run);
  EXPECT_EQ(installed.host.steps, "uninstaller");
  EXPECT_EQ(installed.markers.present.size(), 2u) << "the installer does not run";

  Startup fromDistribution;
  fromDistribution.markers.present = {"~tarvosetup", "tarvodf.txt"};
  fromDistribution.settings.sections["Setup"]["Path"] = "/home/u/.local/opt/TARVO/";
  EXPECT_FALSE(fromDistribution.Run({"--uninstall"}).run);
  EXPECT_EQ(fromDistribution.host.steps, "start /home/u/.local/opt/TARVO/tarvo --uninstall");
}

TEST(StartupSequence, TheInstallerRunsInsteadOfTheApplication) {
  Startup startup;
  startup.markers.present = {"~tarvosetup/tarvosf.txt", "tarvodf.txt"};
  const StartupResult result = startup.Run({"/d/plan.jwc"});
  EXPECT_FALSE(result.run);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(startup.host.steps, "installer");
  EXPECT_TRUE(startup.prompts.shown.empty());
}

TEST(StartupSequence, ShiftHeldStartsWithTheDefaultLayout) {
  Startup startup;
  EXPECT_TRUE(startup.Run({}, true).run);
  EXPECT_FALSE(startup.host.restore);
  EXPECT_TRUE(startup.host.splash);
}

TEST(StartupSequence, AFailingFrameEndsTheProgram) {
  Startup noFrame;
  noFrame.host.frameOk = false;
  EXPECT_FALSE(noFrame.Run({"/d/plan.jwc"}).run);
  EXPECT_EQ(noFrame.host.steps, "recent, frame");
}

// Every file that opens does; the others are named in one message once the
// main window stands, and the program goes on (with the empty browse window
// when nothing opened). A folder is selected in the folder tree.
TEST(StartupSequence, FilesThatDoNotOpenAreListedOnceAndTheProgramGoesOn) {
  struct Case {
    std::vector<std::string> arguments;
    std::set<std::string> failing;
    std::string steps;
    std::vector<std::string> messages;
  };
  const std::string listed =
      "次のファイルを開けませんでした:\n\n/d/nope.jwc\n    reason of /d/nope.jwc\n    second line\n";
  const std::vector<Case> cases = {
      {{"/d/a.jwc", "/d/nope.jwc", "/d/b.tvo"},
       {"/d/nope.jwc"},
       "recent, frame, open /d/a.jwc, open /d/nope.jwc, open /d/b.tvo, show",
       {listed}},
      {{"/d/nope.jwc"}, {"/d/nope.jwc"}, "recent, frame, open /d/nope.jwc, browse, show", {listed}},
      {{"/d/x.jwc", "/d/y.jwc"},
       {"/d/x.jwc", "/d/y.jwc"},
       "recent, frame, open /d/x.jwc, open /d/y.jwc, browse, show",
       {"次のファイルを開けませんでした:\n\n/d/x.jwc\n    reason of /d/x.jwc\n    second line\n"
        "\n/d/y.jwc\n    reason of /d/y.jwc\n    second line\n"}},
      {{"/d/plans/"}, {}, "recent, frame, browse, show, folder /d/plans/", {}},
      {{"/d/plans/", "/d/a.jwc"}, {}, "recent, frame, open /d/a.jwc, show, folder /d/plans/", {}},
  };
  for (const Case& c : cases) {
    Startup startup;
    startup.host.failing = c.failing;
    EXPECT_TRUE(startup.Run(c.arguments).run) << c.steps;
    EXPECT_EQ(startup.host.steps, c.steps);
    EXPECT_EQ(startup.prompts.shown, c.messages) << c.steps;
  }
}

TEST(StartupSequence, ABrowseWindowThatCannotOpenEndsTheProgram) {
  Startup none;
  none.host.openOk = false;
  EXPECT_FALSE(none.Run({"/d/a.jwc"}).run);
  EXPECT_EQ(none.host.steps, "recent, frame, open /d/a.jwc, browse") << "the frame is never shown";
}

}  // namespace
}  // namespace tarvo
