/*
 * Sorts a command's arguments into options with their values, operands and a subcommand, by the
 * syntax that describes the command. ParseArguments goes through them once from left to right,
 * then checks the operands and last the options that must be given; the first thing that does not
 * fit ends the work, with its reason in error. Values are kept under the first name of their
 * option, whichever name was typed. The accessors look there: an option not given yields nothing,
 * while one the syntax does not declare, or declares with another kind, throws.
 */
#include "cli/ArgumentParser.h"

#include <algorithm>
#include <stdexcept>

namespace tarvo::cli {
namespace {

// A lone "-" counts as an operand, and so does an empty argument. Anything else with a dash in
// front is an option, even "-5".
bool IsOption(const std::string& argument) { return argument.starts_with("-") && argument != "-"; }

// Names match whole, so "--width=64" does not find "--width". The result points into the syntax.
const OptionSpec* OptionNamed(const CommandSyntax& syntax, std::string_view name) {
  for (const OptionSpec& option : syntax.options) {
    if (std::find(option.names.begin(), option.names.end(), name) != option.names.end()) return &option;
  }
  return nullptr;
}

std::string BadValue(const OptionSpec& option, const std::string& value) {
  // An empty value would leave the sentence ending in "not ", so the plain message is used.
  return value.empty() ? option.badValue : option.badValue + ", not " + value;
}

// The reason the operands do not fit the command, or nothing. A subcommand
// is taken out of the operands.
std::string CheckOperands(const CommandSyntax& syntax, ParsedArguments& parsed) {
  const OperandCounts& counts = syntax.operands;
  if (syntax.subcommands.empty()) {
    if (parsed.operands.size() < counts.fewest) return counts.tooFew;
    if (parsed.operands.size() > counts.most) return counts.tooMany;
    return {};
  }
  // With subcommands the fewest and most counts are not looked at; each subcommand sets its own
  // number of operands.
  if (parsed.operands.empty()) return counts.tooFew;
  // The name must be copied before the erase, which destroys the string it comes from.
  parsed.subcommand = parsed.operands.front();
  parsed.operands.erase(parsed.operands.begin());
  const auto known = std::find_if(syntax.subcommands.begin(), syntax.subcommands.end(),
                                  [&](const SubcommandSpec& s) { return s.name == parsed.subcommand; });
  if (known == syntax.subcommands.end()) return "unknown command " + parsed.subcommand;
  if (parsed.operands.size() == known->operands.size()) return {};
  std::string takes;
  for (const std::string& operand : known->operands) takes += (takes.empty() ? "" : " ") + operand;
  // A subcommand "x" with operands A and B that is given only one is answered with "x takes A B".
  return parsed.subcommand + " takes " + (takes.empty() ? "nothing more" : takes);
}

// The reason an option that must be given is missing, or nothing.
std::string CheckPresence(const CommandSyntax& syntax, const ParsedArguments& parsed) {
  const OptionSpec* firstOfGroup = nullptr;
  int givenOfGroup = 0;
  for (const OptionSpec& option : syntax.options) {
    const bool given = parsed.Given().contains(option.names.front());
    if (option.presence == Presence::Required && !given) return option.missing;
    if (option.presence == Presence::OneOf) {
      if (!firstOfGroup) firstOfGroup = &option;
      // All OneOf options of a syntax form one group, and exactly one of them must be given. None
      // and two are refused alike, with the message of the first in the syntax.
      givenOfGroup += given ? 1 : 0;
    }
  }
  if (firstOfGroup && givenOfGroup != 1) return firstOfGroup->missing;
  return {};
}

}  // namespace

ParsedArguments ParseArguments(const CommandSyntax& syntax, const Arguments& args) {
  ParsedArguments parsed(syntax);
  // Returns a copy of what was read so far with the reason in it, so a caller has to look at error
  // before using the rest.
  const auto refused = [&parsed](std::string why) {
    parsed.error = std::move(why);
    return parsed;
  };
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& argument = args[i];
    // Only the first "--" is dropped; a second one is an operand.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    // A command without options takes words with a dash as operands, with no "--" needed.
    if (optionsEnded || !IsOption(argument) || syntax.options.empty()) {
      parsed.operands.push_back(argument);
      continue;
    }
    const OptionSpec* option = OptionNamed(syntax, argument);
    if (!option) return refused("unknown option " + argument);
    // An option without a value still needs an entry for Has to find, so it starts with an empty
    // value.
    std::optional<OptionValue> value = OptionValue{};
    if (option->kind != ValueKind::None) {
      if (i + 1 == args.size()) return refused(argument + " needs a value");
      // The next argument is the value whatever it looks like: after an option that needs one,
      // even "--" is taken as its value and does not end the options.
      value = ReadOptionValue(*option, args[++i]);
      if (!value) return refused(BadValue(*option, args[i]));
    }
    if (option->presence == Presence::Once && parsed.given_.contains(option->names.front())) {
      return refused(option->names.front() + " is given twice");
    }
    // Any option not marked Once may be repeated, and the last value replaces the earlier ones.
    parsed.given_[option->names.front()] = std::move(*value);
  }
  if (std::string why = CheckOperands(syntax, parsed); !why.empty()) return refused(std::move(why));
  if (std::string why = CheckPresence(syntax, parsed); !why.empty()) return refused(std::move(why));
  return parsed;
}

