#include "platform/PdfPaintEngine.h"

#include <QPainterPath>
#include <QTextItem>
#include <cmath>

#include "platform/DecimalText.h"
#include "platform/EngineShapes.h"

namespace tarvo {
namespace {

// Everything a painter may ask for is done here (transforms included), so
// that the painter hands every call on as it is.
constexpr QPaintEngine::PaintEngineFeatures kFeatures = QPaintEngine::AllFeatures;

// The page's content is moved by half a device unit: the surfaces draw thin
// lines through pixel centres, which are then whole numbers, shorter to write.
constexpr double kHalfUnit = 0.5;

void AppendColour(std::string& out, QRgb rgb, const char* op) {
  for (const int channel : {qRed(rgb), qGreen(rgb), qBlue(rgb)}) {
    AppendDecimal(out, channel / 255.0);
    out.push_back(' ');
  }
  out += op;
  out.push_back('\n');
}

void AppendHex16(std::string& out, std::uint16_t v) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kDigits[(v >> shift) & 0xF]);
}

int CapOf(Qt::PenCapStyle cap) { return cap == Qt::RoundCap ? 1 : cap == Qt::SquareCap ? 2 : 0; }
int JoinOf(Qt::PenJoinStyle join) { return join == Qt::RoundJoin ? 1 : join == Qt::BevelJoin ? 2 : 0; }

// The characters of text that the font draws with glyph, or nothing.
QString TextOfGlyph(const QRawFont& font, std::uint32_t glyph, const QString& text) {
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    const QList<quint32> glyphs = font.glyphIndexesForString(character);
    if (!glyphs.isEmpty() && glyphs.front() == glyph) return character;
    i += length;
  }
  return {};
}

}  // namespace

PdfPaintEngine::PdfPaintEngine(PdfDocument& document) : QPaintEngine(kFeatures), document_(document) {}

bool PdfPaintEngine::begin(QPaintDevice*) {
  written_ = GraphicsState();
  return true;
}

bool PdfPaintEngine::end() { return true; }

void PdfPaintEngine::updateState(const QPaintEngineState& state) { painted_.Update(state); }

void PdfPaintEngine::AppendPoint(QPointF p) {
  std::string& out = document_.Content();
  if (!painted_.transform.isIdentity()) p = painted_.transform.map(p);
  AppendDecimal(out, p.x() - kHalfUnit);
  out.push_back(' ');
  AppendDecimal(out, p.y() - kHalfUnit);
  out.push_back(' ');
}

void PdfPaintEngine::AppendPath(const QPainterPath& path) {
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        AppendPoint(e);
        document_.Content() += "m\n";
        break;
      case QPainterPath::LineToElement:
        AppendPoint(e);
        document_.Content() += "l\n";
        break;
      case QPainterPath::CurveToElement:
        AppendPoint(e);
        AppendPoint(path.elementAt(i + 1));
        AppendPoint(path.elementAt(i + 2));
        document_.Content() += "c\n";
        i += 2;
        break;
      case QPainterPath::CurveToDataElement:
        break;
    }
  }
}

void PdfPaintEngine::SetStroke(const QPen& pen, const QColor& colour, bool dashed) {
  std::string& out = document_.Content();
  const QRgb rgb = colour.rgb();
  if (written_.stroke != rgb) {
    AppendColour(out, rgb, "RG");
    written_.stroke = rgb;
  }
  // A cosmetic pen is the thinnest line of the device; a wide one scales with the painter.
  const double scale = std::sqrt(std::abs(painted_.transform.determinant()));
  const double width = pen.isCosmetic() ? 0 : pen.widthF() * scale;
  if (width != written_.lineWidth) {
    AppendDecimal(out, width);
    out += " w\n";
    written_.lineWidth = width;
  }
  const int cap = CapOf(pen.capStyle()), join = JoinOf(pen.joinStyle());
  if (cap != written_.cap) {
    out += std::to_string(cap) + " J\n";
    written_.cap = cap;
  }
  if (join != written_.join) {
    out += std::to_string(join) + " j\n";
    written_.join = join;
  }
  const QList<qreal> dashes = dashed ? pen.dashPattern() : QList<qreal>();
  const qreal offset = dashed ? pen.dashOffset() : 0;
  if (dashed != written_.dashed || dashes != written_.dashes || offset != written_.dashOffset) {
    // Dashes are in pen widths, a cosmetic pen counting as one unit wide.
    const double unit = pen.isCosmetic() || pen.widthF() == 0 ? 1 : pen.widthF() * scale;
    out += "[";
    for (const qreal d : dashes) {
      AppendDecimal(out, d * unit);
      out.push_back(' ');
    }
    out += "] ";
    AppendDecimal(out, offset * unit);
    out += " d\n";
    written_.dashed = dashed;
    written_.dashes = dashes;
    written_.dashOffset = offset;
  }
}

void PdfPaintEngine::SetFill(const QColor& colour) {
  const QRgb rgb = colour.rgb();
  if (written_.fill == rgb) return;
  AppendColour(document_.Content(), rgb, "rg");
  written_.fill = rgb;
}

void PdfPaintEngine::Paint(bool fill, Qt::FillRule rule) {
  const bool stroke = painted_.pen.style() != Qt::NoPen;
  fill = fill && painted_.brush.style() != Qt::NoBrush;
  if (fill) SetFill(painted_.brush.color());
  if (stroke) SetStroke(painted_.pen, painted_.pen.color(), painted_.pen.style() != Qt::SolidLine);
  const bool evenOdd = rule == Qt::OddEvenFill;
  document_.Content() += fill && stroke ? (evenOdd ? "B*\n" : "B\n") : fill ? (evenOdd ? "f*\n" : "f\n") : "S\n";
}

