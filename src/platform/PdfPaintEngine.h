#pragma once
// The paint engine that turns what a QPainter draws into the operators of a
// PDF page's content: paths with their pens and brushes, and texts as text in
// the document's embedded fonts, glyph by glyph where the painter's shaping
// put them. Clipping and images are not used by the surfaces and not drawn.
#include <QPaintEngine>
#include <QPen>
#include <QTransform>
#include <optional>

#include "platform/EnginePaintState.h"
#include "platform/PdfDocument.h"
#include "platform/ShapedTextCache.h"

namespace tarvo {

class PdfPaintEngine final : public QPaintEngine {
 public:
  explicit PdfPaintEngine(PdfDocument& document);

  bool begin(QPaintDevice* device) override;
  bool end() override;
  void updateState(const QPaintEngineState& state) override;
  void drawPath(const QPainterPath& path) override;
  void drawLines(const QLineF* lines, int count) override;
  void drawRects(const QRectF* rects, int count) override;
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
  void drawPixmap(const QRectF& rectangle, const QPixmap& pixmap, const QRectF& source) override;
  void drawTextItem(const QPointF& position, const QTextItem& item) override;
  Type type() const override { return QPaintEngine::User; }
  // A new page starts with the default colours and line settings.
  void PageBegun() { written_ = GraphicsState(); }

 private:
  // The colour and line settings in force in the content, written only when
  // they change.
  struct GraphicsState {
    std::optional<QRgb> stroke, fill;
    double lineWidth = -1;
    int cap = -1, join = -1;
    QList<qreal> dashes;
    qreal dashOffset = 0;
    bool dashed = false;
  };
  void AppendPoint(QPointF p);
  void AppendPath(const QPainterPath& path);
  // Makes the stroke settings those of pen, drawn in colour.
  void SetStroke(const QPen& pen, const QColor& colour, bool dashed);
  void SetFill(const QColor& colour);
  // Strokes and fills the path just appended with the pen and brush in force.
  void Paint(bool closedFill, Qt::FillRule rule);
  void DrawGlyphsAsShapes(const ShapedRun& run, QPointF origin);

  PdfDocument& document_;
  ShapedTextCache shaped_;
  EnginePaintState painted_;
  GraphicsState written_;
};

}  // namespace tarvo
