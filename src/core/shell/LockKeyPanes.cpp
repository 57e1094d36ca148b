#include "core/shell/LockKeyPanes.h"

#include "core/shell/ShellTexts.h"

namespace tarvo {

std::array<std::string, 4> LockKeyPaneTexts(const std::optional<LockKeys>& keys) {
  if (!keys) return {};
  const auto text = [](bool locked, const char* shown) { return locked ? std::string(shown) : std::string(); };
  return {text(keys->kana, shelltexts::kKanaPaneText), text(keys->caps, shelltexts::kCapsPaneText),
          text(keys->num, shelltexts::kNumPaneText), text(keys->scroll, shelltexts::kScrollPaneText)};
}

}  // namespace tarvo
