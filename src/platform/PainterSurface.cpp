#include "platform/PainterSurface.h"

#include <QRegion>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/HatchPattern.h"
#include "platform/QtColour.h"
#include "platform/SegmentClip.h"
#include "platform/SurfaceText.h"
#include "platform/VisibleEllipse.h"

namespace tarvo {
namespace {

// Device pixels stay well inside the integer range, so that no rectangle of
// them spans more than an int holds.
constexpr double kPixelLimit = 1 << 29;
// How far from the device the painter draws shapes reliably; a larger one is
// cut to the device first.
constexpr double kPainterReach = 1 << 21;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr std::size_t kRecentFontCount = 16;

}  // namespace

PainterSurface::PainterSurface(const TextCodec& codec, double dpiX, double dpiY, double pixelsPerDeviceUnit)
    : codec_(codec), dpiX_(dpiX), dpiY_(dpiY), pixelsPerDeviceUnit_(pixelsPerDeviceUnit), ownFont_(FontSpec{}, codec) {
  UpdateTransform();
}

PainterSurface::~PainterSurface() = default;

void PainterSurface::BeginPainting(QPaintDevice& device) {
  painter_.begin(&device);
  deviceSize_ = QSize(device.width(), device.height());
  RestartBudgets();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setBackgroundMode(Qt::TransparentMode);
}

bool PainterSurface::EndPainting() { return !painter_.isActive() || painter_.end(); }

void PainterSurface::ClipPainting(const QRect& rect) {
  if (rect.contains(QRect(QPoint(0, 0), deviceSize_))) {
    painter_.setClipping(false);
  } else {
    painter_.setClipRect(rect);
  }
}

void PainterSurface::SetMapping(const Mapping& mapping) {
  Surface::SetMapping(mapping);
  UpdateTransform();
}

void PainterSurface::UpdateTransform() {
  transform_ = ComputeMappingTransform(State().mapping, dpiX_, dpiY_);
  transform_.scaleX *= pixelsPerDeviceUnit_;
  transform_.scaleY *= pixelsPerDeviceUnit_;
  transform_.offsetX *= pixelsPerDeviceUnit_;
  transform_.offsetY *= pixelsPerDeviceUnit_;
}

QPointF PainterSurface::DevicePoint(std::int32_t x, std::int32_t y) const {
  return {transform_.DeviceX(x), transform_.DeviceY(y)};
}

QPoint PainterSurface::PixelOf(QPointF device) {
  auto round = [](double v) { return static_cast<int>(std::floor(std::clamp(v, -kPixelLimit, kPixelLimit) + 0.5)); };
  return {round(device.x()), round(device.y())};
}

QRectF PainterSurface::DeviceBounds(double margin) const {
  return {-margin, -margin, deviceSize_.width() + 2 * margin, deviceSize_.height() + 2 * margin};
}

bool PainterSurface::WithinPainterReach(const QRectF& shape) const {
  return DeviceBounds(kPainterReach).contains(shape);
}

QRectF PainterSurface::ShapeBounds() const { return DeviceBounds(ShapePen().widthF() + 2); }

bool PainterSurface::IsPixelPen(const PenSpec& pen, const AxisTransform& transform) {
  return pen.width == 0 || std::abs(pen.width * transform.scaleX) <= 1.5;
}

bool PainterSurface::HasPixelPen() const { return IsPixelPen(State().pen, transform_); }

// A pen wider than twice the device's perimeter covers it all the same:
// wider ones are cut to that before Qt, which refuses widths beyond an int.
double PainterSurface::StrokeWidth() const {
  if (HasPixelPen()) return 0;
  const double widest = 2.0 * (deviceSize_.width() + deviceSize_.height()) + 2;
  const double width = std::round(std::abs(State().pen.width * transform_.scaleX));
  return width <= widest ? width : widest;
}

QPen PainterSurface::ShapePen() const {
  if (State().pen.style == PenStyle::Null) return Qt::NoPen;
  QPen pen(ToQColor(State().pen.colour));
  if (HasPixelPen()) {
    pen.setWidth(0);
    if (State().pen.style == PenStyle::Dot) {
      pen.setDashPattern({kDotLength, kDotLength});
      pen.setDashOffset(dotPhase_);
    }
  } else {
    // Wide pens draw solid whatever their style, with round ends and joins.
    pen.setWidthF(StrokeWidth());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

void PainterSurface::ApplyRasterOp() {
  BeforePainting();
  const bool notXor = State().rop == RasterOp::NotXorPen && SupportsRasterOps();
  painter_.setCompositionMode(notXor ? QPainter::RasterOp_NotSourceXorDestination
                                     : QPainter::CompositionMode_SourceOver);
}

void PainterSurface::DrawLineTo(std::int32_t x, std::int32_t y) {
  if (State().pen.style == PenStyle::Null) return;
  const QPointF from = DevicePoint(State().position.x, State().position.y);
  const QPointF to = DevicePoint(x, y);
  if (DrawsPixelLines()) {
    DrawPixelLine(from, to);
  } else {
    StrokeLine(from, to);
  }
}

bool PainterSurface::PixelCentreLine(QPointF from, QPointF to, QLineF& line) const {
  // Cut far-off ends before rounding, so that the line keeps its slope.
  line = QLineF(from, to);
  if (!ClipSegment(line, DeviceBounds(StrokeWidth() + 2))) return false;
  line = QLineF(QPointF(PixelOf(line.p1())) + QPointF(0.5, 0.5), QPointF(PixelOf(line.p2())) + QPointF(0.5, 0.5));
  return true;
}

void PainterSurface::StrokeLine(QPointF from, QPointF to) {
  QLineF line;
  if (!PixelCentreLine(from, to, line)) return;
  QPainterPath path(line.p1());
  path.lineTo(line.p2());
  StrokePath(path);
}

QRect PainterSurface::PixelBox(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) const {
  const QPoint a = PixelOf(DevicePoint(left, top));
  const QPoint b = PixelOf(DevicePoint(right, bottom));
  // GDI leaves out the right and bottom edge of the normalised box.
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

// The outline runs through the centres of the box's border pixels; without a
// pen the filled area is one pixel smaller, as in GDI.
void PainterSurface::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  // What lies beyond the device and its pen's reach is never seen.
  const QRect box = PixelBox(left, top, right, bottom) & ShapeBounds().toAlignedRect();
  if (box.isEmpty()) return;
  QPainterPath outline;
  outline.addRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
  QPainterPath fill;
  fill.addRect(State().pen.style == PenStyle::Null ? QRectF(box).adjusted(0, 0, -1, -1) : QRectF(box));
  DrawShape(outline, fill);
}

void PainterSurface::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  const QRect box = PixelBox(left, top, right, bottom);
  if (box.isEmpty()) return;
  if (!WithinPainterReach(box)) {
    DrawShape(ClipEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), ShapeBounds()).outline,
              ClipEllipse(EllipseFillArea(box), ShapeBounds()).fill);
    return;
  }
  QPainterPath outline;
  outline.addEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
  QPainterPath fill;
  fill.addEllipse(EllipseFillArea(box));
  DrawShape(outline, fill);
}

