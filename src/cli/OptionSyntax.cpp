#include "cli/OptionSyntax.h"

#include <utility>

namespace tarvo::cli {
namespace {

OptionSpec Valued(std::vector<std::string> names, ValueKind kind, std::string valueName, std::string badValue) {
  OptionSpec option;
  option.names = std::move(names);
  option.kind = kind;
  option.valueName = std::move(valueName);
  option.badValue = std::move(badValue);
  return option;
}

OptionSpec Ranged(OptionSpec option, double lowest, double highest) {
  option.lowest = lowest;
  option.highest = highest;
  return option;
}

}  // namespace

OptionSpec Flag(std::vector<std::string> names) { return Valued(std::move(names), ValueKind::None, {}, {}); }

OptionSpec TextOption(std::vector<std::string> names, std::string valueName) {
  return Valued(std::move(names), ValueKind::Text, std::move(valueName), {});
}

OptionSpec NonEmptyTextOption(std::vector<std::string> names, std::string valueName, std::string badValue) {
  return Valued(std::move(names), ValueKind::NonEmptyText, std::move(valueName), std::move(badValue));
}

OptionSpec WholeNumberOption(std::vector<std::string> names, std::string valueName, int lowest, int highest,
                             std::string badValue) {
  return Ranged(Valued(std::move(names), ValueKind::WholeNumber, std::move(valueName), std::move(badValue)), lowest,
                highest);
}

OptionSpec NumberOption(std::vector<std::string> names, std::string valueName, double lowest, double highest,
                        std::string badValue) {
  return Ranged(Valued(std::move(names), ValueKind::Number, std::move(valueName), std::move(badValue)), lowest,
                highest);
}

OptionSpec NumberPairOption(std::vector<std::string> names, std::string valueName, int lowest, int highest,
                            std::string badValue) {
  return Ranged(Valued(std::move(names), ValueKind::NumberPair, std::move(valueName), std::move(badValue)), lowest,
                highest);
}

OptionSpec WindowOption(std::vector<std::string> names, std::string valueName, std::string badValue) {
  return Valued(std::move(names), ValueKind::Window, std::move(valueName), std::move(badValue));
}

OptionSpec WordOption(std::vector<std::string> names, std::vector<std::string> words, std::string badValue) {
  OptionSpec option = Valued(std::move(names), ValueKind::Word, {}, std::move(badValue));
  option.words = std::move(words);
  return option;
}

OptionSpec WordOrFileOption(std::vector<std::string> names, std::vector<std::string> words, std::string fileName,
                            std::string fileSuffix, std::string badValue) {
  OptionSpec option = Valued(std::move(names), ValueKind::WordOrFile, std::move(fileName), std::move(badValue));
  option.words = std::move(words);
  option.fileSuffix = std::move(fileSuffix);
  return option;
}

OptionSpec Required(OptionSpec option, std::string missing) {
  option.presence = Presence::Required;
  option.missing = std::move(missing);
  return option;
}

OptionSpec OneOf(OptionSpec option, std::string missing) {
  option.presence = Presence::OneOf;
  option.missing = std::move(missing);
  return option;
}

OptionSpec Once(OptionSpec option) {
  option.presence = Presence::Once;
  return option;
}

OptionSpec InAnyCase(OptionSpec option) {
  option.wordsInAnyCase = true;
  return option;
}

}  // namespace tarvo::cli
