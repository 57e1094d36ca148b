#include <gtest/gtest.h>

#include <sstream>

#include "cli/CommandSyntaxes.h"
#include "cli/UsageText.h"

namespace tarvo::cli {
namespace {

using Line = std::vector<std::string>;

TEST(UsageText, ShowsEachOptionAsItsPresenceAndKindSayInTheTablesOrder) {
  const CommandSyntax syntax{
      "fake",
      {Flag({"--json", "-j"}), OneOf(NonEmptyTextOption({"-o"}, "OUT.pdf", "-o names a file"), "needs -o or --queue"),
       OneOf(NonEmptyTextOption({"--queue"}, "Q", "--queue names a queue")),
       WordOption({"--mode"}, {"screen", "print"}, "--mode is screen or print"),
       WordOrFileOption({"--pages"}, {"groups", "layers"}, "SET.BPD", ".BPD", "--pages is ..."),
       Required(TextOption({"--title"}, "TITLE"), "needs --title"),
       Once(WholeNumberOption({"--count"}, "N", 1, 9, "--count takes ..."))},
      {{"IN", "OUT"}, 2, 2, "expects IN and OUT", "expects IN and OUT"}};
  EXPECT_EQ(SynopsisOf(syntax),
            (std::vector<Line>{{"tarvo-cli", "fake", "[--json|-j]", "(-o OUT.pdf | --queue Q)", "[--mode screen|print]",
                                "[--pages groups|layers|SET.BPD]", "--title TITLE", "[--count N]", "IN", "OUT"}}));
  CommandSyntax operandsFirst = syntax;
  operandsFirst.operandsFirst = true;
  const Line line = SynopsisOf(operandsFirst).front();
  EXPECT_EQ(Line(line.begin(), line.begin() + 5), (Line{"tarvo-cli", "fake", "IN", "OUT", "[--json|-j]"}));
}

TEST(UsageText, SubcommandsOfTheSameOperandsShareALine) {
  const CommandSyntax remote{"remote",
                             {},
                             {{}, 1, kAnyNumberOfOperands, "names no command"},
                             false,
                             {{"view", {"FILE"}}, {"close", {}}, {"draw", {"TITLE", "DOCUMENT"}}, {"quit", {}}}};
  EXPECT_EQ(SynopsisOf(remote), (std::vector<Line>{{"tarvo-cli", "remote", "view", "FILE"},
                                                   {"tarvo-cli", "remote", "close | quit"},
                                                   {"tarvo-cli", "remote", "draw", "TITLE", "DOCUMENT"}}));
}

TEST(UsageText, LongLinesWrapBelowTheFirstWordAfterTheCommandsName) {
  const std::string usage = CommandUsage(PrintSyntax());
  std::istringstream lines(usage);
  std::string line, joined;
  std::getline(lines, line);
  ASSERT_TRUE(line.starts_with("usage: tarvo-cli print FILE... (-o OUT.pdf | --printer QUEUE) ")) << usage;
  joined = line.substr(std::string("usage: ").size());
  int wrapped = 0;
  while (std::getline(lines, line) && line.starts_with(" ")) {
    const std::string indent(std::string("usage: tarvo-cli print ").size(), ' ');
    EXPECT_TRUE(line.starts_with(indent + "[")) << line;
    EXPECT_LE(line.size(), 80u) << line;
    joined += " " + line.substr(indent.size());
    ++wrapped;
  }
  EXPECT_GE(wrapped, 2);
  std::string synopsis;
  const std::vector<Line> print = SynopsisOf(PrintSyntax());
  for (const std::string& word : print.front()) synopsis += (synopsis.empty() ? "" : " ") + word;
  EXPECT_EQ(joined, synopsis);
  EXPECT_EQ(line, "A \"--\" ends the options; the arguments after it are file names.");
}

TEST(UsageText, TheFullUsageHasEveryCommandThenHelpAndVersion) {
  const std::string usage = FullUsage();
  EXPECT_TRUE(usage.starts_with("usage: tarvo-cli info [--json] FILE...\n       tarvo-cli save-tvo IN OUT.tvo\n"));
  for (const CommandSyntax* syntax : AllCommandSyntaxes()) {
    EXPECT_NE(usage.find("tarvo-cli " + syntax->name + " "), std::string::npos) << syntax->name;
  }
  EXPECT_NE(usage.find("\n       tarvo-cli --help | --version\nA \"--\" ends the options"), std::string::npos);
}

}  // namespace
}  // namespace tarvo::cli
