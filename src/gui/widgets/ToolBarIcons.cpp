/*
 * Paints the picture of a command in a 16 x 16 square and returns it as an icon. ToolBarIcon
 * prepares a transparent pixmap and a painter, and Draw selects the picture by id, partly from the
 * shared shapes Sheet, Printer, Letter, Arrow and Windows. These shapes set the pen and brush they
 * need and leave them changed, so code that draws after them sets its own. An id without a picture
 * gives a wholly transparent icon.
 */
#include "gui/widgets/ToolBarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "core/model/CommandIds.h"

namespace tarvo {
namespace {

using namespace commands;

constexpr int kSize = 16;
constexpr qreal kScale = 2.0;

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(30, 80, 170);
const QColor kYellow(230, 190, 60);

void Sheet(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 3, r.top());
  path.lineTo(r.right(), r.top() + 3);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.drawPath(path);
}

// Drawn from back to front: the paper going in, the grey body, which starts at 6.5 where that
// paper ends, and the printed sheet over the body.
void Printer(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(180, 180, 180));
  p.drawRect(QRectF(1.5, 6.5, 13, 6));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 10.5, 7, 4));
}

void Letter(QPainter& p, const QString& text, const QColor& face, int pixelSize) {
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(pixelSize);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
}

void Arrow(QPainter& p, bool left) {
  QPainterPath path;
  // The two directions mirror each other about x = 8, so each pair of values adds up to 16: 2 and
  // 14, 9 and 7, 14 and 2. One path therefore serves both.
  const qreal tip = left ? 2 : 14, base = left ? 9 : 7, tail = left ? 14 : 2;
  path.moveTo(tip, 8);
  path.lineTo(base, 2);
  path.lineTo(base, 5.5);
  path.lineTo(tail, 5.5);
  path.lineTo(tail, 10.5);
  path.lineTo(base, 10.5);
  path.lineTo(base, 14);
  path.closeSubpath();
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(60, 150, 60));
  p.drawPath(path);
}

void Windows(QPainter& p, bool tiled) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  if (tiled) {
    p.drawRect(QRectF(1.5, 2.5, 6, 11));
    p.drawRect(QRectF(8.5, 2.5, 6, 11));
    p.fillRect(QRectF(2, 3, 5, 2), kBlue);
    p.fillRect(QRectF(9, 3, 5, 2), kBlue);
  } else {
    // Each window lies 3 units further right and down and covers part of the one before. The last
    // starts at 7.5 and ends at (15.5, 14.5), still inside the icon.
    for (int i = 0; i < 3; ++i) {
      const QRectF r(1.5 + i * 3, 1.5 + i * 3, 8, 7);
      p.setBrush(kPaper);
      p.drawRect(r);
      p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, 7.5, 2), kBlue);
    }
  }
}

void Draw(QPainter& p, int id) {
  switch (id) {
    case kFileNew:
      Sheet(p, QRectF(3.5, 1.5, 9, 13));
      break;
    case kFileOpen:
      p.setPen(QPen(kInk, 1));
      p.setBrush(kYellow);
      p.drawRect(QRectF(1.5, 4.5, 13, 9));
      p.setBrush(QColor(250, 220, 110));
      // The front of the folder is a slanted shape over the back, which makes it look open.
      p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
      break;
    case kFileSave:
      p.setPen(QPen(kInk, 1));
      p.setBrush(kBlue);
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      p.fillRect(QRectF(4, 2, 8, 5), kPaper);
      p.fillRect(QRectF(5, 10, 6, 4), QColor(200, 200, 200));
      break;
    case kPrint:
      Printer(p);
      break;
    case kFilePrintPreview:
      Sheet(p, QRectF(1.5, 1.5, 10, 13));
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(QColor(200, 230, 255));
      // The lens overlaps the sheet's lower right part, and the handle starts near its rim and
      // runs to the corner.
      p.drawEllipse(QRectF(6, 6, 6, 6));
      p.drawLine(QPointF(11, 11), QPointF(15, 15));
      break;
    case kDrawProperties:
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(240, 220, 180));
      p.drawEllipse(QRectF(1.5, 2.5, 13, 11));
      p.setPen(Qt::NoPen);
      // Only the first entry names std::tuple; it fixes the element type of the list, and the
      // braced entries after it are converted to that type. Each holds a colour and the centre of
      // a paint spot.
      for (const auto& [colour, x, y] :
           {std::tuple{QColor(220, 40, 40), 5.0, 6.0}, {QColor(40, 160, 40), 9.0, 5.5}, {kBlue, 11.0, 9.0}}) {
        p.setBrush(colour);
        p.drawEllipse(QPointF(x, y), 1.6, 1.6);
      }
      break;
    case kEditCut:
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(Qt::NoBrush);
      // The blades cross, so the one that starts at the upper left ends near the right handle and
      // the other near the left.
      p.drawLine(QPointF(5, 1), QPointF(10, 10));
      p.drawLine(QPointF(11, 1), QPointF(6, 10));
      p.drawEllipse(QRectF(2, 10, 4, 4));
      p.drawEllipse(QRectF(10, 10, 4, 4));
      break;
    case kEditCopy:
      Sheet(p, QRectF(1.5, 1.5, 8, 10));
      // The second sheet is drawn later and hides the lower right part of the first.
      Sheet(p, QRectF(6.5, 4.5, 8, 10));
      break;
    case kEditPaste:
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(170, 120, 60));
      p.drawRect(QRectF(2.5, 2.5, 10, 12));
      p.fillRect(QRectF(5, 1, 5, 3), QColor(120, 120, 120));
      // The sheet goes on last, over the board and its clip.
      Sheet(p, QRectF(7.5, 6.5, 7, 8));
      break;
    case kAppAbout:
      Letter(p, QStringLiteral("i"), kBlue, 12);
      break;
    case kHomePage:
      p.setPen(QPen(kBlue, 1));
      p.setBrush(QColor(200, 230, 255));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      // The narrow ellipse is centred on x = 8 like the circle, and reads as a meridian with the
      // line below it as the equator.
      p.drawEllipse(QRectF(5, 1.5, 6, 13));
      p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
      break;
    case kContextHelp:
      Letter(p, QStringLiteral("?"), QColor(90, 90, 90), 12);
      break;
    case kEditMode:
      Letter(p, QStringLiteral("E"), QColor(150, 60, 30), 11);
      break;
    case kSingleBrowse:
      Letter(p, QStringLiteral("S"), QColor(30, 110, 60), 11);
      break;
    case kWindowTile:
      Windows(p, true);
      break;
    case kWindowCascade:
      Windows(p, false);
      break;
    case kPreviousDocument:
      Arrow(p, true);
      break;
    case kNextDocument:
      Arrow(p, false);
      break;
    default:
      break;
  }
}

}  // namespace

QIcon ToolBarIcon(int commandId) {
  // 16 units at scale 2 make a pixmap of 32 x 32 pixels; the pixel ratio lets Draw keep to
  // coordinates from 0 to 16.
  QPixmap pixmap(QSize(kSize, kSize) * kScale);
  pixmap.setDevicePixelRatio(kScale);
  pixmap.fill(Qt::transparent);
  {
    // The block ends the painter before the pixmap is handed to the QIcon, so the icon receives
    // the finished picture.
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, commandId);
  }
  return QIcon(pixmap);
}

}  // namespace tarvo
