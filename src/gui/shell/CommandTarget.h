#pragma once
// What a drawing window offers the main frame's command routing: a command
// the frame does not handle itself goes to the active window's target (its
// sub-window or the widget inside), and its menu item and button follow the
// target's update rule. A command no one handles is disabled.
#include <optional>

#include "core/document/CJwDoc.h"

namespace tarvo {

class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  // Nothing when the target does not handle the command.
  virtual std::optional<CommandState> UpdateCommand(int commandId) = 0;
  virtual void RunCommand(int commandId) = 0;
};

}  // namespace tarvo
