#include "platform/RasterSurface.h"

#include <cmath>

#include "platform/HatchPattern.h"
#include "platform/PixelEllipse.h"
#include "platform/PixelLineWalker.h"
#include "platform/QtColour.h"
#include "platform/SegmentClip.h"

namespace tarvo {
namespace {

constexpr double kInchesPerMetre = 0.0254;
constexpr QRgb kOpaque = 0xFF000000;
constexpr QRgb kRgbMask = 0x00FFFFFF;
// The walker works exactly on coordinates up to 2^29; longer lines are cut
// to a little beyond the image first.
constexpr double kWalkerLimit = 1 << 28;
// Filled ellipses up to this many pixels across (points, small discs) are
// set row by row; their pixels are those of the painter's fill. Larger ones
// go to the painter, whose flattened curve leaves out a few pixels more.
constexpr int kLargestSpanFill = 8;

// Writes rgb into pixel under the raster operation.
inline void Plot(QRgb& pixel, QRgb rgb, bool notXor) { pixel = notXor ? (~(pixel ^ rgb) & kRgbMask) | kOpaque : rgb; }

double DpiOf(int dotsPerMetre) { return dotsPerMetre > 0 ? dotsPerMetre * kInchesPerMetre : 96.0; }

}  // namespace

QImage& RasterSurface::PreparedImage(QImage& image) {
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32) {
    image = image.convertToFormat(QImage::Format_RGB32);
  }
  return image;
}

double RasterSurface::DpiXOf(const QImage& image) { return DpiOf(image.dotsPerMeterX()); }
double RasterSurface::DpiYOf(const QImage& image) { return DpiOf(image.dotsPerMeterY()); }

RasterSurface::RasterSurface(QImage& image, const TextCodec& codec)
    : RasterSurface(image, codec, DpiXOf(image), DpiYOf(image), 1) {}

RasterSurface::RasterSurface(QImage& image, const TextCodec& codec, double dpiX, double dpiY,
                             double pixelsPerDeviceUnit)
    : PainterSurface(codec, dpiX, dpiY, pixelsPerDeviceUnit), image_(PreparedImage(image)) {
  BeginPainting(image_);
  // The painter has detached the image by now, so these stay valid while it paints.
  bits_ = image_.bits();
  bytesPerLine_ = image_.bytesPerLine();
  width_ = image_.width();
  height_ = image_.height();
  DrawOnlyRows(0, height_);
}

void RasterSurface::DrawOnlyRows(int top, int bottom) {
  DrawHeldLines();
  band_ = QRect(0, top, width_, bottom - top) & image_.rect();
  bandBits_ = bits_ + band_.top() * bytesPerLine_;
  ClipPainting(band_);
}

RasterSurface::~RasterSurface() {
  DrawHeldLines();
  EndPainting();
}

// The held lines are in the band's rows, from its top.
void RasterSurface::DrawHeldLines() { held_.DrawInto(bandBits_, bytesPerLine_, width_, band_.height()); }

void RasterSurface::EndLineBatch() {
  DrawHeldLines();
  batching_ = false;
}

QRgb* RasterSurface::PixelAt(QPoint p) {
  if (p.x() < 0 || p.y() < 0 || p.x() >= width_ || p.y() >= height_) return nullptr;
  return reinterpret_cast<QRgb*>(bits_ + p.y() * bytesPerLine_) + p.x();
}

void RasterSurface::MoveTo(std::int32_t x, std::int32_t y) {
  PainterSurface::MoveTo(x, y);
  penStyleStep_ = 0;
}

