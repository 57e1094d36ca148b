#pragma once
// The embedded item of a drawing document: its size in 0.01 mm and the
// drawing of the view window at the output magnification onto a metafile-like
// surface (the picture an embedding program or the clipboard receives).
#include <cstdint>
#include <optional>

#include "core/views/DevicePoints.h"

namespace tarvo {

class CJwDoc;

struct ItemExtent {
  std::int32_t cx = 0, cy = 0;  // 0.01 mm
  friend bool operator==(const ItemExtent&, const ItemExtent&) = default;
};

// width = trunc(k x view width), height = trunc(k x view height), with
// k = tenthMmPerUnit x OutZoom x 10.
ItemExtent ContentExtent(const DrawingWindow& view, double tenthMmPerUnit, double outZoom);

struct ItemMapping {
  double scale = 0;  // 0.1 mm per drawing unit
  Mapping surface;   // anisotropic, y up, window extent (cx / 10, -cy / 10)
};

// The mapping of the item drawing; nothing for a window without area.
std::optional<ItemMapping> ComputeItemMapping(const DrawingWindow& view, ItemExtent extent);

// Draws the document's view window onto surface in metafile mode, with no
// interruption. The surface's viewport is left to the caller (the device it
// stands for decides it); the window is set here. Returns the drawing's size;
// an unloaded document draws nothing and reports an empty size.
ItemExtent DrawEmbeddedItem(CJwDoc& document, Surface& surface);

}  // namespace tarvo