QRectF PainterSurface::EllipseFillArea(const QRect& box) const {
  return State().pen.style == PenStyle::Null ? QRectF(box).adjusted(0, 0, -1, -1) : QRectF(box);
}

PainterSurface::ArcRays PainterSurface::ArcRaysOf(std::int32_t left, std::int32_t top, std::int32_t right,
                                                  std::int32_t bottom, std::int32_t xStart, std::int32_t yStart,
                                                  std::int32_t xEnd, std::int32_t yEnd) const {
  // The rays are taken in the unrounded mapping, so that points on one
  // logical ray give one direction.
  const QPointF corner1 = DevicePoint(left, top);
  const QPointF corner2 = DevicePoint(right, bottom);
  const QPointF centre = (corner1 + corner2) / 2;
  const double a = std::abs(corner2.x() - corner1.x()) / 2;
  const double b = std::abs(corner2.y() - corner1.y()) / 2;
  // The parametric direction of the ellipse point on the ray from the centre
  // through (x, y); a ray from the centre itself points along +x.
  auto directionOf = [&](std::int32_t x, std::int32_t y) {
    const QPointF p = DevicePoint(x, y) - centre;
    const QPointF d(p.x() * b, -p.y() * a);
    return d.isNull() ? QPointF(1, 0) : d;
  };
  // Counter-clockwise with y up is counter-clockwise on a device whose y runs
  // down only when the mapping mirrors an axis.
  return {directionOf(xStart, yStart), directionOf(xEnd, yEnd), transform_.FlipsOrientation()};
}

