#include <gtest/gtest.h>

#include <algorithm>

#include "core/shell/CommandLine.h"

namespace tarvo {
namespace {

using Kind = CommandLineRequest::Kind;

struct Case {
  std::vector<std::string> arguments;
  Kind kind;
  std::vector<std::string> paths;
};

TEST(CommandLine, RecognisesEveryForm) {
  const std::vector<Case> cases = {
      {{}, Kind::NewBrowseWindow, {}},
      {{"/home/u/plan.jwc"}, Kind::OpenFile, {"/home/u/plan.jwc"}},
      {{"図面 1.JWC"}, Kind::OpenFile, {"図面 1.JWC"}},
      {{"a.jwc", "b.jwk", "c.tvo"}, Kind::OpenFile, {"a.jwc", "b.jwk", "c.tvo"}},
      {{"--", "-odd-name.jwc", "--"}, Kind::OpenFile, {"-odd-name.jwc", "--"}},
      {{"a.jwc", "--", "-b.jwc"}, Kind::OpenFile, {"a.jwc", "-b.jwc"}},
      {{"--embedding", "/tmp/item.tvo"}, Kind::Embedding, {"/tmp/item.tvo"}},
      {{"--embedding", "/tmp/ITEM.TVO"}, Kind::Embedding, {"/tmp/ITEM.TVO"}},
      {{"--automation"}, Kind::Automation, {}},
      {{"--uninstall"}, Kind::Uninstall, {}},
      {{"-"}, Kind::OpenFile, {"-"}},
      {{"--help"}, Kind::Help, {}},
      {{"-h"}, Kind::Help, {}},
      {{"--version"}, Kind::Version, {}},
      {{"--", "--version"}, Kind::OpenFile, {"--version"}},
  };
  for (const Case& c : cases) {
    const CommandLineRequest request = ParseCommandLine(c.arguments);
    EXPECT_EQ(request.kind, c.kind) << (c.arguments.empty() ? "(none)" : c.arguments[0]);
    EXPECT_EQ(request.paths, c.paths);
  }
}

TEST(CommandLine, RejectsWhatItCannotCarryOut) {
  const std::vector<std::vector<std::string>> cases = {
      {"--print", "a.jwc"},
      {"-x"},
      {"--embedding"},
      {"--embedding", "a.jwc"},
      {"--embedding", "--automation"},
      {"--automation", "a.jwc"},
      {"--uninstall", "/home/u/.local/opt/TARVO"},
      {"a.jwc", "-q"},
      {"--"},
      {"--embedding", "a.tvo", "b.tvo"},
  };
  for (const auto& arguments : cases) {
    const CommandLineRequest request = ParseCommandLine(arguments);
    EXPECT_EQ(request.kind, Kind::UsageError) << arguments[0];
    EXPECT_FALSE(request.problem.empty());
  }
}

TEST(CommandLine, UsageMessageNamesTheProblemAndEveryForm) {
  const std::string message = UsageMessage(ParseCommandLine({"--bogus"}));
  EXPECT_EQ(message.rfind("不明なオプションです: --bogus", 0), 0u) << message;
  for (const char* form : {"--embedding FILE.tvo", "--automation", "図面ファイル"}) {
    EXPECT_NE(message.find(form), std::string::npos) << form;
  }
  // Shown in a message box's proportional font, it keeps nothing in columns:
  // no line pads its text with spaces to line up with another.
  std::size_t start = 0;
  while (start < message.size()) {
    const std::size_t end = std::min(message.find('\n', start), message.size());
    const std::string line = message.substr(start, end - start);
    const std::size_t text = line.find_first_not_of(' ');
    EXPECT_TRUE(text == std::string::npos || line.find("  ", text) == std::string::npos) << line;
    start = end + 1;
  }
}

TEST(CommandLine, SplashAndModesFollowTheKind) {
  EXPECT_TRUE(ParseCommandLine({}).AllowsSplash());
  EXPECT_TRUE(ParseCommandLine({"a.jwc"}).AllowsSplash());
  const auto embedded = ParseCommandLine({"--embedding", "a.tvo"});
  EXPECT_FALSE(embedded.AllowsSplash());
  EXPECT_TRUE(embedded.RunsEmbedded());
  EXPECT_FALSE(embedded.RunsAutomated());
  const auto automated = ParseCommandLine({"--automation"});
  EXPECT_FALSE(automated.AllowsSplash());
  EXPECT_TRUE(automated.RunsAutomated());
  EXPECT_FALSE(automated.RunsEmbedded());
}

}  // namespace
}  // namespace tarvo
