/*
 * Turns the commands' syntax tables into usage text in two stages. SynopsisOf first makes lists of
 * words, one list for each line, with OptionsOf adding the brackets and alternatives; Wrapped then
 * joins the words into lines of limited width. A word is never split, so whatever must stay
 * together, such as an option and its value, has to be one string by the time it reaches Wrapped.
 * FullUsage and CommandUsage differ only in the lines they pass on, and both end with the same
 * closing sentence.
 */
#include "cli/UsageText.h"

#include <algorithm>
#include <iostream>

#include "cli/CommandSyntaxes.h"
#include "cli/PrintableText.h"

namespace tarvo::cli {
namespace {

constexpr std::size_t kColumns = 80;
constexpr char kFirstPrefix[] = "usage: ";
// As long as kFirstPrefix, so that the command names of all lines start in the same column.
constexpr char kPrefix[] = "       ";
constexpr char kOptionsEnd[] = "A \"--\" ends the options; the arguments after it are file names.\n";

std::string Joined(const std::vector<std::string>& words, const char* between) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : between) + word;
  return text;
}

// "--mode screen|print|metafile", "-s|--size SIZE", "--json".
std::string OptionWords(const OptionSpec& option) {
  // The fixed words come first and the free value last: words a and b with the value name FILE
  // give "a|b|FILE". An option with neither shows its names alone.
  std::vector<std::string> values = option.words;
  if (!option.valueName.empty()) values.push_back(option.valueName);
  const std::string value = Joined(values, "|");
  return Joined(option.names, "|") + (value.empty() ? "" : " " + value);
}

// Required options stand bare, Optional and Once ones in brackets. All OneOf options form a single
// group in parentheses, placed where the first of them stood: required A, one-of B, optional C,
// one-of D give "A (B | D) [C]".
std::vector<std::string> OptionsOf(const CommandSyntax& syntax) {
  std::vector<std::string> words, oneOf;
  std::size_t oneOfAt = 0;
  for (const OptionSpec& option : syntax.options) {
    switch (option.presence) {
      case Presence::Required:
        words.push_back(OptionWords(option));
        break;
      case Presence::OneOf:
        if (oneOf.empty()) oneOfAt = words.size();
        oneOf.push_back(OptionWords(option));
        break;
      case Presence::Optional:
      case Presence::Once:
        words.push_back("[" + OptionWords(option) + "]");
        break;
    }
  }
  if (!oneOf.empty()) {
    // Inserted only after the loop, when the group is complete; the words before oneOfAt have not
    // moved, so the index still holds.
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(oneOfAt), "(" + Joined(oneOf, " | ") + ")");
  }
  return words;
}

// The lines, each wrapped below the first word after the command's name.
std::string Wrapped(const std::vector<std::vector<std::string>>& lines, bool first) {
  std::string text;
  for (const std::vector<std::string>& words : lines) {
    std::string line = first ? kFirstPrefix : kPrefix;
    first = false;
    // The column of the first word after the command's name, 7 + 9 + 1 + 6 + 1 = 24 for render.
    // Each line therefore needs at least two words, the program and the command.
    const std::size_t indent = line.size() + words[0].size() + 1 + words[1].size() + 1;
    std::size_t lineStart = text.size();
    text += line + words[0];
    for (std::size_t i = 1; i < words.size(); ++i) {
      // The third word is never moved down, since it would land in the same column again. A line
      // may fill exactly 80 columns, and a word too long for the room left of the indent still
      // runs past them.
      if (i >= 3 && text.size() - lineStart + 1 + words[i].size() > kColumns) {
        text += "\n";
        lineStart = text.size();
        // One blank fewer than the indent, because the word is added with a blank before it.
        text += std::string(indent - 1, ' ');
      }
      text += " " + words[i];
    }
    text += "\n";
  }
  return text;
}

}  // namespace

std::vector<std::vector<std::string>> SynopsisOf(const CommandSyntax& syntax) {
  const std::vector<std::string> start = {"tarvo-cli", syntax.name};
  if (!syntax.subcommands.empty()) {
    // Subcommands of the same operands share a line, in the order of their first.
    std::vector<std::vector<std::string>> lines;
    // Runs parallel to lines: entry i holds the operands that line i still needs. The pointers
    // refer into syntax, which outlives them.
    std::vector<const std::vector<std::string>*> operandsOfLine;
    for (const SubcommandSpec& subcommand : syntax.subcommands) {
      const auto same = std::find_if(operandsOfLine.begin(), operandsOfLine.end(),
                                     [&](const auto* operands) { return *operands == subcommand.operands; });
      if (same == operandsOfLine.end()) {
        operandsOfLine.push_back(&subcommand.operands);
        lines.push_back(start);
        lines.back().push_back(subcommand.name);
      } else {
        // Index 2 is the subcommand word, after the two of start. It grows to "a | c" but stays
        // one word, so wrapping keeps the alternatives together.
        lines[static_cast<std::size_t>(same - operandsOfLine.begin())][2] += " | " + subcommand.name;
      }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      lines[i].insert(lines[i].end(), operandsOfLine[i]->begin(), operandsOfLine[i]->end());
    }
    return lines;
  }
  std::vector<std::string> line = start;
  const std::vector<std::string> options = OptionsOf(syntax);
  const std::vector<std::string>& operands = syntax.operands.names;
  const auto append = [&line](const std::vector<std::string>& words) {
    line.insert(line.end(), words.begin(), words.end());
  };
  append(syntax.operandsFirst ? operands : options);
  append(syntax.operandsFirst ? options : operands);
  return {line};
}

std::string FullUsage() {
  std::vector<std::vector<std::string>> lines;
  for (const CommandSyntax* syntax : AllCommandSyntaxes()) {
    for (std::vector<std::string>& line : SynopsisOf(*syntax)) lines.push_back(std::move(line));
  }
  // Both options are one word because Wrapped takes the second word as the command's name.
  lines.push_back({"tarvo-cli", "--help | --version"});
  return Wrapped(lines, true) + kOptionsEnd;
}

std::string CommandUsage(const CommandSyntax& syntax) { return Wrapped(SynopsisOf(syntax), true) + kOptionsEnd; }

int RefuseArguments(const CommandSyntax& syntax, const std::string& why) {
  std::cerr << "tarvo-cli " << syntax.name << ": " << PrintableText(why) << "\n" << CommandUsage(syntax);
  return 2;
}

}  // namespace tarvo::cli