void RasterSurface::DrawPixelLine(QPointF from, QPointF to) {
  QPoint a = PixelOf(from);
  QPoint b = PixelOf(to);
  // Only an end whose pixel lies this far can lie beyond the walker's limit.
  constexpr int kFarPixel = static_cast<int>(kWalkerLimit);
  const auto farPixel = [](int v) { return v >= kFarPixel || v <= -kFarPixel; };
  if (farPixel(a.x()) || farPixel(a.y()) || farPixel(b.x()) || farPixel(b.y())) {
    const auto far = [](double v) { return v > kWalkerLimit || v < -kWalkerLimit; };
    if (far(from.x()) || far(from.y()) || far(to.x()) || far(to.y())) {
      // Both ends of the cut line lie outside the image, so the left-out last
      // pixel is never one of its own.
      QLineF line(from, to);
      if (!ClipSegment(line, DeviceBounds(2))) return;
      a = PixelOf(line.p1());
      b = PixelOf(line.p2());
    }
  }
  const QRgb penRgb = ToQRgb(State().pen.colour) | kOpaque;
  const bool dotted = State().pen.style == PenStyle::Dot;
  const bool notXor = State().rop == RasterOp::NotXorPen;
  // The band's rows are walked as an image of their own: moving a line by
  // whole pixels changes none of its pixels.
  uchar* const bits = bandBits_;
  const qsizetype bytesPerLine = bytesPerLine_;
  const int width = width_;
  const int height = band_.height();
  const int ay = a.y() - band_.top(), by = b.y() - band_.top();
  if (!dotted && !notXor && batching_) {
    held_.Add(a.x(), ay, b.x(), by, penRgb);
    if (held_.Full()) DrawHeldLines();
    return;
  }
  DrawHeldLines();
  if (!dotted && !notXor) {
    // The common case: a solid pen that copies.
    WalkPixelLine(a.x(), ay, b.x(), by, width, height,
                  [=](int x, int y, std::int64_t) { reinterpret_cast<QRgb*>(bits + y * bytesPerLine)[x] = penRgb; });
    return;
  }
  const bool opaqueGaps = dotted && State().bkMode == BackgroundMode::Opaque;
  const QRgb gapRgb = ToQRgb(State().bkColour) | kOpaque;
  const std::int64_t phase = penStyleStep_;
  constexpr int kDotPeriod = 2 * kDotLength;
  const std::int64_t steps = WalkPixelLine(a.x(), ay, b.x(), by, width, height, [=](int x, int y, std::int64_t step) {
    QRgb rgb = penRgb;
    if (dotted && (phase + step) % kDotPeriod >= kDotLength) {
      if (!opaqueGaps) return;
      rgb = gapRgb;
    }
    Plot(reinterpret_cast<QRgb*>(bits + y * bytesPerLine)[x], rgb, notXor);
  });
  penStyleStep_ = (phase + steps) % kDotPeriod;
}

bool RasterSurface::HasPlainPixelPen() const {
  return State().pen.style == PenStyle::Solid && HasPixelPen() && State().rop == RasterOp::CopyPen;
}

void RasterSurface::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  DrawHeldLines();
  const QRect box = PixelBox(left, top, right, bottom);
  const bool noPen = State().pen.style == PenStyle::Null;
  const BrushSpec::Kind fill = State().brush.kind;
  // A disc far larger than the image is set row by row too: the painter
  // cannot take it whole.
  const bool spanFill = fill == BrushSpec::Kind::Solid && State().rop == RasterOp::CopyPen &&
                        (std::max(box.width(), box.height()) <= kLargestSpanFill || !WithinPainterReach(box));
  if (box.isEmpty() || !(noPen || HasPlainPixelPen()) || !(fill == BrushSpec::Kind::Hollow || spanFill)) {
    PainterSurface::Ellipse(left, top, right, bottom);
    return;
  }
  const QRect clip = band_;
  if (spanFill && MayFill()) {
    SpendFill(EllipseFillArea(box));
    const QRgb brushRgb = ToQRgb(State().brush.colour) | kOpaque;
    FillPixelEllipse(EllipseFillArea(box), clip, [&](int y, int x0, int x1) {
      QRgb* row = reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_);
      std::fill(row + x0, row + x1 + 1, brushRgb);
    });
  }
  if (noPen) return;
  const QRgb penRgb = ToQRgb(State().pen.colour) | kOpaque;
  WalkPixelEllipse(box, clip, [&](int x, int y) { reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_)[x] = penRgb; });
}

