#include "core/browser/TextFolding.h"

#include <array>

#include "core/model/ShiftJis.h"

namespace tarvo {
namespace {

struct CodeFold {
  FoldedChar code, folded;
};
struct VoicedPair {
  std::uint8_t base, mark;
  FoldedChar composed;
};

#include "core/browser/TextFoldingTable.inc"

constexpr bool IsTrailByte(std::uint8_t c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }
// Bytes that neither stand alone nor start a character.
constexpr bool IsStrayByte(std::uint8_t c) { return c == 0x80 || c == 0xA0 || c >= 0xFD; }

// Every code's folded form, so that folding a character is one look-up.
const std::array<FoldedChar, 0x10000>& FoldTable() {
  static const auto* table = [] {
    auto* t = new std::array<FoldedChar, 0x10000>;
    for (std::size_t code = 0; code < t->size(); ++code) (*t)[code] = static_cast<FoldedChar>(code);
    for (const CodeFold& fold : kCodeFolds) (*t)[fold.code] = fold.folded;
    return t;
  }();
  return *table;
}

// The full-width character a half-width katakana and its mark make, or 0.
FoldedChar Composed(std::uint8_t base, std::uint8_t mark) {
  for (const VoicedPair& pair : kVoicedPairs) {
    if (pair.base == base && pair.mark == mark) return pair.composed;
  }
  return 0;
}

}  // namespace

void AppendFolded(std::string_view shiftJis, std::vector<FoldedChar>& out) {
  const auto& table = FoldTable();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(shiftJis.data());
  const std::size_t size = shiftJis.size();
  for (std::size_t i = 0; i < size;) {
    const std::uint8_t c = bytes[i];
    if (IsShiftJisLeadByte(c)) {
      if (i + 1 < size && IsTrailByte(bytes[i + 1])) {
        out.push_back(table[(c << 8) | bytes[i + 1]]);
        i += 2;
      } else {
        // The next byte is read again on its own: it may start a character.
        out.push_back(kUnmatchableChar);
        i += 1;
      }
      continue;
    }
    if (IsStrayByte(c)) {
      out.push_back(kUnmatchableChar);
      i += 1;
      continue;
    }
    if (c >= 0xA1 && c <= 0xDF && i + 1 < size) {
      if (const FoldedChar composed = Composed(c, bytes[i + 1]); composed != 0) {
        out.push_back(composed);
        i += 2;
        continue;
      }
    }
    out.push_back(table[c]);
    i += 1;
  }
}

}  // namespace tarvo
