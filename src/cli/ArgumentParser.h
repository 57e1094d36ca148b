#pragma once
// Reads a command's arguments by the table of its syntax: options anywhere
// among the operands, each valued option followed by its value; "--" ends
// the options, and "-" (standard input's usual name) or anything else not
// starting with a dash is an operand, as is every argument of a command that
// has no options. The first argument that breaks the table gives the reason
// the arguments are refused; nothing is printed.
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"
#include "cli/OptionSyntax.h"
#include "cli/OptionValue.h"
#include "core/model/DrawingWindow.h"

namespace tarvo::cli {

class ParsedArguments;
ParsedArguments ParseArguments(const CommandSyntax& syntax, const Arguments& args);

class ParsedArguments {
 public:
  explicit ParsedArguments(const CommandSyntax& syntax) : syntax_(&syntax) {}

  std::string error;       // why the arguments were refused; empty when they were read
  std::string subcommand;  // the one named, for a command with subcommands
  Arguments operands;      // the subcommand's, for a command with subcommands

  // The options given, each by its first spelling, with the last value given.
  const std::map<std::string, OptionValue>& Given() const { return given_; }

  // The values of the option of that first spelling, of the kind asked for;
  // nothing when it was not given. Asking for an option the syntax does not
  // have, or for a kind it does not take, is a fault of the caller and throws
  // std::logic_error.
  bool Has(std::string_view option) const;
  // The value as it was given, of an option of any kind that takes one.
  std::optional<std::string> Text(std::string_view option) const;
  std::optional<int> WholeNumber(std::string_view option) const;
  std::optional<double> Number(std::string_view option) const;
  std::optional<std::pair<int, int>> NumberPair(std::string_view option) const;
  std::optional<DrawingWindow> Window(std::string_view option) const;
  // The index of the word given; nothing for a file of WordOrFile too.
  std::optional<std::size_t> Word(std::string_view option) const;

 private:
  friend ParsedArguments ParseArguments(const CommandSyntax& syntax, const Arguments& args);
  // The value given of an option of one of kinds (of any kind when none are named).
  const OptionValue* Value(std::string_view option, std::initializer_list<ValueKind> kinds) const;

  const CommandSyntax* syntax_;
  std::map<std::string, OptionValue> given_;
};

// The options a command's parser made of its arguments, or why there are none
// (error is empty exactly when options is set).
template <typename Options>
struct OptionsParse {
  std::optional<Options> options;
  std::string error;
};

}  // namespace tarvo::cli
