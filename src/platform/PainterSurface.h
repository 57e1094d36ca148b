#pragma once
// What the raster, PDF, SVG and printer surfaces share: the mapping's
// transform to the device, the fonts, and the operations a QPainter draws on
// every device - wide lines, rectangles, ellipses, arcs, polygon and brush
// fills and text. One-pixel lines and pixels are left to each device.
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/platform/MappingTransform.h"
#include "core/platform/Surface.h"
#include "core/platform/TextCodec.h"
#include "platform/NumberedSlots.h"
#include "platform/SurfaceFont.h"
#include "platform/SurfaceText.h"
#include "platform/TextPieceEngine.h"

namespace tarvo {

class PainterSurface : public Surface {
 public:
  // The device pixel GDI puts a device point on.
  static QPoint PixelOf(QPointF device);
  // Whether pen draws one pixel wide in that mapping; wider pens are stroked
  // by the painter and spend the picture's budget of wide strokes.
  static bool IsPixelPen(const PenSpec& pen, const AxisTransform& transform);

  // How many times over the fills of one picture (brush fills of shapes and
  // flood fills) may cover its device. A real drawing fills each area about
  // once; a damaged file's thousands of fills of the whole sheet, or points as
  // large as the sheet, would take minutes. Fills past it are left out.
  static constexpr double kFillBudgetTimes = 32;
  // How many times over the strokes of wide pens of one picture may cover its
  // device. A real drawing's lines ink a small part of the sheet; a damaged
  // file's pens as wide as the sheet on a million dashes would cover it a
  // million times. Past it a wide pen draws one pixel wide.
  static constexpr double kStrokeBudgetTimes = 128;

  ~PainterSurface() override;
  // A new page of the device: its fills and strokes may cover it that many
  // times again.
  void RestartBudgets();
  // What the fills may still cover (square device units), for surfaces that
  // draw one picture together and so share its budget.
  double FillBudgetLeft() const { return fillBudget_; }
  void SetFillBudgetLeft(double left) { fillBudget_ = left; }
  PainterSurface(const PainterSurface&) = delete;
  PainterSurface& operator=(const PainterSurface&) = delete;

  void SetMapping(const Mapping& mapping) override;

  void FillPolygon(std::span<const LogicalPoint> points) override;
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t xStart,
           std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) override;

  FontId CreateFont(const FontSpec& font) override;
  FontId SelectFont(FontId font) override;
  void DeleteFont(FontId font) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;

 protected:
  // GDI's dotted cosmetic pen: this many pixels on, as many off.
  static constexpr int kDotLength = 3;

  // dpiX and dpiY are the resolution of the device the mapping is meant for,
  // in its units per inch; the paint device has pixelsPerDeviceUnit pixels per
  // such unit (below 1 for a coarser copy of a device).
  PainterSurface(const TextCodec& codec, double dpiX, double dpiY, double pixelsPerDeviceUnit = 1);

  // The device drawn on; the subclass owns it and ends painting before it goes.
  void BeginPainting(QPaintDevice& device);
  // False when the device reported a failure as painting ended.
  bool EndPainting();
  QPainter& Painter() { return painter_; }

  // A logical point on the device, unrounded, and the device pixel GDI puts it on.
  QPointF DevicePoint(std::int32_t x, std::int32_t y) const;
  // The device rectangle, widened by margin on every side.
  QRectF DeviceBounds(double margin) const;
  // Whether a shape lies near enough to the device for the painter to draw it.
  bool WithinPainterReach(const QRectF& shape) const;
  // The device widened by the selected pen: all of a shape that can show.
  QRectF ShapeBounds() const;
  // Whether fills may still cover more of the device, and taking what a fill
  // covered (device units, counted within the device) from what they may.
  bool MayFill() const { return fillBudget_ > 0; }
  void SpendFill(const QRectF& area);

  // The device pixels of an integer box, without its right and bottom edge.
  QRect PixelBox(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) const;
  // The area Ellipse fills for a pixel box: all of it under a pen, one pixel
  // less without.
  QRectF EllipseFillArea(const QRect& box) const;
  bool HasPixelPen() const;
  // Whether lines are drawn with the one-pixel pen: the pen is one, or the
  // budget of wide strokes is spent.
  bool DrawsPixelLines() const { return HasPixelPen() || strokeBudget_ <= 0; }

