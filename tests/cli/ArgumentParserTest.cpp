#include <gtest/gtest.h>

#include <stdexcept>

#include "cli/ArgumentParser.h"

namespace tarvo::cli {
namespace {

// A command with an option of every kind and presence: "fake FILE... (-o OUT
// | --queue Q) [--json|-j] [--count N] ... --title TITLE".
const CommandSyntax& Fake() {
  static const CommandSyntax syntax{
      "fake",
      {OneOf(NonEmptyTextOption({"-o"}, "OUT", "-o names a file"), "needs -o or --queue"),
       OneOf(NonEmptyTextOption({"--queue"}, "Q", "--queue names a queue")), Flag({"--json", "-j"}),
       WholeNumberOption({"--count"}, "N", 1, 16, "--count takes 1 to 16"),
       NumberOption({"--zoom"}, "PERCENT", 1, 2000, "--zoom takes 1 to 2000"),
       NumberPairOption({"--sheets"}, "AxD", 1, 16, "--sheets takes AxD"),
       WindowOption({"--window"}, "W", "--window takes four numbers"),
       InAnyCase(WordOption({"--paper"}, {"A4", "A3"}, "--paper is A4 or A3")),
       Once(WordOption({"--mode"}, {"screen", "print"}, "--mode is screen or print")),
       WordOrFileOption({"--pages"}, {"groups"}, "SET.BPD", ".BPD", "--pages is groups or a .BPD file"),
       Required(TextOption({"--title"}, "TITLE"), "needs --title")},
      {{"FILE..."}, 1, 2, "needs a FILE", "at most two FILEs"},
      true};
  return syntax;
}

struct ParseCase {
  Arguments args;
  std::string error;  // empty: read
};

class FakeCommandParse : public testing::TestWithParam<ParseCase> {};

TEST_P(FakeCommandParse, ReadsOrRefusesWithTheTablesMessage) {
  EXPECT_EQ(ParseArguments(Fake(), GetParam().args).error, GetParam().error);
}

const ParseCase kParseCases[] = {
    {{"a", "-o", "x", "--title", ""}, ""},
    {{"-o", "x", "a", "b", "--title", "t"}, ""},
    {{"-o", "x", "--title", "t"}, "needs a FILE"},
    {{"a", "b", "c", "-o", "x", "--title", "t"}, "at most two FILEs"},
    {{"a", "--title", "t"}, "needs -o or --queue"},
    {{"a", "-o", "x", "--queue", "q", "--title", "t"}, "needs -o or --queue"},
    {{"a", "--queue", "q", "--title", "t"}, ""},
    {{"a", "-o", "x"}, "needs --title"},
    // An unknown option or a missing value is told before the operands and the presence.
    {{"--bogus", "-o", "x"}, "unknown option --bogus"},
    {{"a", "-o", "x", "--title", "t", "--count"}, "--count needs a value"},
    {{"a", "--title", "t", "-o", ""}, "-o names a file"},
    {{"a", "-o", "x", "--title", "t", "--count", "0"}, "--count takes 1 to 16, not 0"},
    {{"a", "-o", "x", "--title", "t", "--count", "17"}, "--count takes 1 to 16, not 17"},
    {{"a", "-o", "x", "--title", "t", "--count", "2.5"}, "--count takes 1 to 16, not 2.5"},
    {{"a", "-o", "x", "--title", "t", "--count", " +16 "}, ""},
    {{"a", "-o", "x", "--title", "t", "--zoom", "2000.5"}, "--zoom takes 1 to 2000, not 2000.5"},
    {{"a", "-o", "x", "--title", "t", "--zoom", "inf"}, "--zoom takes 1 to 2000, not inf"},
    {{"a", "-o", "x", "--title", "t", "--zoom", "12.5"}, ""},
    {{"a", "-o", "x", "--title", "t", "--sheets", "2x17"}, "--sheets takes AxD, not 2x17"},
    {{"a", "-o", "x", "--title", "t", "--sheets", "2"}, "--sheets takes AxD, not 2"},
    {{"a", "-o", "x", "--title", "t", "--sheets", "2x3x4"}, "--sheets takes AxD, not 2x3x4"},
    {{"a", "-o", "x", "--title", "t", "--sheets", "16x1"}, ""},
    {{"a", "-o", "x", "--title", "t", "--window", "0,300,500"}, "--window takes four numbers, not 0,300,500"},
    {{"a", "-o", "x", "--title", "t", "--window", "5,1,2,0"}, "--window takes four numbers, not 5,1,2,0"},
    {{"a", "-o", "x", "--title", "t", "--window", "0,1e999,500,0"}, "--window takes four numbers, not 0,1e999,500,0"},
    {{"a", "-o", "x", "--title", "t", "--window", "0,300,500,0,"}, "--window takes four numbers, not 0,300,500,0,"},
    {{"a", "-o", "x", "--title", "t", "--window", " 0, 300, 500, 0 "}, ""},
    {{"a", "-o", "x", "--title", "t", "--paper", "a3"}, ""},
    {{"a", "-o", "x", "--title", "t", "--paper", "B4"}, "--paper is A4 or A3, not B4"},
    {{"a", "-o", "x", "--title", "t", "--mode", "Print"}, "--mode is screen or print, not Print"},
    {{"a", "-o", "x", "--title", "t", "--mode", "print", "--mode", "paper"}, "--mode is screen or print, not paper"},
    {{"a", "-o", "x", "--title", "t", "--mode", "print", "--mode", "screen"}, "--mode is given twice"},
    {{"a", "-o", "x", "--title", "t", "--pages", "sets.bpd"}, ""},
    {{"a", "-o", "x", "--title", "t", "--pages", ".BPD"}, "--pages is groups or a .BPD file, not .BPD"},
    {{"a", "-o", "x", "--title", "t", "--pages", "layers"}, "--pages is groups or a .BPD file, not layers"},
    // "--" ends the options, once; "-" is an operand.
    {{"--", "-o", "x", "--title", "t"}, "at most two FILEs"},
    {{"-o", "x", "--title", "t", "--", "--", "-j"}, ""},
    {{"-", "-o", "x", "--title", "t"}, ""},
    {{"a", "--json=1", "-o", "x", "--title", "t"}, "unknown option --json=1"},
};
INSTANTIATE_TEST_SUITE_P(Cases, FakeCommandParse, testing::ValuesIn(kParseCases));

TEST(ArgumentParser, GivesEachValueAsItsKindReadsIt) {
  const ParsedArguments parsed = ParseArguments(
      Fake(), {"a",       "-j",        "--queue", "office",   "--count",      "3",       "--count", " 12",    "--zoom",
               "+150",    "--sheets",  "2x3",     "--window", "0,300,500,-1", "--paper", "a4",      "--mode", "print",
               "--pages", "plans.BPD", "--title", "T",        "--",           "-b"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.operands, (Arguments{"a", "-b"}));
  EXPECT_TRUE(parsed.Has("--json"));
  EXPECT_FALSE(parsed.Has("-o"));
  EXPECT_EQ(parsed.Text("--queue"), "office");
  EXPECT_EQ(parsed.Text("-o"), std::nullopt);
  EXPECT_EQ(parsed.WholeNumber("--count"), 12);  // the last one given
  EXPECT_EQ(parsed.Number("--zoom"), 150.0);
  EXPECT_EQ(parsed.NumberPair("--sheets"), std::make_pair(2, 3));
  EXPECT_EQ(parsed.Window("--window"), (DrawingWindow{0, 300, 500, -1}));
  EXPECT_EQ(parsed.Word("--paper"), 0u);
  EXPECT_EQ(parsed.Text("--paper"), "a4");  // as given
  EXPECT_EQ(parsed.Word("--mode"), 1u);
  EXPECT_EQ(parsed.Word("--pages"), std::nullopt);  // a file, not a word
  EXPECT_EQ(parsed.Text("--pages"), "plans.BPD");
  EXPECT_EQ(ParseArguments(Fake(), {"a", "-o", "x", "--pages", "groups", "--title", "T"}).Word("--pages"), 0u);
}

TEST(ArgumentParser, AskingForAnOptionTheTableDoesNotHaveIsTheCallersFault) {
  const ParsedArguments parsed = ParseArguments(Fake(), {"a", "-o", "x", "--title", "T"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_THROW(parsed.Has("--bogus"), std::logic_error);
  EXPECT_THROW(parsed.Has("-j"), std::logic_error);  // options are asked for by their first spelling
  EXPECT_THROW(parsed.WholeNumber("--zoom"), std::logic_error);
  EXPECT_THROW(parsed.Text("--json"), std::logic_error);
  EXPECT_THROW(parsed.Word("--count"), std::logic_error);
}

TEST(ArgumentParser, ACommandWithoutOptionsTakesEveryArgumentAsAnOperand) {
  const CommandSyntax convert{"convert", {}, {{"IN", "OUT"}, 2, 2, "expects IN and OUT", "expects IN and OUT"}};
  EXPECT_EQ(ParseArguments(convert, {"-in.jwc", "--out"}).operands, (Arguments{"-in.jwc", "--out"}));
  EXPECT_EQ(ParseArguments(convert, {"--", "-in.jwc", "--"}).operands, (Arguments{"-in.jwc", "--"}));
  EXPECT_EQ(ParseArguments(convert, {"in.jwc"}).error, "expects IN and OUT");
  EXPECT_EQ(ParseArguments(convert, {"a", "b", "c"}).error, "expects IN and OUT");
}

TEST(ArgumentParser, TheFirstOperandNamesASubcommandThatTakesItsOwnOperands) {
  const CommandSyntax remote{"remote",
                             {},
                             {{}, 1, kAnyNumberOfOperands, "names no command"},
                             false,
                             {{"view", {"FILE"}}, {"draw", {"TITLE", "DOCUMENT"}}, {"quit", {}}}};
  const struct {
    Arguments args;
    std::string error, subcommand;
    Arguments operands;
  } cases[] = {
      {{}, "names no command", "", {}},
      {{"frob"}, "unknown command frob", "", {}},
      {{"view"}, "view takes FILE", "", {}},
      {{"view", "a", "b"}, "view takes FILE", "", {}},
      {{"draw", "t"}, "draw takes TITLE DOCUMENT", "", {}},
      {{"quit", "now"}, "quit takes nothing more", "", {}},
      {{"view", "--", "-plan.jwc"}, "", "view", {"-plan.jwc"}},
      {{"draw", "-t", "/doc/1"}, "", "draw", {"-t", "/doc/1"}},
      {{"quit"}, "", "quit", {}},
  };
  for (const auto& c : cases) {
    const ParsedArguments parsed = ParseArguments(remote, c.args);
    EXPECT_EQ(parsed.error, c.error) << testing::PrintToString(c.args);
    if (!c.error.empty()) continue;
    EXPECT_EQ(parsed.subcommand, c.subcommand);
    EXPECT_EQ(parsed.operands, c.operands);
  }
}

}  // namespace
}  // namespace tarvo::cli
