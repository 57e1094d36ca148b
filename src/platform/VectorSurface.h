#pragma once
// A surface over a paint device that keeps no pixels: a PDF or SVG page or a
// printer. Everything is drawn as vectors and text as text.
//
// Fills need the pixels drawn so far, which such a device cannot give back.
// So the surface keeps a shadow raster surface of the page that receives
// every call it draws itself: recorded at first (compactly), and replayed on
// the shadow (made then) when the page's first fill or GetPixel needs its
// pixels, then handed on at once until the page ends, so that a page without
// fills costs no raster work. A pass that says it reads no pixels is not
// recorded at all. A flood fill runs on the shadow, and the pixels it covered there are
// filled on the device as rectangles (one path, so no seams), hatched with
// device-aligned lines. GetPixel answers from the shadow.
// The shadow has the device's resolution up to 300 units per inch; a finer
// device, or a page too large for 32 million shadow pixels, gets a shadow
// coarser by a whole factor, so that its pixels stay whole device units and a
// printer page does not cost gigabytes.
//
// Consecutive solid one-pixel lines of one pen go to the device as one path,
// so that a PDF or SVG holds one object for them rather than one per line.
#include <QImage>
#include <QPainterPath>
#include <memory>

#include "platform/CallBuffer.h"
#include "platform/PainterSurface.h"
#include "platform/RasterSurface.h"

namespace tarvo {

class VectorSurface : public PainterSurface {
 public:
  // device must outlive the surface; painting starts on it at once. Its
  // width and height (device units) size the shadow; dpiX and dpiY are its
  // resolution.
  VectorSurface(QPaintDevice& device, double dpiX, double dpiY, const TextCodec& codec);
  ~VectorSurface() override;

  bool IsPrinter() const override { return true; }
  // Device units a pixel of the shadow of a device that size covers: its
  // resolution up to 300 units an inch, and a large page's shadow coarser
  // still, so that no shadow takes more than 32 million pixels.
  static int ShadowReduction(QSize device, double dpiX, double dpiY);

  // Ends painting on the device, which completes a PDF or SVG document;
  // false when the device reported a failure. The subclass calls it before
  // its device goes; once painting has ended it only tells the outcome again.
  bool Finish();
  // Ends the page of a paged device (a PDF document, a printer) and starts a
  // blank one; false on a device without pages.
  bool NewPage();

  void SetMapping(const Mapping& mapping) override;
  void SetBkMode(BackgroundMode mode) override;
  void SetBkColor(Colour colour) override;
  void SetROP2(RasterOp op) override;
  PenSpec SelectPen(const PenSpec& pen) override;
  BrushSpec SelectBrush(const BrushSpec& brush) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void FillPolygon(std::span<const LogicalPoint> points) override;
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t xStart,
           std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) override;
  void SetPixelV(std::int32_t x, std::int32_t y, Colour colour) override;
  std::optional<Colour> GetPixel(std::int32_t x, std::int32_t y) override;
  bool ExtFloodFillSurface(std::int32_t x, std::int32_t y, Colour colour) override;
  FontId CreateFont(const FontSpec& font) override;
  FontId SelectFont(FontId font) override;
  void DeleteFont(FontId font) override;
  void SetTextAlign(std::uint32_t align) override;
  void SetTextColor(Colour colour) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
  // When no read is expected, what follows is not recorded for the shadow;
  // a new page records again.
  void ExpectPixelReads(bool expected) override;

 protected:
  // Starts the device's next page; by default that of a paged Qt device.
  virtual bool StartNextPage();
  // Completes the document once painting has ended; false on a failure.
  virtual bool FinishDevice() { return true; }
  void DrawLineTo(std::int32_t x, std::int32_t y) override;
  void DrawPixelLine(QPointF from, QPointF to) override;
  // Raster operations need the pixels under the pen; the device draws in copy mode.
  bool SupportsRasterOps() const override { return false; }

 private:
  // Where the shadow's calls go now: the recording, or the shadow itself.
  Surface& Shadow();
  // Brings the shadow up to date with the page, to read its pixels.
  RasterSurface& ShadowPixels();
  // Strokes the lines gathered into one path so far.
  void DrawPendingLines();

  int shadowReduction_;  // device units per shadow pixel
  // Made when a page first needs its pixels.
  QImage shadowImage_;
  std::unique_ptr<RasterSurface> shadow_;
  CallBuffer shadowCalls_;
  bool shadowCurrent_ = false;
  QPainterPath pendingLines_;
  bool painted_ = true;  // painting ended without a failure
  int dotSteps_ = 0;     // the dotted pen's place in its pattern
};

}  // namespace tarvo
