#include "platform/X11KeyboardLocks.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace tarvo {

X11KeyboardLocks::X11KeyboardLocks(Display* display)
    : display_(display),
      caps_(XInternAtom(display, "Caps Lock", False)),
      num_(XInternAtom(display, "Num Lock", False)),
      scroll_(XInternAtom(display, "Scroll Lock", False)),
      kana_(XInternAtom(display, "Kana", False)) {}

std::optional<LockKeys> X11KeyboardLocks::Read() const {
  const auto on = [this](Atom indicator, bool& locked) {
    Bool state = False;
    if (!XkbGetNamedIndicator(display_, indicator, nullptr, &state, nullptr, nullptr)) return false;
    locked = state != False;
    return true;
  };
  LockKeys keys;
  const bool capsKnown = on(caps_, keys.caps);
  const bool numKnown = on(num_, keys.num);
  // A keyboard without the indicator (often kana) just shows it as off.
  on(scroll_, keys.scroll);
  on(kana_, keys.kana);
  if (!capsKnown && !numKnown) return std::nullopt;
  return keys;
}

}  // namespace tarvo
