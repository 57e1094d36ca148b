#include "core/model/ViewWindows.h"

namespace tarvo {

void ViewWindows::SetViewWindow(const DrawingWindow& window) {
  previousWindow_ = display_.viewWindow;
  display_.viewWindow = window;
}

DrawingWindow ViewWindows::TakePreviousWindow() {
  const DrawingWindow previous = previousWindow_;
  previousWindow_ = display_.viewWindow;
  return previous;
}

void ViewWindows::StartAt(const DrawingWindow& frame) {
  display_.viewWindow = frame;
  previousWindow_ = frame;
}

void ViewWindows::NoteScreenPass(const ClientRect& clientRect, const DrawingWindow& clipWindow) {
  display_.clientRect = clientRect;
  lastScreenClip_ = clipWindow;
}

}  // namespace tarvo
