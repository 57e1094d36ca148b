#pragma once
// Prompts as message boxes, with the texts, buttons and icons the core gives;
// Ctrl+C in a box copies its text.
#include <QPointer>
#include <QWidget>

#include "core/platform/Prompts.h"

namespace tarvo {

class MessageBoxPrompts final : public Prompts {
 public:
  // The boxes are owned by the main window once it exists.
  void SetParentWindow(QWidget* parent) { parent_ = parent; }
  PromptAnswer Show(const std::string& text, PromptButtons buttons, PromptIcon icon,
                    const std::string& title = {}) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace tarvo
