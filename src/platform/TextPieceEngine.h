#pragma once
// A paint engine of ours that takes laid-out texts straight from the surface,
// without the painter shaping them again: the PDF writer places the glyphs
// already shaped, the SVG writer writes the text.
#include <QColor>

#include "platform/SurfaceFont.h"
#include "platform/SurfaceText.h"

namespace tarvo {

class TextPieceEngine {
 public:
  // Draws a piece whose glyphs are all the font's own face's, in colour;
  // false when the engine cannot (the painter then draws it).
  virtual bool DrawTextPiece(const SurfaceFont& font, const TextPiece& piece, const QColor& colour) = 0;

 protected:
  ~TextPieceEngine() = default;
};

}  // namespace tarvo