  // The start and end rays of an arc as directions in the parametric plane of
  // its unrounded ellipse, y up, and whether the arc runs from start to end
  // counter-clockwise in that plane (otherwise clockwise).
  struct ArcRays {
    QPointF start, end;
    bool counterClockwise = true;
  };
  ArcRays ArcRaysOf(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t xStart,
                    std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) const;

  const TextCodec& Codec() const { return codec_; }
  double DpiX() const { return dpiX_; }
  double DpiY() const { return dpiY_; }

  // LineTo's line: one pixel wide, or stroked with the selected pen.
  void DrawLineTo(std::int32_t x, std::int32_t y) override;
  // A line of the one-pixel pen (width 0, or no more than one device unit)
  // between two device points, the last pixel left out where pixels exist.
  virtual void DrawPixelLine(QPointF from, QPointF to) = 0;
  virtual bool SupportsRasterOps() const = 0;
  // Called before anything is painted through the painter, so that a subclass
  // can first draw what it holds back.
  virtual void BeforePainting() {}
  // The device pixels a surface draws into, when they are bounded: a text
  // that cannot reach them is not laid out at all.
  virtual std::optional<QRect> PaintedArea() const { return std::nullopt; }
  // Limits what the painter paints to rect of device pixels; none when it
  // holds the whole device.
  void ClipPainting(const QRect& rect);
  // From now on the pieces of texts that the font's own face draws go to
  // engine, which must outlive the surface, rather than through the painter.
  void SendTextPiecesTo(TextPieceEngine& engine) { textEngine_ = &engine; }

  // Draws the line between two device points with the selected pen, through
  // the centres of their pixels.
  void StrokeLine(QPointF from, QPointF to);
  // That line as StrokeLine strokes it: far-off ends cut a little beyond the
  // device, then put on the centres of their pixels. False when nothing of it
  // can show.
  bool PixelCentreLine(QPointF from, QPointF to, QLineF& line) const;
  // Strokes a path of device points with the selected pen (one pixel wide
  // once the wide strokes' budget is spent).
  void StrokePath(const QPainterPath& path);
  // Where a dotted pen's pattern begins on the next stroke, in device units.
  void SetDotPhase(double phase) { dotPhase_ = phase; }
  // Fills device pixels, given as rectangles that do not overlap, with the
  // selected brush: solid, or hatched with the gaps in the background colour
  // when the background mode is opaque. Here as one path of rectangles (one
  // fill, so no seams) and hatch lines cut to each rectangle, since vector
  // devices may not clip; the raster surface sets the pixels itself.
  virtual void FillRects(std::span<const QRect> rects);

 private:
  void UpdateTransform();
  // The width of the selected pen's strokes in device units; 0 for a pixel pen.
  double StrokeWidth() const;
  QPen ShapePen() const;
  // About how much of the device a stroke of path this wide covers: its
  // length times its width, at most its widened box within the device.
  double StrokeCover(const QPainterPath& path, double width) const;
  void ApplyRasterOp();
  // Fills a shape with the brush: a solid brush fills it exactly, a hatch
  // fills the pixels it covers.
  void FillArea(const QPainterPath& area);
  // Fills fillArea with the brush, then strokes outline with the pen.
  void DrawShape(const QPainterPath& outline, const QPainterPath& fillArea);
  const SurfaceFont& SelectedFont() const;
  // Draws a piece of a text in the painter's pen, its glyphs as they were
  // shaped where the font's own face draws them all.
  void DrawTextPiece(const SurfaceFont& font, const TextPiece& piece);

  const TextCodec& codec_;
  double dpiX_, dpiY_;
  double pixelsPerDeviceUnit_;
  QPainter painter_;
  QSize deviceSize_;  // asking a PDF writer costs a page layout computation each time
  double fillBudget_ = 0;
  double strokeBudget_ = 0;
  AxisTransform transform_;
  SurfaceFont ownFont_;
  NumberedSlots<std::shared_ptr<const SurfaceFont>> fonts_;  // by font id
  // The fonts made most recently, newest last: the render pass deletes and
  // makes the same few fonts again as the kind of text changes, and making
  // one (face substitution, metrics) costs far more than drawing a text.
  std::vector<std::shared_ptr<const SurfaceFont>> recentFonts_;
  double dotPhase_ = 0;
  QGlyphRun glyphRun_;     // made once, given each piece's glyphs
  QRawFont glyphRunFace_;  // the face glyphRun_ draws with
  QPen textPen_;           // in the colour of the last text drawn
  TextPieceEngine* textEngine_ = nullptr;
};

}  // namespace tarvo
