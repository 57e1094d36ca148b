#include "core/browser/SearchQuery.h"

#include <algorithm>

namespace tarvo {
namespace {

// The words of typed, apart by ASCII white space and the ideographic space (U+3000).
std::vector<std::string> TypedWords(std::string_view typed) {
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  for (std::size_t i = 0; i < typed.size();) {
    if (typed.compare(i, 3, "\xE3\x80\x80") == 0) {
      flush();
      i += 3;
    } else if (typed[i] == ' ' || (typed[i] >= '\t' && typed[i] <= '\r')) {
      flush();
      i += 1;
    } else {
      word += typed[i++];
    }
  }
  flush();
  return words;
}

bool Contains(const std::vector<FoldedChar>& text, const std::vector<FoldedChar>& word) {
  return std::search(text.begin(), text.end(), word.begin(), word.end()) != text.end();
}

// Folds text into a buffer of the calling thread, reused from text to text.
const std::vector<FoldedChar>& Folded(std::string_view shiftJis) {
  thread_local std::vector<FoldedChar> buffer;
  buffer.clear();
  AppendFolded(shiftJis, buffer);
  return buffer;
}

}  // namespace

SearchQuery SearchQuery::FromTyped(std::string_view typed, const TextCodec& codec) {
  std::vector<std::string> encoded;
  bool impossible = false;
  for (const std::string& word : TypedWords(typed)) {
    std::string shiftJis = codec.FromUtf8(word);
    // The codec writes '?' for what it cannot encode; only a word that comes
    // back unchanged was wholly encoded.
    if (codec.ToUtf8(shiftJis) != word) impossible = true;
    encoded.push_back(std::move(shiftJis));
  }
  SearchQuery query = FromShiftJisWords(encoded);
  query.impossible_ = impossible;
  return query;
}

SearchQuery SearchQuery::FromShiftJisWords(const std::vector<std::string>& words) {
  SearchQuery query;
  for (const std::string& word : words) {
    std::vector<FoldedChar> folded;
    AppendFolded(word, folded);
    // A word with a byte that is not Shift-JIS can match nothing.
    if (std::find(folded.begin(), folded.end(), kUnmatchableChar) != folded.end()) query.impossible_ = true;
    if (!folded.empty() && std::find(query.words_.begin(), query.words_.end(), folded) == query.words_.end()) {
      query.words_.push_back(std::move(folded));
    }
  }
  return query;
}

std::optional<DrawingMatch> SearchQuery::Match(const DrawingTexts& drawing) const {
  if (impossible_ || words_.empty()) return std::nullopt;
  DrawingMatch match;
  std::vector<bool> found(words_.size(), false);
  // Notes which words text holds; true when it holds any.
  const auto look = [&](std::string_view shiftJis) {
    if (shiftJis.empty()) return false;
    const std::vector<FoldedChar>& text = Folded(shiftJis);
    bool any = false;
    for (std::size_t w = 0; w < words_.size(); ++w) {
      if (Contains(text, words_[w])) found[w] = any = true;
    }
    return any;
  };
  match.title = look(drawing.title);
  for (std::size_t g = 0; g < drawing.groupNames.size(); ++g) {
    if (look(drawing.groupNames[g])) match.groups.push_back(static_cast<int>(g));
  }
  for (std::size_t l = 0; l < drawing.layerNames.size(); ++l) {
    if (look(drawing.layerNames[l])) match.layers.push_back(static_cast<int>(l));
  }
  for (std::size_t t = 0; t < drawing.texts.size(); ++t) {
    if (look(drawing.texts[t].string)) match.texts.push_back(static_cast<int>(t));
  }
  if (std::find(found.begin(), found.end(), false) != found.end()) return std::nullopt;
  return match;
}

}  // namespace tarvo
