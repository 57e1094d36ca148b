#include "gui/shell/Artwork.h"

#include <QLinearGradient>
#include <QPainter>

#include "core/ProductVersion.h"
#include "core/shell/ShellTexts.h"

namespace tarvo {
namespace {

QFont Face(int pixelSize, bool bold) {
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// A few walls and a door swing: a drawing in the background of the title.
void PlanSketch(QPainter& p, const QRect& area) {
  p.setPen(QPen(QColor(255, 255, 255, 60), 2));
  const int l = area.left(), t = area.top(), w = area.width(), h = area.height();
  p.drawRect(l, t, w, h);
  p.drawLine(l + w / 2, t, l + w / 2, t + h * 2 / 3);
  p.drawLine(l, t + h / 2, l + w / 3, t + h / 2);
  p.setPen(QPen(QColor(255, 255, 255, 40), 1, Qt::DashLine));
  p.drawArc(QRect(l + w / 2 - h / 3, t + h * 2 / 3 - h / 3, h * 2 / 3, h * 2 / 3), 0, 90 * 16);
  for (int x = l; x <= l + w; x += w / 6) p.drawLine(x, t + h + 8, x, t + h + 16);
}

}  // namespace

QString ProductVersionTitle() {
  return QString::fromUtf8(shelltexts::kProductVersionTitle) + QString::fromLatin1(kProductVersion);
}

QPixmap TitleArtwork() {
  QPixmap pixmap(480, 300);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 300);
  sky.setColorAt(0, QColor(16, 40, 96));
  sky.setColorAt(1, QColor(8, 96, 128));
  p.fillRect(pixmap.rect(), sky);
  PlanSketch(p, QRect(250, 40, 190, 150));
  p.setPen(Qt::white);
  p.setFont(Face(64, true));
  p.drawText(QRect(32, 60, 400, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TARVO"));
  p.setFont(Face(18, false));
  p.drawText(QRect(36, 140, 420, 30), Qt::AlignLeft, QString::fromUtf8(shelltexts::kArtworkSubtitle));
  p.setFont(Face(13, false));
  p.setPen(QColor(220, 230, 240));
  p.drawText(QRect(36, 240, 420, 20), Qt::AlignLeft,
             QString::fromUtf8(shelltexts::kArtworkVersion) + QString::fromLatin1(kProductVersion));
  p.drawText(QRect(36, 262, 420, 20), Qt::AlignLeft, QString::fromUtf8(shelltexts::kArtworkCopyright));
  return pixmap;
}

QPixmap EmblemArtwork() {
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 3));
  p.setBrush(QColor(200, 40, 40));
  p.drawEllipse(QRectF(4, 4, 56, 56));
  p.setFont(Face(34, true));
  p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("T"));
  return pixmap;
}

}  // namespace tarvo
