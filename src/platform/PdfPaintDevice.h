#pragma once
// The paint device of a PDF document's pages: pages of one size in points,
// spoken to in units of 1 / dpi inch with y down from the upper left corner,
// as a PDF writer's device is.
#include <QSizeF>

#include "platform/EnginePaintDevice.h"
#include "platform/PdfDocument.h"
#include "platform/PdfPaintEngine.h"

namespace tarvo {

class PdfPaintDevice final : public EnginePaintDevice {
 public:
  // The first page begins at once. A printable area (points from the page's
  // upper left corner; empty for the whole page) is the device: its origin
  // at the area's upper left corner, its size the area's.
  PdfPaintDevice(PdfDocument& document, QSizeF points, int dpi, QRectF printable = {});

  // Ends the page and begins a blank one of the same size.
  void NewPage();

 private:
  PdfDocument& document_;
  QSizeF points_;
  int dpi_;
  QRectF printable_;
};

}  // namespace tarvo
