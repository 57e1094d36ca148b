#include "platform/SvgPaintEngine.h"

#include <QPainterPath>
#include <QTextItem>
#include <cmath>
#include <cstdio>

#include "platform/DecimalText.h"
#include "platform/EngineShapes.h"

namespace tarvo {
namespace {

constexpr std::size_t kFlushSize = 1 << 20;
constexpr double kMmPerInch = 25.4;

std::string ColourText(const QColor& colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red(), colour.green(), colour.blue());
  return text;
}

void AppendEscaped(std::string& out, const QString& text) {
  for (const char c : text.toStdString()) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out.push_back(c);
    }
  }
}

const char* CapName(Qt::PenCapStyle cap) {
  return cap == Qt::RoundCap ? "round" : cap == Qt::SquareCap ? "square" : "butt";
}
const char* JoinName(Qt::PenJoinStyle join) {
  return join == Qt::RoundJoin ? "round" : join == Qt::BevelJoin ? "bevel" : "miter";
}

}  // namespace

SvgPaintEngine::SvgPaintEngine(OutputSink& sink, QSize size, int resolution)
    : QPaintEngine(QPaintEngine::AllFeatures), sink_(sink), size_(size), resolution_(resolution) {}

void SvgPaintEngine::Write(std::string_view text) {
  out_ += text;
  if (out_.size() >= kFlushSize) {
    failed_ = failed_ || !sink_.Write(out_.data(), out_.size());
    out_.clear();
  }
}

void SvgPaintEngine::AppendNumber(double v) { AppendDecimal(out_, v); }

bool SvgPaintEngine::begin(QPaintDevice*) {
  out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"";
  AppendNumber(size_.width() * kMmPerInch / resolution_);
  out_ += "mm\" height=\"";
  AppendNumber(size_.height() * kMmPerInch / resolution_);
  out_ += "mm\" viewBox=\"0 0 " + std::to_string(size_.width()) + " " + std::to_string(size_.height()) +
          "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\">\n<title>TARVO</title>\n";
  Write({});
  return true;
}

bool SvgPaintEngine::end() {
  Write("</svg>\n");
  failed_ = failed_ || !sink_.Write(out_.data(), out_.size());
  out_.clear();
  return !failed_;
}

void SvgPaintEngine::updateState(const QPaintEngineState& state) { painted_.Update(state); }

void SvgPaintEngine::AppendPoint(QPointF p) {
  if (!painted_.transform.isIdentity()) p = painted_.transform.map(p);
  AppendNumber(p.x());
  out_.push_back(' ');
  AppendNumber(p.y());
}

void SvgPaintEngine::AppendPathData(const QPainterPath& path) {
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        out_ += i == 0 ? "M" : " M";
        AppendPoint(e);
        break;
      case QPainterPath::LineToElement:
        out_ += " L";
        AppendPoint(e);
        break;
      case QPainterPath::CurveToElement:
        out_ += " C";
        AppendPoint(e);
        out_.push_back(' ');
        AppendPoint(path.elementAt(i + 1));
        out_.push_back(' ');
        AppendPoint(path.elementAt(i + 2));
        i += 2;
        break;
      case QPainterPath::CurveToDataElement:
        break;
    }
    if (out_.size() >= kFlushSize) Write({});
  }
}

void SvgPaintEngine::AppendPaint(const QPen* pen, const QColor& penColour, const QBrush* brush, Qt::FillRule rule) {
  out_ += "fill=\"";
  out_ += brush != nullptr ? ColourText(brush->color()) : "none";
  out_ += "\"";
  if (brush != nullptr && rule == Qt::OddEvenFill) out_ += " fill-rule=\"evenodd\"";
  if (pen == nullptr) {
    out_ += " stroke=\"none\"";
    return;
  }
  out_ += " stroke=\"" + ColourText(penColour) + "\" stroke-width=\"";
  // A cosmetic pen is one device unit wide whatever the transform.
  const double scale = std::sqrt(std::abs(painted_.transform.determinant()));
  const bool cosmetic = pen->isCosmetic();
  const double width = cosmetic ? 1 : pen->widthF() * scale;
  AppendNumber(width);
  out_ += "\"";
  if (cosmetic) out_ += " vector-effect=\"non-scaling-stroke\"";
  out_ += " stroke-linecap=\"";
  out_ += CapName(pen->capStyle());
  out_ += "\" stroke-linejoin=\"";
  out_ += JoinName(pen->joinStyle());
  out_ += "\"";
  if (pen->style() != Qt::SolidLine) {
    out_ += " stroke-dasharray=\"";
    const double unit = cosmetic || pen->widthF() == 0 ? 1 : width;
    const QList<qreal> dashes = pen->dashPattern();
    for (qsizetype i = 0; i < dashes.size(); ++i) {
      if (i > 0) out_.push_back(',');
      AppendNumber(dashes[i] * unit);
    }
    out_ += "\"";
  }
}

