#pragma once
// The text commands a drawing may hold, acted on after it is read: a text
// beginning "$$BestPage" loads the favourite page set it names, one beginning
// "$$DrawProp" applies the draw property set of that title. The value is what
// follows the first "=", without white space around it. Texts are taken in
// entity order, so the last of several wins; they stay ordinary texts.
#include <optional>
#include <string>
#include <string_view>

#include "core/document/CJwDoc.h"
#include "core/drawprops/PropertySetStore.h"
#include "core/pages/FavouritePageStore.h"

namespace tarvo {

enum class TextCommandKind { BestPage, DrawProp };

struct TextCommand {
  TextCommandKind kind = TextCommandKind::BestPage;
  std::string value;  // Shift-JIS
  friend bool operator==(const TextCommand&, const TextCommand&) = default;
};

// The command a drawing text holds, if any.
std::optional<TextCommand> ParseTextCommand(std::string_view text);

void RunTextCommands(CJwDoc& doc, FavouritePageStore& pages, const PropertySetStore& propertySets, Prompts& prompts);

}  // namespace tarvo
