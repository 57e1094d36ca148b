#pragma once
// The lock keys as the X server's keyboard extension shows them on its named
// indicators ("Caps Lock", "Num Lock", "Scroll Lock", "Kana").
#include <memory>

#include "core/platform/KeyboardLocks.h"

typedef struct _XDisplay Display;

namespace tarvo {

class X11KeyboardLocks final : public KeyboardLocks {
 public:
  // display stays the caller's and must outlive this.
  explicit X11KeyboardLocks(Display* display);
  std::optional<LockKeys> Read() const override;

 private:
  Display* display_;
  unsigned long caps_, num_, scroll_, kana_;  // the indicators' atoms
};

// The lock keys of the display the application runs on, when it is an X
// display (the xcb platform); null on any other (ApplicationKeyboardLocks.cpp,
// apart from the X headers, whose macros Qt's headers cannot stand).
std::unique_ptr<KeyboardLocks> ApplicationKeyboardLocks();

}  // namespace tarvo
