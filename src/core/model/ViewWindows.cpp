#include "core/model/ViewWindows.h"

#include <utility>

namespace tarvo {

void ViewWindows::Show(const DrawingWindow& window) {
  previous_ = display_.viewWindow;
  display_.viewWindow = window;
}

void ViewWindows::ShowPrevious() { std::swap(previous_, display_.viewWindow); }

void ViewWindows::NoteScreenPass(const ClientRect& clientRect, const DrawingWindow& clipWindow) {
  display_.clientRect = clientRect;
  lastScreenClip_ = clipWindow;
}

}  // namespace tarvo
