#pragma once
// The paint engine that turns what a QPainter draws into the operators of a
// PDF page's content: paths with their pens and brushes, and texts as text in
// the document's embedded fonts, glyph by glyph where shaping put them; the
// surface hands it the texts it has shaped itself. Clipping and images are
// not used by the surfaces and not drawn.
#include <QPaintEngine>
#include <QPen>
#include <QTransform>
#include <optional>

#include "platform/EnginePaintState.h"
#include "platform/PdfDocument.h"
#include "platform/ShapedTextCache.h"
#include "platform/TextPieceEngine.h"

namespace tarvo {

class PdfPaintEngine final : public QPaintEngine, public TextPieceEngine {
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
  bool DrawTextPiece(const SurfaceFont& font, const TextPiece& piece, const QColor& colour) override;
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
  // Writes count glyphs of face at positions from origin, in the painter's
  // coordinates that toDevice takes to the page, as text of their document
  // font; text is what they stand for. False when the face cannot be embedded.
  bool DrawGlyphs(const QTransform& toDevice, QPointF origin, const QColor& colour, const QRawFont& face,
                  const std::uint32_t* glyphs, const QPointF* positions, std::size_t count, const QString& text);

  PdfDocument& document_;
  EnginePaintState painted_;
  GraphicsState written_;
};

}  // namespace tarvo
