#pragma once
// What a command's update rule decides for its menu item or button.

namespace tarvo {

struct CommandState {
  bool enabled = false;
  bool checked = false;
  friend bool operator==(const CommandState&, const CommandState&) = default;
};

}  // namespace tarvo
