// Every option the usage shows is one its command reads: each command's
// parser is given each option of its table, with every word a word option
// takes, and must take it.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "cli/CommandOptions.h"
#include "cli/CommandSyntaxes.h"
#include "cli/PrintOptions.h"

namespace tarvo::cli {
namespace {

// The reason the command's own parser refuses the arguments; empty when it takes them.
std::string Refusal(const CommandSyntax& syntax, const Arguments& args) {
  const std::map<std::string, std::function<std::string()>> parsers = {
      {"info", [&] { return ParseInfoOptions(args).error; }},
      {"save-tvo", [&] { return ParseConvertOptions(syntax, args).error; }},
      {"export-jwc", [&] { return ParseConvertOptions(syntax, args).error; }},
      {"render", [&] { return ParseRenderOptions(args).error; }},
      {"thumbnail", [&] { return ParseThumbnailOptions(args).error; }},
      {"pages", [&] { return ParsePagesOptions(args).error; }},
      {"print", [&] { return ParsePrintOptions(args).error; }},
      {"remote", [&] { return ParseRemoteOptions(args).error; }},
      {"find", [&] { return ParseFindOptions(args).error; }},
  };
  const auto parser = parsers.find(syntax.name);
  if (parser == parsers.end()) return "no parser for " + syntax.name;
  return parser->second();
}

// Values of the option's kind and within its range: the words of a word
// option, its value's name as a text (a file name such as "OUT.pdf").
std::vector<std::string> ValuesOf(const OptionSpec& option) {
  const std::string lowest = std::to_string(static_cast<int>(option.lowest));
  const std::string highest = std::to_string(static_cast<int>(option.highest));
  switch (option.kind) {
    case ValueKind::None:
      return {};
    case ValueKind::Text:
    case ValueKind::NonEmptyText:
      return {option.valueName};
    case ValueKind::WholeNumber:
    case ValueKind::Number:
      return {lowest, highest};
    case ValueKind::NumberPair:
      return {lowest + "x" + highest};
    case ValueKind::Window:
      return {"0,300,500,0"};
    case ValueKind::Word:
      return option.words;
    case ValueKind::WordOrFile: {
      std::vector<std::string> values = option.words;
      values.push_back("plans" + option.fileSuffix);
      return values;
    }
  }
  return {};
}

void Append(Arguments& args, const OptionSpec& option, const std::string& value) {
  args.push_back(option.names.back());  // the last spelling; the first is in the messages
  if (option.kind != ValueKind::None) args.push_back(value);
}

// The arguments every line needs: the operands, the options that must be
// given, and the first of a group of which one must be.
Arguments Needed(const CommandSyntax& syntax, const OptionSpec* instead = nullptr) {
  Arguments args;
  if (!syntax.subcommands.empty()) args.push_back(syntax.subcommands.front().name);
  for (const std::string& operand :
       syntax.subcommands.empty() ? syntax.operands.names : syntax.subcommands.front().operands) {
    args.push_back(operand);
  }
  bool groupGiven = false;
  for (const OptionSpec& option : syntax.options) {
    const bool ofGroup = option.presence == Presence::OneOf;
    if (option.presence != Presence::Required && !(ofGroup && !groupGiven)) continue;
    if (ofGroup && instead && instead->presence == Presence::OneOf) continue;
    groupGiven = groupGiven || ofGroup;
    if (&option != instead) Append(args, option, ValuesOf(option).front());
  }
  return args;
}

TEST(CommandSyntaxes, EveryCommandTakesEachOptionOfItsUsage) {
  for (const CommandSyntax* syntax : AllCommandSyntaxes()) {
    EXPECT_EQ(Refusal(*syntax, Needed(*syntax)), "") << syntax->name;
    for (const OptionSpec& option : syntax->options) {
      const std::vector<std::string> values = ValuesOf(option);
      for (const std::string& value : values.empty() ? std::vector<std::string>{""} : values) {
        Arguments args = Needed(*syntax, &option);
        Append(args, option, value);
        EXPECT_EQ(Refusal(*syntax, args), "") << syntax->name << " " << testing::PrintToString(args);
      }
    }
  }
}

TEST(CommandSyntaxes, EverySubcommandOfRemoteIsTaken) {
  for (const SubcommandSpec& subcommand : RemoteSyntax().subcommands) {
    Arguments args = {subcommand.name};
    args.insert(args.end(), subcommand.operands.begin(), subcommand.operands.end());
    const auto parse = ParseRemoteOptions(args);
    ASSERT_TRUE(parse.options) << parse.error;
    EXPECT_EQ(parse.options->command, subcommand.name);
    EXPECT_EQ(parse.options->operands, subcommand.operands);
  }
}

}  // namespace
}  // namespace tarvo::cli
