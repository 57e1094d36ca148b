/*
 * Looks up the limit of a text argument by interface, member and position, and measures the text
 * against it. CheckTextArgument gets the limit from TextLimitOf, which searches one constant
 * table; an argument without an entry there passes at any length.
 */
#include "core/automation/ArgumentLimits.h"

#include <algorithm>
#include <string>

#include "core/automation/AutomationNames.h"
#include "core/drawprops/PropertySetStore.h"

namespace tarvo {
namespace {

using namespace automation;

constexpr TextLimit kPath{kLongestPath, false, "a path"};
constexpr TextLimit kSetTitle{kLongestSetTitle, true, "a draw property set's title"};
constexpr TextLimit kTypeName{kLongestTypeName, false, "a document type's name"};
constexpr TextLimit kDialogTitle{kLongestDialogTitle, true, "the folder picker's title"};

struct LimitedArgument {
  std::string_view interfaceName;
  std::string_view member;
  std::size_t index;
  // Refers to one of the constants above, which last as long as the program, so TextLimitOf can
  // hand out its address.
  const TextLimit& limit;
};

constexpr LimitedArgument kLimited[] = {
    {kBrowserInterface, "ViewFile", 0, kPath},
    {kBrowserInterface, "AddWindow", 0, kTypeName},
    {kBrowserInterface, "FolderBrowse", 0, kDialogTitle},
    {kBrowserInterface, "FolderBrowse", 1, kPath},
    {kDocumentInterface, "DrawProperty", 0, kSetTitle},
};

// The characters of UTF-8 text: every byte that starts one. Bytes that are
// no UTF-8 count one each, as they would be shown.
std::size_t CharacterCount(std::string_view utf8) {
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are skipped: E3 81 82
  // counts as one.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

const TextLimit* TextLimitOf(std::string_view interfaceName, std::string_view member, std::size_t index) {
  for (const LimitedArgument& argument : kLimited) {
    if (argument.interfaceName == interfaceName && argument.member == member && argument.index == index) {
      return &argument.limit;
    }
  }
  return nullptr;
}

std::optional<AutomationError> CheckTextArgument(std::string_view interfaceName, std::string_view member,
                                                 std::size_t index, std::string_view utf8) {
  const TextLimit* limit = TextLimitOf(interfaceName, member, index);
  if (limit == nullptr) return std::nullopt;
  // A text of more bytes than the limit has no more characters than bytes:
  // counted only when it could be too long.
  if (utf8.size() <= limit->longest) return std::nullopt;
  // A dialog title of 100 three-byte characters has 300 bytes, more than 255, but counts as 100
  // and passes. A path is measured in bytes, so 4096 of them are refused.
  const std::size_t length = limit->characters ? CharacterCount(utf8) : utf8.size();
  if (length <= limit->longest) return std::nullopt;
  const char* unit = limit->characters ? " characters" : " bytes";
  return AutomationError{kLimitsExceeded, std::string(interfaceName) + "." + std::string(member) + ": the text is " +
                                              std::to_string(length) + unit + " long; " + std::string(limit->what) +
                                              " has at most " + std::to_string(limit->longest) + unit};
}

}  // namespace tarvo
