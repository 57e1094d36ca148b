#pragma once
// What one pass draws from, taken when it begins: the drawing's tables
// (shared, never changed), the line order (shared: the sort never writes to an
// array a pass holds) and copies of the display properties and the layer
// states. What changes after that (a layer command, a step of the line-order
// sort, a property set, another read) leaves the pass alone.
#include <cstdint>
#include <memory>

#include "core/model/DisplayState.h"
#include "core/model/DrawingTables.h"
#include "core/model/LayerVisibility.h"
#include "core/model/UninitializedVector.h"

namespace tarvo {

struct DrawingSnapshot {
  std::shared_ptr<const DrawingTables> drawing;
  DisplayState display;
  LayerVisibility layers;
  // The drawing order of the lines; without it (no memory for the order) no
  // lines are drawn. While the order is still the file's (the sort has moved
  // nothing yet) it is not held: lines are drawn in their table's order.
  std::shared_ptr<const UninitializedVector<std::int32_t>> lineOrder;
  bool hasLineOrder = false;
  bool lineOrderIsFileOrder = false;
  // A pass has ended since the drawing was read: any button message then
  // interrupts a screen pass, not only a press.
  bool firstPaintDone = false;
};

}  // namespace tarvo
