#pragma once
// The windows of a drawing that a document's views show: the view window
// (kept in the display state, so that a container stores it), the window shown
// before it, to which the views can go back, and what the last screen pass
// recorded: its client area (also in the display state) and its clip window,
// with which the embedded item draws.
#include "core/model/DisplayState.h"
#include "core/model/DrawingWindow.h"

namespace tarvo {

class ViewWindows {
 public:
  // display must outlive the windows.
  explicit ViewWindows(DisplayState& display) : display_(display) {}
  ViewWindows(const ViewWindows&) = delete;
  ViewWindows& operator=(const ViewWindows&) = delete;

  const DrawingWindow& ViewWindow() const { return display_.viewWindow; }
  const DrawingWindow& PreviousWindow() const { return previousWindow_; }
  // previousWindow := viewWindow; viewWindow := window.
  void SetViewWindow(const DrawingWindow& window);
  // Returns the previous window and stores the view window in it; setting the
  // view window to the result swaps the two.
  DrawingWindow TakePreviousWindow();
  // A drawing just read shows its frame, and the window before is the frame
  // too: going back never shows a window of the drawing read before it.
  void StartAt(const DrawingWindow& frame);

  void NoteScreenPass(const ClientRect& clientRect, const DrawingWindow& clipWindow);
  const DrawingWindow& LastScreenClip() const { return lastScreenClip_; }

 private:
  DisplayState& display_;
  DrawingWindow previousWindow_;
  DrawingWindow lastScreenClip_;
};

}  // namespace tarvo
