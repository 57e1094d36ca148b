#include "platform/VectorSurface.h"

#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "platform/QtColour.h"

namespace tarvo {
namespace {

constexpr double kFinestShadowDpi = 300;
// A shadow of 32 million pixels (128 MB) at most: a larger page's is coarser.
constexpr double kLargestShadow = 1 << 25;
// Lines gathered into one path before it is stroked, so that no path grows
// without bound.
constexpr int kMostPendingElements = 1 << 14;

// The shadow starts as the blank paper of the page.
QImage MakeShadowImage(const QPaintDevice& device, int reduction) {
  QImage image((device.width() + reduction - 1) / reduction, (device.height() + reduction - 1) / reduction,
               QImage::Format_RGB32);
  if (image.isNull()) throw std::bad_alloc();
  image.fill(Qt::white);
  return image;
}

}  // namespace

int VectorSurface::ShadowReduction(QSize device, double dpiX, double dpiY) {
  const double forResolution = std::ceil(std::max(dpiX, dpiY) / kFinestShadowDpi);
  const double forSize = std::ceil(std::sqrt(double(device.width()) * device.height() / kLargestShadow));
  return static_cast<int>(std::max({1.0, forResolution, forSize}));
}

VectorSurface::VectorSurface(QPaintDevice& device, double dpiX, double dpiY, const TextCodec& codec)
    : PainterSurface(codec, dpiX, dpiY),
      shadowReduction_(ShadowReduction(QSize(device.width(), device.height()), dpiX, dpiY)) {
  BeginPainting(device);
  // Our PDF and SVG writers take texts as the surface shaped them.
  if (auto* engine = dynamic_cast<TextPieceEngine*>(device.paintEngine())) SendTextPiecesTo(*engine);
}

VectorSurface::~VectorSurface() {
  // A destructor that threw would end the program; a picture that could not
  // be finished for want of memory is left unfinished (Finish reports it).
  try {
    Finish();
  } catch (const std::bad_alloc&) {
  }
}

bool VectorSurface::Finish() {
  if (Painter().isActive()) {
    DrawPendingLines();
    painted_ = EndPainting();
  }
  return FinishDevice() && painted_;
}

bool VectorSurface::StartNextPage() {
  auto* paged = dynamic_cast<QPagedPaintDevice*>(Painter().device());
  return paged != nullptr && paged->newPage();
}

Surface& VectorSurface::Shadow() { return shadowCurrent_ ? static_cast<Surface&>(*shadow_) : shadowCalls_; }

RasterSurface& VectorSurface::ShadowPixels() {
  if (!shadow_) {
    shadowImage_ = MakeShadowImage(*Painter().device(), shadowReduction_);
    shadow_ = std::make_unique<RasterSurface>(shadowImage_, Codec(), DpiX(), DpiY(), 1.0 / shadowReduction_);
  }
  if (!shadowCurrent_) {
    shadowCalls_.ReplayOnto(*shadow_);
    shadowCurrent_ = true;
  }
  return *shadow_;
}

void VectorSurface::DrawPendingLines() {
  if (pendingLines_.isEmpty()) return;
  StrokePath(pendingLines_);
  pendingLines_.clear();
}

bool VectorSurface::NewPage() {
  DrawPendingLines();
  if (!StartNextPage()) return false;
  RestartBudgets();
  if (shadow_) shadow_->RestartBudgets();
  if (shadowCurrent_) {
    // The shadow has seen every call: it keeps the state, and records again.
    shadowImage_.fill(Qt::white);
    shadowCurrent_ = false;
  } else {
    shadowCalls_.DropDrawing();
  }
  shadowCalls_.KeepDrawing(true);
  return true;
}

void VectorSurface::ExpectPixelReads(bool expected) {
  if (!shadowCurrent_) shadowCalls_.KeepDrawing(expected);
}

void VectorSurface::SetMapping(const Mapping& mapping) {
  DrawPendingLines();  // the pen's width on the device follows the mapping
  PainterSurface::SetMapping(mapping);
  Shadow().SetMapping(mapping);
}

void VectorSurface::SetBkMode(BackgroundMode mode) {
  PainterSurface::SetBkMode(mode);
  Shadow().SetBkMode(mode);
}

void VectorSurface::SetBkColor(Colour colour) {
  PainterSurface::SetBkColor(colour);
  Shadow().SetBkColor(colour);
}

void VectorSurface::SetROP2(RasterOp op) {
  DrawPendingLines();
  PainterSurface::SetROP2(op);
  Shadow().SetROP2(op);
}

PenSpec VectorSurface::SelectPen(const PenSpec& pen) {
  if (pen != State().pen) DrawPendingLines();
  Shadow().SelectPen(pen);
  return PainterSurface::SelectPen(pen);
}

BrushSpec VectorSurface::SelectBrush(const BrushSpec& brush) {
  Shadow().SelectBrush(brush);
  return PainterSurface::SelectBrush(brush);
}

void VectorSurface::MoveTo(std::int32_t x, std::int32_t y) {
  PainterSurface::MoveTo(x, y);
  Shadow().MoveTo(x, y);
  dotSteps_ = 0;
}

void VectorSurface::DrawLineTo(std::int32_t x, std::int32_t y) {
  if (!DrawsPixelLines() || State().pen.style != PenStyle::Solid) DrawPendingLines();
  PainterSurface::DrawLineTo(x, y);
  Shadow().LineTo(x, y);
}

void VectorSurface::FillPolygon(std::span<const LogicalPoint> points) {
  DrawPendingLines();
  PainterSurface::FillPolygon(points);
  Shadow().FillPolygon(points);
}

void VectorSurface::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  DrawPendingLines();
  PainterSurface::Rectangle(left, top, right, bottom);
  Shadow().Rectangle(left, top, right, bottom);
}

