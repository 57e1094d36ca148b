#pragma once
// The texts of the main frame's commands: menu text, and the prompt string
// whose part before the line break is the status-bar prompt and whose part
// after it is the tool tip.
#include <string>
#include <string_view>

namespace tarvo {

struct CommandText {
  int id = 0;
  std::string menuText;  // UTF-8, with the "&" mnemonic
  std::string prompt;    // "status prompt\ntool tip"; may be empty
  std::string shortcut;  // a key sequence such as "Ctrl+O", or empty
};

// Null when the id has no entry.
const CommandText* FindCommandText(int id);

std::string StatusPromptOf(std::string_view prompt);
// Empty when the prompt has no line break.
std::string ToolTipOf(std::string_view prompt);

}  // namespace tarvo
