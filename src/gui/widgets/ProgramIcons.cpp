/*
 * Draws the application and document icons as shapes on a 64-unit grid, so one set of coordinates
 * serves each size. IconPainter scales the grid to the image and supplies the shared parts, from
 * which DrawIcon puts together the picture of an index; DocumentIcon adds a page with a labelled
 * band. Later shapes cover earlier ones, so the order of the calls is part of each picture. Small
 * images leave out fine detail and letters.
 */
#include "gui/widgets/ProgramIcons.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "core/install/DesktopIdentity.h"
#include "core/install/InstallerChoice.h"

namespace tarvo {
namespace {

// Icons are drawn on a grid of 64 x 64 units.
constexpr qreal kGrid = 64;

// Keeps a QPainter open on the image for its whole life, so the image must outlive it. The drawing
// methods leave their pen and brush set on the painter, where shapes drawn directly through P()
// pick them up.
class IconPainter {
 public:
  // The scale comes from the width alone, as the images are square: 48 pixels give 0.75 pixels per
  // unit.
  IconPainter(QImage& image) : p_(&image), scale_(image.width() / kGrid) {
    p_.setRenderHint(QPainter::Antialiasing);
    p_.scale(scale_, scale_);
  }
  QPainter& P() { return p_; }
  // A pen of width units that never gets thinner than one pixel.
  QPen Pen(const QColor& colour, qreal units, Qt::PenStyle style = Qt::SolidLine) const {
    // One pixel is 1 / scale_ units. At 16 pixels the scale is 0.25, so a 1.5-unit pen is widened
    // to 4 units; at 128 pixels the scale is 2 and it stays 1.5 units, or 3 pixels.
    QPen pen(colour, std::max(units, 1.0 / scale_), style, Qt::FlatCap, Qt::MiterJoin);
    return pen;
  }
  // The product is the image width in pixels, so 24 counts as small and 32 does not.
  bool Small() const { return scale_ * kGrid < 30; }

  void Tile(const QColor& top, const QColor& bottom) {
    QLinearGradient fill(0, 0, 0, kGrid);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p_.setPen(Qt::NoPen);
    p_.setBrush(fill);
    p_.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  }
  void Paper(const QRectF& r, const QColor& paper = Qt::white) {
    p_.setPen(Pen(QColor(0, 0, 0, 70), 1));
    p_.setBrush(paper);
    p_.drawRect(r);
  }
  // Walls, a partition, a door with its swing and a window: a small floor plan.
  void Plan(const QRectF& r, const QColor& ink) {
    // All measures are fractions of r, so the plan fits a rectangle of any size. For a plan 30 x
    // 24 at (16, 17) the partition stands at x = 16 + 16.5 = 32.5 and ends at y = 17 + 13.2 =
    // 30.2.
    const qreal l = r.left(), t = r.top(), w = r.width(), h = r.height();
    p_.setBrush(Qt::NoBrush);
    p_.setPen(Pen(ink, w / 14));
    p_.drawRect(r);
    p_.drawLine(QPointF(l + w * 0.55, t), QPointF(l + w * 0.55, t + h * 0.55));
    p_.drawLine(QPointF(l, t + h * 0.55), QPointF(l + w * 0.3, t + h * 0.55));
    // Thin lines would merge in a small image. At 24 pixels the thinnest pen is 2.67 units, while
    // the two window lines of a 30-unit plan are only 1.5 units apart.
    if (Small()) return;
    p_.setPen(Pen(ink, w / 30, Qt::DashLine));
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock. This
    // quarter runs from nine to six o'clock around the lower end of the partition, and its radius
    // of 0.45 h makes it end on the bottom wall.
    p_.drawArc(QRectF(l + w * 0.55 - h * 0.45, t + h * 0.55 - h * 0.45, h * 0.9, h * 0.9), 180 * 16, 90 * 16);
    p_.setPen(Pen(ink, w / 30));
    p_.drawLine(QPointF(l + w * 0.7, t + h), QPointF(l + w * 0.9, t + h));
    p_.drawLine(QPointF(l + w * 0.7, t + h - w / 20), QPointF(l + w * 0.9, t + h - w / 20));
  }
  void Grid(const QRectF& r, const QColor& line, qreal step) {
    p_.setPen(Pen(line, 0.5));
    // The lines start one step inside and stop before the far edge, so the border itself is not
    // drawn: from 10 to 54 in steps of 4 they stand at 14, 18 and so on to 50. The step must be
    // positive for the loops to end.
    for (qreal x = r.left() + step; x < r.right(); x += step) p_.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (qreal y = r.top() + step; y < r.bottom(); y += step) p_.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  }
  void Emblem(const QPointF& centre, qreal radius) {
    p_.setPen(Pen(Qt::white, radius / 5));
    p_.setBrush(QColor(200, 40, 40));
    p_.drawEllipse(centre, radius, radius);
    if (Small()) return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The font size is in grid units too, because the painter is scaled: a radius of 10 gives 13
    // units.
    font.setPixelSize(static_cast<int>(radius * 1.3));
    p_.setFont(font);
    p_.setPen(Qt::white);
    p_.drawText(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), Qt::AlignCenter,
                QStringLiteral("T"));
  }
  void Polygon(std::initializer_list<QPointF> points, const QColor& fill, const QColor& edge, qreal width = 1.5) {
    p_.setPen(Pen(edge, width));
    p_.setBrush(fill);
    p_.drawPolygon(QPolygonF(QList<QPointF>(points)));
  }