void VectorSurface::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  DrawPendingLines();
  PainterSurface::Ellipse(left, top, right, bottom);
  Shadow().Ellipse(left, top, right, bottom);
}

void VectorSurface::Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                        std::int32_t xStart, std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) {
  DrawPendingLines();
  PainterSurface::Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
  Shadow().Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

void VectorSurface::SetPixelV(std::int32_t x, std::int32_t y, Colour colour) {
  DrawPendingLines();
  Painter().fillRect(QRectF(PixelOf(DevicePoint(x, y)), QSizeF(1, 1)), ToQColor(colour));
  Shadow().SetPixelV(x, y, colour);
}

std::optional<Colour> VectorSurface::GetPixel(std::int32_t x, std::int32_t y) { return ShadowPixels().GetPixel(x, y); }

bool VectorSurface::ExtFloodFillSurface(std::int32_t x, std::int32_t y, Colour colour) {
  RasterSurface& shadow = ShadowPixels();
  if (!shadow.ExtFloodFillSurface(x, y, colour)) return false;
  DrawPendingLines();
  std::vector<QRect> rects = shadow.LastFlood().Rects();
  for (QRect& rect : rects) {
    rect = QRect(rect.topLeft() * shadowReduction_, rect.size() * shadowReduction_);
  }
  FillRects(rects);
  return true;
}

FontId VectorSurface::CreateFont(const FontSpec& font) {
  // Both surfaces number their fonts alike, as they see the same calls.
  Shadow().CreateFont(font);
  return PainterSurface::CreateFont(font);
}

FontId VectorSurface::SelectFont(FontId font) {
  Shadow().SelectFont(font);
  return PainterSurface::SelectFont(font);
}

void VectorSurface::DeleteFont(FontId font) {
  PainterSurface::DeleteFont(font);
  Shadow().DeleteFont(font);
}

void VectorSurface::SetTextAlign(std::uint32_t align) {
  PainterSurface::SetTextAlign(align);
  Shadow().SetTextAlign(align);
}

void VectorSurface::SetTextColor(Colour colour) {
  PainterSurface::SetTextColor(colour);
  Shadow().SetTextColor(colour);
}

void VectorSurface::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  DrawPendingLines();
  PainterSurface::TextOut(x, y, text);
  Shadow().TextOut(x, y, text);
}

// The thinnest line the device draws; it has no pixels to leave out. Solid
// ones join the pending path, joined end to start where they meet.
void VectorSurface::DrawPixelLine(QPointF from, QPointF to) {
  if (State().pen.style != PenStyle::Solid) {
    // A dotted pen keeps its pattern from one line to the next, counted in
    // pixel steps as on the raster surface, until the next MoveTo.
    SetDotPhase(dotSteps_);
    StrokeLine(from, to);
    const QPoint a = PixelOf(from), b = PixelOf(to);
    dotSteps_ = (dotSteps_ + std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()))) % (2 * kDotLength);
    return;
  }
  QLineF line;
  if (!PixelCentreLine(from, to, line)) return;
  if (pendingLines_.elementCount() >= kMostPendingElements) DrawPendingLines();
  // A line of no length keeps its own subpath, as it had when stroked alone.
  const bool joins = !pendingLines_.isEmpty() && pendingLines_.currentPosition() == line.p1() && line.length() > 0;
  if (!joins) pendingLines_.moveTo(line.p1());
  pendingLines_.lineTo(line.p2());
}

}  // namespace tarvo
