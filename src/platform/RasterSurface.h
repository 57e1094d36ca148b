#pragma once
// A surface over a 32-bit QImage: one-pixel lines and pixels are written
// straight into the image, everything else goes through the shared painter
// code. The surface reads pixels back and flood-fills.
#include <QImage>

#include "platform/FloodRegion.h"
#include "platform/PainterSurface.h"
#include "platform/TiledPixelLines.h"

namespace tarvo {

class RasterSurface final : public PainterSurface {
 public:
  // image must outlive the surface; an image that is not Format_RGB32 or
  // Format_ARGB32 is converted to Format_RGB32 first. The image's dots per
  // metre size the metric mappings.
  RasterSurface(QImage& image, const TextCodec& codec);
  // A copy of a device of resolution dpiX x dpiY at pixelsPerDeviceUnit image
  // pixels per device unit: it receives the device's mappings unchanged.
  RasterSurface(QImage& image, const TextCodec& codec, double dpiX, double dpiY, double pixelsPerDeviceUnit);
  ~RasterSurface() override;

  // The image in a format the surface draws on: Format_RGB32 unless it is
  // that or Format_ARGB32 already.
  static QImage& PreparedImage(QImage& image);
  // The image's resolution, which sizes the metric mappings (96 when it has none).
  static double DpiXOf(const QImage& image);
  static double DpiYOf(const QImage& image);

  bool IsPrinter() const override { return printerPage_; }
  // From now on the image stands for a printed page (the print preview's):
  // what lies beyond it counts as paper, as on a printer.
  void ActAsPrinterPage() { printerPage_ = true; }
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t xStart,
           std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) override;
  void SetPixelV(std::int32_t x, std::int32_t y, Colour colour) override;
  std::optional<Colour> GetPixel(std::int32_t x, std::int32_t y) override;
  bool ExtFloodFillSurface(std::int32_t x, std::int32_t y, Colour colour) override;
  // Between these, solid one-pixel lines and pixels are held back and drawn
  // tile by tile: the same pixels, far fewer cache misses on a large image.
  void BeginLineBatch() override { batching_ = true; }
  void EndLineBatch() override;

  // The area the latest successful flood fill covered, in device pixels.
  const FloodRegion& LastFlood() const { return flood_; }

  // From now on draws only into the image's rows from top up to bottom (not
  // included), every pixel there as drawing the whole image would leave it:
  // other surfaces draw the other rows from the same calls at the same time.
  // Pixels are still read from the whole image.
  void DrawOnlyRows(int top, int bottom);
  // Draws the lines held back so far.
  void DrawHeldBack() { DrawHeldLines(); }

 protected:
  void DrawPixelLine(QPointF from, QPointF to) override;
  bool SupportsRasterOps() const override { return true; }
  // Sets the pixels; hatches are aligned to the image origin.
  void FillRects(std::span<const QRect> rects) override;
  void BeforePainting() override { DrawHeldLines(); }
  std::optional<QRect> PaintedArea() const override { return band_; }

 private:
  QRgb* PixelAt(QPoint device);
  void DrawHeldLines();
  // A solid one-pixel pen that copies: its outlines are set pixel by pixel.
  bool HasPlainPixelPen() const;

  QImage& image_;
  uchar* bits_ = nullptr;
  qsizetype bytesPerLine_ = 0;
  int width_ = 0, height_ = 0;
  QRect band_;                 // the rows drawn into
  uchar* bandBits_ = nullptr;  // their first byte
  // Step count along the current figure, so that a dotted pen keeps its
  // pattern from one LineTo to the next; MoveTo starts it again.
  std::int64_t penStyleStep_ = 0;
  bool batching_ = false;
  bool printerPage_ = false;
  TiledPixelLines held_;
  FloodRegion flood_;
};

}  // namespace tarvo
