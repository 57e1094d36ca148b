#pragma once
// One tick of a drawing view's timer 1, after the document's line-order sort
// has taken its step: the crosshair goes when the cursor has left, and the
// timer stops once the sort is done and the cursor is away.
namespace tarvo {

inline constexpr int kViewTimerId = 1;

struct ViewTimerTick {
  bool hideCrosshair = false;
  bool stopTimer = false;
  friend bool operator==(const ViewTimerTick&, const ViewTimerTick&) = default;
};

// sortState is what the sort step returned (0 when it has finished).
constexpr ViewTimerTick DecideViewTimerTick(bool cursorInside, int sortState) {
  return {!cursorInside, !cursorInside && sortState == 0};
}

}  // namespace tarvo