void SvgPaintEngine::WritePath(const QPainterPath& path, const QPen* pen, const QColor& penColour,
                               const QBrush* brush) {
  out_ += "<path ";
  AppendPaint(pen, penColour, brush, path.fillRule());
  out_ += " d=\"";
  AppendPathData(path);
  Write("\"/>\n");
}

void SvgPaintEngine::drawPath(const QPainterPath& path) {
  const QPen* pen = painted_.pen.style() != Qt::NoPen ? &painted_.pen : nullptr;
  const QBrush* brush = painted_.brush.style() != Qt::NoBrush ? &painted_.brush : nullptr;
  if (path.isEmpty() || (pen == nullptr && brush == nullptr)) return;
  if (pen != nullptr && pen->style() != Qt::SolidLine && painted_.backgroundMode == Qt::OpaqueMode) {
    // The gaps of a styled pen show the background colour.
    QPen solid = *pen;
    solid.setStyle(Qt::SolidLine);
    WritePath(path, &solid, painted_.background.color(), nullptr);
  }
  WritePath(path, pen, pen != nullptr ? pen->color() : QColor(), brush);
}

void SvgPaintEngine::drawLines(const QLineF* lines, int count) {
  if (painted_.pen.style() == Qt::NoPen || count <= 0) return;
  QPainterPath path;
  for (int i = 0; i < count; ++i) {
    path.moveTo(lines[i].p1());
    path.lineTo(lines[i].p2());
  }
  WritePath(path, &painted_.pen, painted_.pen.color(), nullptr);
}

void SvgPaintEngine::drawRects(const QRectF* rects, int count) { drawPath(RectanglesPath(rects, count)); }

void SvgPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
  if (count <= 0) return;
  const QPainterPath path = PolygonPath(points, count, mode);
  if (mode != PolylineMode) {
    drawPath(path);
    return;
  }
  if (painted_.pen.style() != Qt::NoPen) WritePath(path, &painted_.pen, painted_.pen.color(), nullptr);
}

// The surfaces draw no images.
void SvgPaintEngine::drawPixmap(const QRectF&, const QPixmap&, const QRectF&) {}

void SvgPaintEngine::drawTextItem(const QPointF& position, const QTextItem& item) {
  const QString text = item.text();
  if (!text.isEmpty()) WriteText(painted_.transform, position, painted_.pen.color(), item.font(), text);
}

bool SvgPaintEngine::DrawTextPiece(const SurfaceFont& font, const TextPiece& piece, const QColor& colour) {
  if (!piece.shaped->text.isEmpty()) WriteText(piece.toDevice, piece.at, colour, font.Font(), piece.shaped->text);
  return true;
}

void SvgPaintEngine::WriteText(const QTransform& m, QPointF position, const QColor& colour, const QFont& font,
                               const QString& text) {
  out_ += "<text x=\"";
  AppendNumber(position.x());
  out_ += "\" y=\"";
  AppendNumber(position.y());
  out_ += "\"";
  if (!m.isIdentity()) {
    out_ += " transform=\"matrix(";
    for (const double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()}) {
      AppendNumber(v);
      out_.push_back(' ');
    }
    out_.back() = ')';
    out_ += "\"";
  }
  out_ += " fill=\"" + ColourText(colour) + "\" stroke=\"none\" font-family=\"";
  AppendEscaped(out_, font.families().isEmpty() ? font.family() : font.families().front());
  out_ += "\" font-size=\"";
  AppendNumber(font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * resolution_ / 72.0);
  out_ += "\" font-weight=\"" + std::to_string(font.weight()) + "\" font-style=\"";
  out_ += font.italic() ? "italic" : "normal";
  out_ += "\" xml:space=\"preserve\">";
  AppendEscaped(out_, text);
  Write("</text>\n");
}

}  // namespace tarvo