 private:
  QPainter p_;
  qreal scale_;
};

const QColor kInk(30, 40, 60);
const QColor kBlue(30, 90, 180);

void DrawIcon(int index, IconPainter& d) {
  QPainter& p = d.P();
  // The sheet and plan that several icons share. The plan lies inside the sheet, leaving a margin
  // of at least 5 units on each side.
  const QRectF sheet(10, 12, 44, 36), plan(16, 17, 30, 24);
  switch (index) {
    case 0:  // the program's own: a plan on white paper, the emblem at its corner
      d.Tile(QColor(60, 130, 210), QColor(20, 70, 150));
      d.Paper(sheet);
      d.Plan(plan, kInk);
      // Drawn last, to lie over the sheet's corner. With radius 10 it reaches x = 58, still within
      // the tile, which ends at 62.
      d.Emblem(QPointF(48, 47), 10);
      break;
    case 1:  // a blueprint: white lines on blue
      d.Tile(QColor(20, 60, 140), QColor(10, 35, 90));
      d.Grid(QRectF(6, 6, 52, 52), QColor(255, 255, 255, 50), 8);
      d.Plan(QRectF(12, 14, 40, 34), QColor(235, 245, 255));
      break;
    case 2:  // graph paper
      d.Tile(QColor(120, 190, 120), QColor(50, 130, 60));
      d.Paper(sheet, QColor(245, 255, 240));
      d.Grid(sheet, QColor(60, 160, 80, 140), 4);
      d.Plan(plan, kInk);
      break;
    case 3:  // a compass drawing an arc
      d.Tile(QColor(235, 200, 120), QColor(200, 140, 50));
      d.Paper(sheet);
      p.setPen(d.Pen(kBlue, 1.5));
      p.setBrush(Qt::NoBrush);
      // The circle has its centre at (32, 34) and a radius of 16; the arc runs over its top from
      // 20 to 160 degrees.
      p.drawArc(QRectF(16, 18, 32, 32), 20 * 16, 140 * 16);
      d.Polygon({{32, 8}, {34, 10}, {46, 40}, {44, 41}, {32, 14}, {20, 41}, {18, 40}, {30, 10}}, QColor(90, 90, 100),
                QColor(40, 40, 50), 1);
      // Only the brush changes here; the outline of the hinge uses the pen that Polygon left
      // behind.
      p.setBrush(QColor(200, 40, 40));
      p.drawEllipse(QPointF(32, 9), 3, 3);
      break;
    case 4:  // a set square over the paper
      d.Tile(QColor(150, 150, 170), QColor(90, 90, 120));
      d.Paper(sheet);
      d.Plan(plan, kInk);
      d.Polygon({{12, 54}, {52, 54}, {12, 18}}, QColor(120, 200, 230, 150), QColor(30, 110, 150));
      d.Polygon({{19, 48}, {36, 48}, {19, 33}}, QColor(255, 255, 255, 120), QColor(30, 110, 150), 1);
      break;
    case 5:  // a plan with its dimensions
      d.Tile(QColor(250, 170, 90), QColor(220, 100, 40));
      d.Paper(QRectF(8, 8, 48, 48));
      d.Plan(QRectF(16, 18, 34, 30), kInk);
      p.setPen(d.Pen(QColor(200, 60, 40), 0.8));
      // The dimension lines must match the plan's rectangle: 16 to 50 across is its left edge plus
      // its width of 34, and 18 to 48 down is its top plus its height of 30.
      p.drawLine(QPointF(16, 13), QPointF(50, 13));
      p.drawLine(QPointF(16, 11), QPointF(16, 15));
      p.drawLine(QPointF(50, 11), QPointF(50, 15));
      p.drawLine(QPointF(12, 18), QPointF(12, 48));
      break;
    case 6:  // a magnifier over the plan
      d.Tile(QColor(100, 180, 200), QColor(40, 120, 150));
      d.Paper(sheet);
      d.Plan(plan, kInk);
      // The handle comes before the lens so that the rim hides its inner end: (44, 44) is 11.3
      // units from the lens centre, and the 3-unit rim covers 9.5 to 12.5.
      p.setPen(d.Pen(QColor(60, 40, 30), 5));
      p.drawLine(QPointF(44, 44), QPointF(56, 56));
      p.setPen(d.Pen(QColor(60, 60, 70), 3));
      p.setBrush(QColor(220, 240, 255, 140));
      p.drawEllipse(QPointF(36, 36), 11, 11);
      break;
    case 7:  // a printer giving a sheet
      d.Tile(QColor(170, 170, 180), QColor(110, 110, 125));
      d.Paper(QRectF(18, 6, 28, 22));
      d.Plan(QRectF(22, 9, 20, 15), kInk);
      p.setPen(d.Pen(QColor(40, 40, 50), 1.5));
      p.setBrush(QColor(70, 75, 90));
      p.drawRoundedRect(QRectF(8, 26, 48, 20), 4, 4);
      // The lower sheet is drawn over the printer's body, which makes it seem to come out of the
      // front. It keeps the dark pen set for the body.
      p.setBrush(Qt::white);
      p.drawRect(QRectF(18, 42, 28, 14));
      p.setBrush(QColor(90, 220, 90));
      p.drawEllipse(QPointF(50, 32), 2, 2);
      break;
    case 8:  // a stack of drawings
      d.Tile(QColor(180, 140, 100), QColor(120, 85, 55));
      // Counts down so that the backmost sheet is painted first. Sheet 3 starts at (19, 23) in a
      // grey of 219, and sheet 0 ends up on top at (10, 14), where the plan is drawn.
      for (int i = 3; i >= 0; --i)
        d.Paper(QRectF(10 + i * 3, 14 + i * 3, 38, 30), QColor(255 - i * 12, 255 - i * 12, 250));
      d.Plan(QRectF(15, 18, 26, 20), kInk);
      break;
    case 9:  // tracing paper over a plan
      d.Tile(QColor(200, 200, 200), QColor(140, 140, 150));
      d.Paper(QRectF(8, 10, 40, 34));
      d.Plan(QRectF(13, 14, 28, 24), kInk);
      // The alpha of 170 lets the first plan show through the upper sheet.
      d.Paper(QRectF(18, 20, 40, 34), QColor(230, 240, 250, 170));
      d.Plan(QRectF(23, 25, 28, 24), QColor(30, 90, 180, 200));
      break;
    case 10:  // red corrections on a plan
      d.Tile(QColor(240, 120, 120), QColor(180, 40, 50));
      d.Paper(sheet);
      d.Plan(plan, kInk);
      p.setPen(d.Pen(QColor(220, 20, 20), 2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(38, 26), 8, 6);
      p.drawLine(QPointF(22, 44), QPointF(27, 50));
      p.drawLine(QPointF(27, 50), QPointF(40, 38));
      break;
    case 11:  // the drawing window's black background and its coloured pens
      d.Tile(QColor(40, 40, 50), QColor(5, 5, 10));
      d.Plan(QRectF(12, 14, 40, 34), QColor(0, 230, 230));
      p.setPen(d.Pen(QColor(255, 220, 0), 1.2));
      p.drawLine(QPointF(8, 31), QPointF(56, 31));
      p.setPen(d.Pen(QColor(255, 80, 200), 1.2));
      p.drawEllipse(QPointF(44, 22), 5, 5);
      break;
    case 12:  // a technical pen
      d.Tile(QColor(120, 110, 200), QColor(70, 55, 150));
      d.Paper(sheet);
      p.setPen(d.Pen(kInk, 1.5));
      p.drawLine(QPointF(14, 44), QPointF(36, 44));
      p.drawLine(QPointF(14, 38), QPointF(28, 38));
      d.Polygon({{54, 8}, {58, 12}, {34, 40}, {30, 36}}, QColor(30, 30, 35), QColor(10, 10, 10), 1);
      d.Polygon({{30, 36}, {34, 40}, {27, 44}}, QColor(200, 200, 210), QColor(60, 60, 70), 1);
      break;
    // Takes index 13, the last one, which has no case of its own.
    default:  // layers, one above the other
      d.Tile(QColor(90, 200, 170), QColor(30, 140, 120));
      // Paints from the bottom up, with centres at y = 40, 30 and 20. Each diamond reaches 10
      // units up and down, so it covers the upper half of the one below.
      for (int i = 2; i >= 0; --i) {
        const qreal y = 20 + i * 10;
        const QColor colours[] = {QColor(250, 250, 250), QColor(255, 210, 90), QColor(120, 170, 250)};
        d.Polygon({{32, y - 10}, {54, y}, {32, y + 10}, {10, y}}, colours[i], QColor(30, 60, 70), 1.2);
      }
      break;
  }
}

// A new QImage has undefined pixels, so it must be cleared before shapes with transparent
// surroundings are painted on it.
QImage Transparent(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

QImage ProgramIcon(int index, int size) {
  QImage image = Transparent(size);
  {
    // The inner block destroys the painter, and so ends the painting, before the image is
    // returned.
    IconPainter painter(image);
    // An index out of range takes the nearest icon, so -1 draws icon 0.
    DrawIcon(std::clamp(index, 0, kInstallerIconCount - 1), painter);
  }
  return image;
}

QImage DocumentIcon(desktop::DocumentIcon icon, int size) {
  QImage image = Transparent(size);
  IconPainter d(image);
  QPainter& p = d.P();
  // A sheet with its corner folded over.
  QPainterPath page;
  // The edge from (42, 4) to (54, 16) cuts off the corner; the grey triangle drawn below fills the
  // inner side of that cut as the fold.
  page.moveTo(12, 4);
  page.lineTo(42, 4);
  page.lineTo(54, 16);
  page.lineTo(54, 60);
  page.lineTo(12, 60);
  page.closeSubpath();
  p.setPen(d.Pen(QColor(90, 90, 100), 1.5));
  p.setBrush(Qt::white);
  p.drawPath(page);
  p.setBrush(QColor(220, 220, 228));
  p.drawPolygon(QPolygonF({QPointF(42, 4), QPointF(42, 16), QPointF(54, 16)}));
  struct Look {
    QColor band;
    const char* label;
  };
  // Each type has its own band colour and label; a value other than Drawing or Symbol takes the
  // last look.
  const Look look = icon == desktop::DocumentIcon::Drawing  ? Look{QColor(30, 90, 180), "JWC"}
                    : icon == desktop::DocumentIcon::Symbol ? Look{QColor(30, 140, 90), "JWK"}
                                                            : Look{QColor(200, 60, 40), "TVO"};
  if (icon == desktop::DocumentIcon::Symbol) {
    // A door and its swing: a part of a drawing.
    p.setPen(d.Pen(kInk, 2));
    p.drawLine(QPointF(20, 40), QPointF(20, 18));
    p.setPen(d.Pen(kInk, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The arc is centred on the hinge at (20, 40) with a radius of 22, the length of the door. It
    // runs from (42, 40) on the wall line up to the door's end at (20, 18).
    p.drawArc(QRectF(-2, 18, 44, 44), 0, 90 * 16);
    p.setPen(d.Pen(kInk, 2));
    p.drawLine(QPointF(16, 40), QPointF(46, 40));
  } else {
    d.Plan(QRectF(18, 14, 28, 26), kInk);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(look.band);
  // The band covers the page's full width, 12 to 54, and its bottom 16 units.
  p.drawRect(QRectF(12, 44, 42, 16));
  // At 24 pixels the 11-unit letters would be only about 4 pixels high, so small icons show the
  // colour alone.
  if (!d.Small()) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(12, 44, 42, 16), Qt::AlignCenter, QString::fromLatin1(look.label));
  }
  return image;
}

QIcon ProgramIconSet(int index) {
  QIcon icon;
  // Each size is drawn afresh instead of scaled, so the pen minimum and the small-image rule apply
  // to it.
  for (const int size : desktop::kIconSizes) icon.addPixmap(QPixmap::fromImage(ProgramIcon(index, size)));
  return icon;
}

QByteArray PngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The images are painted with premultiplied alpha, while PNG stores straight alpha. The buffer
  // writes directly into bytes.
  image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
  return bytes;
}

}  // namespace tarvo
