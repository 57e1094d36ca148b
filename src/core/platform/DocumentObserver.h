#pragma once
// How a document tells its views what changed; the views turn the flags into
// repaints and the frame into title and bar updates.
#include <cstdint>

namespace tarvo {

enum DocumentChange : std::uint32_t {
  kChangeRedraw = 1u << 0,                // the picture must be drawn again
  kChangeEmbeddedPresentation = 1u << 1,  // copies held by an embedding program
  kChangeTitle = 1u << 2,
};

class DocumentObserver {
 public:
  virtual ~DocumentObserver() = default;
  virtual void DocumentChanged(std::uint32_t changes) = 0;
};

}  // namespace tarvo
