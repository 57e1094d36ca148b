#include "core/pages/PageTextCommands.h"

#include "core/drawprops/PropertySetApply.h"
#include "core/model/ShiftJis.h"

namespace tarvo {
namespace {

constexpr std::string_view kBestPage = "$$BestPage";
constexpr std::string_view kDrawProp = "$$DrawProp";

}  // namespace

std::optional<TextCommand> ParseTextCommand(std::string_view text) {
  TextCommand command;
  if (text.starts_with(kBestPage)) {
    command.kind = TextCommandKind::BestPage;
  } else if (text.starts_with(kDrawProp)) {
    command.kind = TextCommandKind::DrawProp;
  } else {
    return std::nullopt;
  }
  // A text without "=" names nothing.
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  command.value = TrimShiftJis(text.substr(equals + 1));
  if (command.value.empty()) return std::nullopt;
  return command;
}

void RunTextCommands(CJwDoc& doc, FavouritePageStore& pages, const PropertySetStore& propertySets, Prompts& prompts) {
  for (std::int32_t i = 0; i < doc.Drawing().Tables().texts.size(); ++i) {
    const std::optional<TextCommand> command = ParseTextCommand(doc.Drawing().TextString(i));
    if (!command) continue;
    if (command->kind == TextCommandKind::BestPage) {
      pages.LoadNamedSet(doc, command->value, prompts);
    } else if (const int slot = propertySets.FindSlotByTitle(command->value); slot >= 0) {
      ApplySlot(doc, propertySets, slot);
    }
  }
}

}  // namespace tarvo
