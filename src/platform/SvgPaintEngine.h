#pragma once
// The paint engine that writes what a QPainter draws as an SVG image, element
// by element straight to its sink, so that no picture is held in memory:
// paths with their pen and brush, texts as text elements in the painter's
// font. Clipping and images are not used by the surfaces and not drawn.
#include <QPaintEngine>
#include <QPen>
#include <QSize>
#include <QTransform>
#include <string>

#include "platform/EnginePaintState.h"
#include "platform/OutputSink.h"
#include "platform/TextPieceEngine.h"

namespace tarvo {

class SvgPaintEngine final : public QPaintEngine, public TextPieceEngine {
 public:
  // size is in device units, resolution of them per inch.
  SvgPaintEngine(OutputSink& sink, QSize size, int resolution);

  bool begin(QPaintDevice* device) override;
  // Closes the image; false when the sink refused bytes.
  bool end() override;
  void updateState(const QPaintEngineState& state) override;
  void drawPath(const QPainterPath& path) override;
  void drawLines(const QLineF* lines, int count) override;
  void drawRects(const QRectF* rects, int count) override;
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
  void drawPixmap(const QRectF& rectangle, const QPixmap& pixmap, const QRectF& source) override;
  void drawTextItem(const QPointF& position, const QTextItem& item) override;
  bool DrawTextPiece(const SurfaceFont& font, const TextPiece& piece, const QColor& colour) override;
  Type type() const override { return QPaintEngine::User; }

 private:
  void Write(std::string_view text);
  void AppendNumber(double v);
  void AppendPoint(QPointF p);
  void AppendPathData(const QPainterPath& path);
  // The attributes of the pen (in colour) and the brush of one element.
  void AppendPaint(const QPen* pen, const QColor& penColour, const QBrush* brush, Qt::FillRule rule);
  void WritePath(const QPainterPath& path, const QPen* pen, const QColor& penColour, const QBrush* brush);
  // A text element of text in font from position, in the painter's
  // coordinates that transform takes to the image.
  void WriteText(const QTransform& transform, QPointF position, const QColor& colour, const QFont& font,
                 const QString& text);

  OutputSink& sink_;
  QSize size_;
  int resolution_;
  std::string out_;
  bool failed_ = false;
  EnginePaintState painted_;
};

}  // namespace tarvo
