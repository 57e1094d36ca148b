#pragma once
// The state of the keyboard's lock keys, for the status bar's panes.
#include <optional>

namespace tarvo {

struct LockKeys {
  bool kana = false;
  bool caps = false;
  bool num = false;
  bool scroll = false;
  friend bool operator==(const LockKeys&, const LockKeys&) = default;
};

class KeyboardLocks {
 public:
  virtual ~KeyboardLocks() = default;
  // The keys' state now; nothing when the display does not tell it.
  virtual std::optional<LockKeys> Read() const = 0;
};

}  // namespace tarvo