void PdfPaintEngine::drawPath(const QPainterPath& path) {
  const bool stroke = painted_.pen.style() != Qt::NoPen;
  if (path.isEmpty() || (!stroke && painted_.brush.style() == Qt::NoBrush)) return;
  if (stroke && painted_.pen.style() != Qt::SolidLine && painted_.backgroundMode == Qt::OpaqueMode) {
    // The gaps of a styled pen show the background colour.
    AppendPath(path);
    SetStroke(painted_.pen, painted_.background.color(), false);
    document_.Content() += "S\n";
  }
  AppendPath(path);
  Paint(true, path.fillRule());
  document_.ContentBreak();
}

void PdfPaintEngine::drawLines(const QLineF* lines, int count) {
  if (painted_.pen.style() == Qt::NoPen || count <= 0) return;
  for (int i = 0; i < count; ++i) {
    AppendPoint(lines[i].p1());
    document_.Content() += "m\n";
    AppendPoint(lines[i].p2());
    document_.Content() += "l\n";
  }
  Paint(false, Qt::WindingFill);
  document_.ContentBreak();
}

void PdfPaintEngine::drawRects(const QRectF* rects, int count) { drawPath(RectanglesPath(rects, count)); }

void PdfPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
  if (count <= 0) return;
  const QPainterPath path = PolygonPath(points, count, mode);
  if (mode != PolylineMode) {
    drawPath(path);
    return;
  }
  if (painted_.pen.style() == Qt::NoPen) return;
  AppendPath(path);
  Paint(false, Qt::WindingFill);
  document_.ContentBreak();
}

// The surfaces draw no images.
void PdfPaintEngine::drawPixmap(const QRectF&, const QPixmap&, const QRectF&) {}

void PdfPaintEngine::DrawGlyphsAsShapes(const ShapedRun& run, QPointF origin) {
  QPainterPath shapes;
  for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
    shapes.addPath(run.font.pathForGlyph(run.glyphs[i]).translated(origin + run.positions[i]));
  }
  shapes.setFillRule(Qt::WindingFill);
  const QPen pen = std::exchange(painted_.pen, QPen(Qt::NoPen));
  const QBrush brush = std::exchange(painted_.brush, QBrush(pen.color()));
  drawPath(shapes);
  painted_.pen = pen;
  painted_.brush = brush;
}

bool PdfPaintEngine::DrawGlyphs(const QTransform& m, QPointF origin, const QColor& colour, const QRawFont& face,
                                const std::uint32_t* glyphs, const QPointF* positions, std::size_t count,
                                const QString& text) {
  PdfFontSet& fonts = document_.Fonts();
  const int font = fonts.FontOf(face);
  if (font < 0) return false;
  const PdfFontSet::Style& style = fonts.StyleOf(font);
  const double size = face.pixelSize();
  SetFill(colour);
  std::string& out = document_.Content();
  out += "BT\n/" + fonts.ResourceName(font) + " 1 Tf\n";
  if (style.emboldenEm > 0) {
    QPen outline(colour, style.emboldenEm * size);
    outline.setJoinStyle(Qt::RoundJoin);
    SetStroke(outline, colour, false);
    out += "2 Tr\n";
  } else {
    out += "0 Tr\n";
  }
  // Text space: the glyph's em square, y up, slanted for a made-up italic,
  // onto the painter's (y down) coordinates.
  const double a = size * m.m11(), b = size * m.m12();
  const double c = size * (style.slant * m.m11() - m.m21()), d = size * (style.slant * m.m12() - m.m22());
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t glyph = glyphs[i];
    std::optional<std::uint16_t> code = fonts.KnownCode(font, glyph);
    if (!code) code = fonts.AddCode(font, glyph, TextOfGlyph(face, glyph, text));
    const QPointF at = m.map(origin + positions[i]) - QPointF(kHalfUnit, kHalfUnit);
    for (const double v : {a, b, c, d, at.x(), at.y()}) {
      AppendDecimal(out, v);
      out.push_back(' ');
    }
    out += "Tm <";
    AppendHex16(out, *code);
    out += "> Tj\n";
  }
  out += "ET\n";
  return true;
}

void PdfPaintEngine::drawTextItem(const QPointF& position, const QTextItem& item) {
  const QString text = item.text();
  if (text.isEmpty()) return;
  for (const ShapedRun& run : ShapeRuns(item.font(), text)) {
    if (!DrawGlyphs(painted_.transform, position, painted_.pen.color(), run.font, run.glyphs.data(),
                    run.positions.data(), run.glyphs.size(), text)) {
      DrawGlyphsAsShapes(run, position);
    }
  }
  document_.ContentBreak();
}

bool PdfPaintEngine::DrawTextPiece(const SurfaceFont& font, const TextPiece& piece, const QColor& colour) {
  const ShapedText& shaped = *piece.shaped;
  if (!DrawGlyphs(piece.toDevice, piece.at, colour, font.OwnFace(), shaped.glyphs.data(), shaped.positions.data(),
                  shaped.glyphs.size(), shaped.text)) {
    return false;
  }
  document_.ContentBreak();
  return true;
}

}  // namespace tarvo
