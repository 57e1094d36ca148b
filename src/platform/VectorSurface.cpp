#include "platform/VectorSurface.h"

#include <QPagedPaintDevice>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/QtColour.h"

namespace tarvo {
namespace {

constexpr double kFinestShadowDpi = 300;

int ShadowReduction(double dpiX, double dpiY) {
  return std::max(1, static_cast<int>(std::ceil(std::max(dpiX, dpiY) / kFinestShadowDpi)));
}

// The shadow starts as the blank paper of the page.
QImage MakeShadowImage(const QPaintDevice& device, int reduction) {
  QImage image((device.width() + reduction - 1) / reduction, (device.height() + reduction - 1) / reduction,
               QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace

VectorSurface::VectorSurface(QPaintDevice& device, double dpiX, double dpiY, const TextCodec& codec)
    : PainterSurface(codec, dpiX, dpiY),
      shadowReduction_(ShadowReduction(dpiX, dpiY)),
      shadowImage_(MakeShadowImage(device, shadowReduction_)),
      shadow_(shadowImage_, codec, dpiX, dpiY, 1.0 / shadowReduction_) {
  BeginPainting(device);
}

VectorSurface::~VectorSurface() { Finish(); }

void VectorSurface::Finish() { EndPainting(); }

bool VectorSurface::NewPage() {
  auto* paged = dynamic_cast<QPagedPaintDevice*>(Painter().device());
  if (!paged || !paged->newPage()) return false;
  shadowImage_.fill(Qt::white);
  return true;
}

void VectorSurface::SetMapping(const Mapping& mapping) {
  PainterSurface::SetMapping(mapping);
  shadow_.SetMapping(mapping);
}

void VectorSurface::SetBkMode(BackgroundMode mode) {
  PainterSurface::SetBkMode(mode);
  shadow_.SetBkMode(mode);
}

void VectorSurface::SetBkColor(Colour colour) {
  PainterSurface::SetBkColor(colour);
  shadow_.SetBkColor(colour);
}

void VectorSurface::SetROP2(RasterOp op) {
  PainterSurface::SetROP2(op);
  shadow_.SetROP2(op);
}

PenSpec VectorSurface::SelectPen(const PenSpec& pen) {
  shadow_.SelectPen(pen);
  return PainterSurface::SelectPen(pen);
}

BrushSpec VectorSurface::SelectBrush(const BrushSpec& brush) {
  shadow_.SelectBrush(brush);
  return PainterSurface::SelectBrush(brush);
}

void VectorSurface::MoveTo(std::int32_t x, std::int32_t y) {
  PainterSurface::MoveTo(x, y);
  shadow_.MoveTo(x, y);
}

void VectorSurface::LineTo(std::int32_t x, std::int32_t y) {
  PainterSurface::LineTo(x, y);
  shadow_.LineTo(x, y);
}

void VectorSurface::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  PainterSurface::Rectangle(left, top, right, bottom);
  shadow_.Rectangle(left, top, right, bottom);
}

void VectorSurface::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  PainterSurface::Ellipse(left, top, right, bottom);
  shadow_.Ellipse(left, top, right, bottom);
}

void VectorSurface::Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                        std::int32_t xStart, std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) {
  PainterSurface::Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
  shadow_.Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

void VectorSurface::SetPixelV(std::int32_t x, std::int32_t y, Colour colour) {
  Painter().fillRect(QRectF(PixelOf(DevicePoint(x, y)), QSizeF(1, 1)), ToQColor(colour));
  shadow_.SetPixelV(x, y, colour);
}

Colour VectorSurface::SetPixel(std::int32_t x, std::int32_t y, Colour colour) {
  SetPixelV(x, y, colour);
  return colour;
}

std::optional<Colour> VectorSurface::GetPixel(std::int32_t x, std::int32_t y) { return shadow_.GetPixel(x, y); }

bool VectorSurface::ExtFloodFillSurface(std::int32_t x, std::int32_t y, Colour colour) {
  if (!shadow_.ExtFloodFillSurface(x, y, colour)) return false;
  std::vector<QRect> rects = shadow_.LastFlood().Rects();
  for (QRect& rect : rects) {
    rect = QRect(rect.topLeft() * shadowReduction_, rect.size() * shadowReduction_);
  }
  FillRects(rects);
  return true;
}

FontId VectorSurface::CreateFont(const FontSpec& font) {
  // Both surfaces number their fonts alike, as they see the same calls.
  shadow_.CreateFont(font);
  return PainterSurface::CreateFont(font);
}

FontId VectorSurface::SelectFont(FontId font) {
  shadow_.SelectFont(font);
  return PainterSurface::SelectFont(font);
}

void VectorSurface::DeleteFont(FontId font) {
  PainterSurface::DeleteFont(font);
  shadow_.DeleteFont(font);
}

void VectorSurface::SetTextAlign(std::uint32_t align) {
  PainterSurface::SetTextAlign(align);
  shadow_.SetTextAlign(align);
}

void VectorSurface::SetTextColor(Colour colour) {
  PainterSurface::SetTextColor(colour);
  shadow_.SetTextColor(colour);
}

void VectorSurface::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  PainterSurface::TextOut(x, y, text);
  shadow_.TextOut(x, y, text);
}

// The thinnest line the device draws; it has no pixels to leave out.
void VectorSurface::DrawPixelLine(QPointF from, QPointF to) { StrokeLine(from, to); }

}  // namespace tarvo
