#pragma once
// The syntax of a tarvo-cli command as a table: its options (their spellings,
// the kind and range of their values, the message for a bad value, whether
// one must be given), its operands and, for remote, its subcommands. One
// parser reads every command's arguments by its table, and the usage text is
// written from the same table, so that the two cannot disagree.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace tarvo::cli {

enum class ValueKind {
  None,          // a flag, without a value
  Text,          // any text, the empty one too
  NonEmptyText,  // any text but the empty one
  WholeNumber,   // from lowest to highest; blanks around it and a leading "+" are allowed
  Number,        // a finite decimal number from lowest to highest, as WholeNumber
  NumberPair,    // two whole numbers from lowest to highest joined by an "x": "2x3"
  Window,        // four finite numbers "XMIN,YMAX,XMAX,YMIN" with XMAX > XMIN and YMAX > YMIN
  Word,          // one of words
  WordOrFile,    // one of words, or a file name longer than fileSuffix that ends in it (in any case)
};

enum class Presence {
  Optional,  // the last one given counts
  Once,      // optional, and refused when given twice
  Required,  // refused with the message missing when not given
  OneOf,     // exactly one of the command's OneOf options is given, else the first one's missing
};

struct OptionSpec {
  std::vector<std::string> names;  // the spellings; the first names the option in messages
  ValueKind kind = ValueKind::None;
  // The value in the usage ("W", "TITLE"); words are shown as themselves,
  // followed by this for the file of WordOrFile.
  std::string valueName;
  double lowest = 0, highest = 0;  // the range of numbers
  std::vector<std::string> words;
  bool wordsInAnyCase = false;
  std::string fileSuffix;
  std::string badValue;  // why a value was refused: "--mode is screen, print or metafile"
  Presence presence = Presence::Optional;
  std::string missing;
};

inline constexpr std::size_t kAnyNumberOfOperands = std::numeric_limits<std::size_t>::max();

struct OperandCounts {
  std::vector<std::string> names;  // in the usage: {"IN", "OUT.png"}, {"FILE..."}
  std::size_t fewest = 0, most = 0;
  std::string tooFew, tooMany;  // the messages
};

// A command of remote, and the operands it takes.
struct SubcommandSpec {
  std::string name;
  std::vector<std::string> operands;
};

struct CommandSyntax {
  std::string name;
  std::vector<OptionSpec> options;  // in the order of the usage
  // The operands; with subcommands, the first names one, tooFew says that
  // none was named, and the subcommand's own operands follow it.
  OperandCounts operands;
  bool operandsFirst = false;  // the usage shows "render FILE -o OUT" rather than "thumbnail [-s SIZE] IN OUT"
  std::vector<SubcommandSpec> subcommands;
};

// The rows of the tables, one maker a kind of value.
OptionSpec Flag(std::vector<std::string> names);
OptionSpec TextOption(std::vector<std::string> names, std::string valueName);
OptionSpec NonEmptyTextOption(std::vector<std::string> names, std::string valueName, std::string badValue);
OptionSpec WholeNumberOption(std::vector<std::string> names, std::string valueName, int lowest, int highest,
                             std::string badValue);
OptionSpec NumberOption(std::vector<std::string> names, std::string valueName, double lowest, double highest,
                        std::string badValue);
OptionSpec NumberPairOption(std::vector<std::string> names, std::string valueName, int lowest, int highest,
                            std::string badValue);
OptionSpec WindowOption(std::vector<std::string> names, std::string valueName, std::string badValue);
OptionSpec WordOption(std::vector<std::string> names, std::vector<std::string> words, std::string badValue);
OptionSpec WordOrFileOption(std::vector<std::string> names, std::vector<std::string> words, std::string fileName,
                            std::string fileSuffix, std::string badValue);
// An option that must be given, or one of a group of which exactly one must be.
OptionSpec Required(OptionSpec option, std::string missing);
OptionSpec OneOf(OptionSpec option, std::string missing = {});
OptionSpec Once(OptionSpec option);
// Words that match whatever the case of their letters.
OptionSpec InAnyCase(OptionSpec option);

}  // namespace tarvo::cli
