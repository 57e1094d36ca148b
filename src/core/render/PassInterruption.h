#pragma once
// When a screen pass stops for waiting input, and how often it looks.
#include "core/render/InterruptTest.h"

namespace tarvo {

// On the first paint after a load only a button press counts (a release or a
// double click may be left over from opening the file); later any button
// message counts. A key press counts when no button message waits.
bool InputInterrupts(InterruptTest& input, bool firstPaintDone);

// Looks at the input after the 1st, (period + 1)th, (2 period + 1)th ... drawn
// entity of one step, and stops the pass when the input interrupts it or the
// pass was abandoned. Without a test (printers, other passes) it never stops.
class PassInterruption {
 public:
  PassInterruption(InterruptTest* input, bool firstPaintDone, int period)
      : input_(input), firstPaintDone_(firstPaintDone), period_(period) {}

  // Counts one drawn entity; true when the pass must stop.
  bool CountDrawn();

 private:
  InterruptTest* input_;
  bool firstPaintDone_;
  int period_;
  int counter_ = -1;
};

}  // namespace tarvo