void PainterSurface::Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                         std::int32_t xStart, std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) {
  const QRect box = PixelBox(left, top, right, bottom);
  if (box.isEmpty() || State().pen.style == PenStyle::Null) return;
  const QRectF ellipse = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
  const ArcRays rays = ArcRaysOf(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
  // Qt's angles run counter-clockwise with y up.
  const double start = std::atan2(rays.start.y(), rays.start.x()) * kDegreesPerRadian;
  const double end = std::atan2(rays.end.y(), rays.end.x()) * kDegreesPerRadian;
  // Equal rays give the whole ellipse.
  double sweep = std::fmod(end - start + 720.0, 360.0);
  if (sweep == 0) sweep = 360;
  if (!rays.counterClockwise) sweep -= 360;
  if (sweep == 0) sweep = -360;
  if (!WithinPainterReach(ellipse)) {
    StrokePath(ClipEllipse(ellipse, ShapeBounds(), start, sweep).outline);
    return;
  }
  QPainterPath path;
  path.arcMoveTo(ellipse, start);
  path.arcTo(ellipse, start, sweep);
  StrokePath(path);
}

// The corners sit on the upper left corners of their pixels, as those of the
// other shapes' fills do: the pixels whose centres lie inside are filled.
void PainterSurface::FillPolygon(std::span<const LogicalPoint> points) {
  if (points.size() < 3 || State().brush.kind == BrushSpec::Kind::Hollow || !MayFill()) return;
  QPolygonF corners;
  corners.reserve(static_cast<qsizetype>(points.size()));
  for (const LogicalPoint& p : points) corners << QPointF(PixelOf(DevicePoint(p.x, p.y)));
  QPainterPath area;
  area.setFillRule(Qt::OddEvenFill);
  area.addPolygon(corners);
  area.closeSubpath();
  if (!WithinPainterReach(area.boundingRect())) {
    QPainterPath device;
    device.addRect(ShapeBounds());
    area = area.intersected(device);
  }
  if (area.isEmpty()) return;
  FillArea(area);
  SpendFill(area.boundingRect());
}

void PainterSurface::RestartBudgets() {
  const double deviceArea = std::max(1.0, double(deviceSize_.width()) * deviceSize_.height());
  fillBudget_ = kFillBudgetTimes * deviceArea;
  strokeBudget_ = kStrokeBudgetTimes * deviceArea;
}

void PainterSurface::SpendFill(const QRectF& area) {
  const QRectF covered = area & DeviceBounds(0);
  fillBudget_ -= covered.width() * covered.height();
}

void PainterSurface::DrawShape(const QPainterPath& outline, const QPainterPath& fillArea) {
  if (!fillArea.isEmpty() && State().brush.kind != BrushSpec::Kind::Hollow && MayFill()) {
    FillArea(fillArea);
    SpendFill(fillArea.boundingRect());
  }
  StrokePath(outline);
}

void PainterSurface::StrokePath(const QPainterPath& path) {
  if (State().pen.style == PenStyle::Null) return;
  ApplyRasterOp();
  QPen pen = ShapePen();
  if (pen.widthF() > 0) {
    if (strokeBudget_ > 0) {
      strokeBudget_ -= StrokeCover(path, pen.widthF());
    } else {
      pen.setWidth(0);
    }
  }
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  // The gaps of a dotted pen take the background colour in opaque mode.
  const bool opaqueDots =
      HasPixelPen() && State().pen.style == PenStyle::Dot && State().bkMode == BackgroundMode::Opaque;
  if (opaqueDots) {
    painter_.setBackgroundMode(Qt::OpaqueMode);
    painter_.setBackground(ToQColor(State().bkColour));
  }
  painter_.drawPath(path);
  painter_.setBackgroundMode(Qt::TransparentMode);
}

double PainterSurface::StrokeCover(const QPainterPath& path, double width) const {
  const QRectF box = path.boundingRect().adjusted(-width / 2, -width / 2, width / 2, width / 2) & DeviceBounds(0);
  return std::min(box.width() * box.height(), (path.length() + width) * width);
}

void PainterSurface::FillArea(const QPainterPath& area) {
  if (State().brush.kind == BrushSpec::Kind::Hollow) return;
  if (State().brush.kind == BrushSpec::Kind::Solid) {
    ApplyRasterOp();
    painter_.fillPath(area, ToQColor(State().brush.colour));
    return;
  }
  const QRegion pixels(area.toFillPolygon().toPolygon());
  FillRects(std::span<const QRect>(pixels.begin(), pixels.end()));
}

void PainterSurface::FillRects(std::span<const QRect> rects) {
  if (State().brush.kind == BrushSpec::Kind::Hollow || rects.empty()) return;
  ApplyRasterOp();
  QPainterPath area;
  area.setFillRule(Qt::WindingFill);
  for (const QRect& rect : rects) area.addRect(rect);
  if (State().brush.kind == BrushSpec::Kind::Solid) {
    painter_.fillPath(area, ToQColor(State().brush.colour));
    return;
  }
  if (State().bkMode == BackgroundMode::Opaque) painter_.fillPath(area, ToQColor(State().bkColour));
  painter_.setPen(QPen(ToQColor(State().brush.colour), 0));
  const unsigned families = HatchFamilies(State().brush.hatch);
  for (const QRect& rect : rects) {
    for (QLineF line : HatchLines(families, rect)) {
      if (ClipSegment(line, QRectF(rect))) painter_.drawLine(line);
    }
  }
}

FontId PainterSurface::CreateFont(const FontSpec& font) {
  std::shared_ptr<const SurfaceFont> made;
  const auto recent =
      std::find_if(recentFonts_.begin(), recentFonts_.end(), [&](const auto& kept) { return kept->Request() == font; });
  if (recent != recentFonts_.end()) {
    made = *recent;
    recentFonts_.erase(recent);
  } else {
    made = std::make_shared<const SurfaceFont>(font, codec_);
    if (recentFonts_.size() == kRecentFontCount) recentFonts_.erase(recentFonts_.begin());
  }
  recentFonts_.push_back(made);
  return fonts_.Add(std::move(made));
}

FontId PainterSurface::SelectFont(FontId font) {
  if (font != 0 && fonts_.Find(font) == nullptr) return 0;
  return Surface::SelectFont(font);
}

void PainterSurface::DeleteFont(FontId font) {
  fonts_.Remove(font);
  Surface::DeleteFont(font);
}

const SurfaceFont& PainterSurface::SelectedFont() const {
  return State().font == 0 ? ownFont_ : **fonts_.Find(State().font);
}

void PainterSurface::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  const SurfaceFont& font = SelectedFont();
  TextPlacement placement;
  placement.origin = PixelOf(DevicePoint(x, y));
  if (const std::optional<QRect> area = PaintedArea()) {
    const std::optional<double> reach = TextReach(font.Request(), text.size(), transform_);
    if (reach && !QRectF(*area).adjusted(-*reach, -*reach, *reach, *reach).contains(placement.origin)) return;
  }
  placement.mapping = transform_;
  placement.deviceDpiY = dpiY_ * pixelsPerDeviceUnit_;
  placement.align = State().textAlign;
  ApplyRasterOp();
  const std::optional<LaidOutText> laid = LayOutSurfaceText(font, placement, text);
  if (!laid) return;
  painter_.setRenderHint(QPainter::Antialiasing, true);
  if (State().bkMode == BackgroundMode::Opaque) {
    painter_.setTransform(laid->toDevice);
    painter_.fillRect(laid->cells, ToQColor(State().bkColour));
  }
  // A pen kept for the texts: the painter sees at once that it is the pen it
  // has, where a pen made for each text must be compared field by field.
  if (const QColor colour = ToQColor(State().textColour); textPen_.color() != colour) textPen_ = QPen(colour);
  painter_.setPen(textPen_);
  for (const TextPiece& piece : laid->pieces) DrawTextPiece(font, piece);
  painter_.resetTransform();
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void PainterSurface::DrawTextPiece(const SurfaceFont& font, const TextPiece& piece) {
  const ShapedText& shaped = *piece.shaped;
  // Underlines and strike-outs are drawn by the painter's own text drawing,
  // and so is all that an engine of ours cannot take.
  const bool ownGlyphs = shaped.ownFace && !font.Font().underline() && !font.Font().strikeOut();
  if (ownGlyphs && textEngine_ != nullptr && textEngine_->DrawTextPiece(font, piece, painter_.pen().color())) return;
  painter_.setTransform(piece.toDevice);
  if (ownGlyphs && textEngine_ == nullptr) {
    if (!(glyphRunFace_ == font.OwnFace())) {
      glyphRunFace_ = font.OwnFace();
      glyphRun_.setRawFont(glyphRunFace_);
    }
    glyphRun_.setRawData(shaped.glyphs.data(), shaped.positions.data(), static_cast<int>(shaped.glyphs.size()));
    painter_.drawGlyphRun(piece.at, glyphRun_);
    return;
  }
  painter_.setFont(font.Font());
  painter_.drawText(piece.at, shaped.text);
}

}  // namespace tarvo
