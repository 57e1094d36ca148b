#pragma once
// What the user looks for: the words typed, each to be found in the title,
// a group or layer name or a text of a drawing, all of them somewhere in it.
// Words are apart by spaces (single-byte or ideographic); each is compared
// in its folded form (TextFolding), so width and letter case do not count.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/browser/TextFolding.h"
#include "core/document/DrawingTextReader.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

// Where the words were found in one drawing.
struct DrawingMatch {
  bool title = false;
  std::vector<int> groups;  // group numbers whose names hold a word
  std::vector<int> layers;  // LayerAddresses whose names hold a word
  std::vector<int> texts;   // indexes of the text records that hold a word, in order
};

class SearchQuery {
 public:
  SearchQuery() = default;
  // The words of typed (UTF-8), in code page 932 through codec. A word with a
  // character the code page cannot hold can be in no drawing: the query then
  // matches nothing.
  static SearchQuery FromTyped(std::string_view typed, const TextCodec& codec);
  // Words given as Shift-JIS bytes.
  static SearchQuery FromShiftJisWords(const std::vector<std::string>& words);

  // No words: nothing to look for.
  bool Empty() const { return words_.empty() && !impossible_; }
  // Where the drawing holds the words, when it holds every one of them.
  std::optional<DrawingMatch> Match(const DrawingTexts& drawing) const;

 private:
  std::vector<std::vector<FoldedChar>> words_;
  bool impossible_ = false;
};

}  // namespace tarvo
