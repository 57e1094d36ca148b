#pragma once
// Message boxes and questions: the core states the text, buttons and icon and
// gets the answer back. The desktop shows a dialog; tests script the answers.
#include <string>

namespace tarvo {

// SaveDiscardCancel: "保存", "破棄" and "キャンセル", asked before unsaved changes would be lost.
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, SaveDiscardCancel };
enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptAnswer { Ok, Cancel, Yes, No, Save, Discard };

class Prompts {
 public:
  virtual ~Prompts() = default;
  // text and title are UTF-8; an empty title means the application's name.
  virtual PromptAnswer Show(const std::string& text, PromptButtons buttons, PromptIcon icon,
                            const std::string& title = {}) = 0;
};

}  // namespace tarvo