// The name must be the option's first one; another of its names throws, as a mistake in the
// calling code and not in the user's input. An empty list of kinds accepts any kind. Null means
// the option was not given.
const OptionValue* ParsedArguments::Value(std::string_view name, std::initializer_list<ValueKind> kinds) const {
  const OptionSpec* option = OptionNamed(*syntax_, name);
  const bool ofKind =
      option && (kinds.size() == 0 || std::find(kinds.begin(), kinds.end(), option->kind) != kinds.end());
  if (!ofKind || option->names.front() != name) {
    throw std::logic_error("tarvo-cli " + syntax_->name + " has no option " + std::string(name) + " of that kind");
  }
  const auto given = given_.find(option->names.front());
  return given == given_.end() ? nullptr : &given->second;
}

bool ParsedArguments::Has(std::string_view option) const { return Value(option, {}) != nullptr; }

std::optional<std::string> ParsedArguments::Text(std::string_view option) const {
  // An option of kind None is not in this list, so asking for its text throws; Has is the way to
  // ask for it.
  const OptionValue* value =
      Value(option, {ValueKind::Text, ValueKind::NonEmptyText, ValueKind::WholeNumber, ValueKind::Number,
                     ValueKind::NumberPair, ValueKind::Window, ValueKind::Word, ValueKind::WordOrFile});
  return value ? std::optional<std::string>(value->text) : std::nullopt;
}

std::optional<int> ParsedArguments::WholeNumber(std::string_view option) const {
  const OptionValue* value = Value(option, {ValueKind::WholeNumber});
  return value ? std::optional<int>(static_cast<int>(value->numbers[0])) : std::nullopt;
}

std::optional<double> ParsedArguments::Number(std::string_view option) const {
  const OptionValue* value = Value(option, {ValueKind::Number});
  return value ? std::optional<double>(value->numbers[0]) : std::nullopt;
}

std::optional<std::pair<int, int>> ParsedArguments::NumberPair(std::string_view option) const {
  const OptionValue* value = Value(option, {ValueKind::NumberPair});
  if (!value) return std::nullopt;
  return std::pair<int, int>(static_cast<int>(value->numbers[0]), static_cast<int>(value->numbers[1]));
}

std::optional<DrawingWindow> ParsedArguments::Window(std::string_view option) const {
  const OptionValue* value = Value(option, {ValueKind::Window});
  if (!value) return std::nullopt;
  return DrawingWindow{value->numbers[0], value->numbers[1], value->numbers[2], value->numbers[3]};
}

std::optional<std::size_t> ParsedArguments::Word(std::string_view option) const {
  // Nothing can mean two things: the option was not given, or its value was read without a word
  // being set. Has tells them apart.
  const OptionValue* value = Value(option, {ValueKind::Word, ValueKind::WordOrFile});
  return value ? value->word : std::nullopt;
}

}  // namespace tarvo::cli