void RasterSurface::Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                        std::int32_t xStart, std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) {
  DrawHeldLines();
  const QRect box = PixelBox(left, top, right, bottom);
  if (box.isEmpty() || !HasPlainPixelPen() || box.width() == 1 || box.height() == 1) {
    PainterSurface::Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
    return;
  }
  const ArcRays rays = ArcRaysOf(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
  const QPointF from = rays.counterClockwise ? rays.start : rays.end;
  const QPointF to = rays.counterClockwise ? rays.end : rays.start;
  const PixelEllipseAxes drawn(box);
  const QRgb penRgb = ToQRgb(State().pen.colour) | kOpaque;
  WalkPixelEllipse(box, band_, [&](int x, int y) {
    if (InCounterClockwiseSweep(from, to, drawn.ParametricDirection(x, y))) {
      reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_)[x] = penRgb;
    }
  });
}

// Pixels ignore the raster operation, as in GDI.
void RasterSurface::SetPixelV(std::int32_t x, std::int32_t y, Colour colour) {
  if (batching_) {
    // One pixel is the line from it to its right neighbour, that one left out.
    const QPoint p = PixelOf(DevicePoint(x, y));
    held_.Add(p.x(), p.y() - band_.top(), p.x() + 1, p.y() - band_.top(), ToQRgb(colour) | kOpaque);
    if (held_.Full()) DrawHeldLines();
    return;
  }
  const QPoint p = PixelOf(DevicePoint(x, y));
  if (QRgb* pixel = PixelAt(p); pixel != nullptr && band_.contains(p)) *pixel = ToQRgb(colour) | kOpaque;
}

std::optional<Colour> RasterSurface::GetPixel(std::int32_t x, std::int32_t y) {
  DrawHeldLines();
  if (const QRgb* pixel = PixelAt(PixelOf(DevicePoint(x, y)))) return FromQRgb(*pixel);
  return std::nullopt;
}

bool RasterSurface::ExtFloodFillSurface(std::int32_t x, std::int32_t y, Colour colour) {
  DrawHeldLines();
  if (!MayFill()) return false;
  const QPoint seed = PixelOf(DevicePoint(x, y));
  if (!flood_.Find(image_, seed.x(), seed.y(), ToQRgb(colour))) return false;
  for (const PixelRun& run : flood_.Runs()) SpendFill(QRectF(run.left, run.y, run.right - run.left, 1));
  FillRects(flood_.Rects());
  return true;
}

void RasterSurface::FillRects(std::span<const QRect> rects) {
  DrawHeldLines();
  const BrushSpec& brush = State().brush;
  if (brush.kind == BrushSpec::Kind::Hollow) return;
  const QRgb brushRgb = ToQRgb(brush.colour) | kOpaque;
  const bool hatched = brush.kind == BrushSpec::Kind::Hatched;
  const unsigned families = HatchFamilies(brush.hatch);
  const bool opaqueGaps = State().bkMode == BackgroundMode::Opaque;
  const QRgb gapRgb = ToQRgb(State().bkColour) | kOpaque;
  const bool notXor = State().rop == RasterOp::NotXorPen;
  const QRect imageRect = band_;
  for (const QRect& wanted : rects) {
    const QRect rect = wanted & imageRect;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_);
      for (int x = rect.left(); x <= rect.right(); ++x) {
        if (!hatched || HatchCoversPixel(families, x, y)) {
          Plot(row[x], brushRgb, notXor);
        } else if (opaqueGaps) {
          Plot(row[x], gapRgb, notXor);
        }
      }
    }
  }
}

}  // namespace tarvo
