#pragma once
// How a document tells its views and frames what changed: the document
// reports with change flags, the observers pull what they show from it.
#include <cstdint>

namespace tarvo {

enum DocumentChange : std::uint32_t {
  kChangeRedraw = 1u << 0,                // the picture must be drawn again
  kChangeEmbeddedPresentation = 1u << 1,  // copies held by an embedding program
  kChangeTitle = 1u << 2,                 // the caption (and window title) differs
  kChangeLayerStates = 1u << 3,           // layer visibility, editability or the write group and layers
  kChangePages = 1u << 4,                 // the page list or the current page
  kChangePrintSettings = 1u << 5,         // what printing reads: magnification, range, pens on paper
};

class DocumentObserver {
 public:
  virtual ~DocumentObserver() = default;
  virtual void DocumentChanged(std::uint32_t changes) = 0;
};

}  // namespace tarvo
