#include "gui/browser/BrowserIcons.h"

#include <QFileIconProvider>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace tarvo {
namespace {

constexpr int kSize = 16;
constexpr qreal kScale = 2.0;

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kFolderFace(232, 190, 80);
const QColor kFolderBack(205, 160, 60);
const QColor kBlue(30, 80, 170);

QIcon Drawn(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(QSize(kSize, kSize) * kScale);
  pixmap.setDevicePixelRatio(kScale);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
  }
  return QIcon(pixmap);
}

void Folder(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kFolderBack);
  p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(14.5, 5), QPointF(14.5, 13.5),
                           QPointF(1.5, 13.5)}));
  p.setBrush(kFolderFace);
  p.drawRect(QRectF(1.5, 6.5, 13, 7));
}

// A sheet with a small plan drawn on it.
void Drawing(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawRect(QRectF(1.5, 2.5, 13, 11));
  p.setPen(QPen(kBlue, 1));
  p.drawRect(QRectF(3.5, 4.5, 6, 5));
  p.drawLine(QPointF(9.5, 7), QPointF(12.5, 7));
  p.drawLine(QPointF(6.5, 9.5), QPointF(6.5, 11.5));
}

// Sheets stacked: a layer group; one sheet: a layer.
void Layers(QPainter& p, int count, const QColor& face) {
  for (int i = count - 1; i >= 0; --i) {
    const qreal dy = 3.0 * i;
    p.setPen(QPen(kInk, 1));
    p.setBrush(i == 0 ? face : face.lighter(125));
    p.drawPolygon(
        QPolygonF({QPointF(8, 2.5 + dy), QPointF(14.5, 5.5 + dy), QPointF(8, 8.5 + dy), QPointF(1.5, 5.5 + dy)}));
  }
}

void Pages(QPainter& p) {
  for (int i = 2; i >= 0; --i) {
    const QRectF r(2.5 + i * 2, 1.5 + i * 2, 8, 10);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
  }
  p.setPen(QPen(kBlue, 1));
  for (int line = 0; line < 3; ++line) p.drawLine(QPointF(4.5, 8 + 2 * line), QPointF(9.5, 8 + 2 * line));
}

void Star(QPainter& p) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const qreal angle = -M_PI / 2 + i * M_PI / 5;
    const qreal radius = i % 2 == 0 ? 7.0 : 3.0;
    const QPointF point(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
    if (i == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  star.closeSubpath();
  p.setPen(QPen(QColor(150, 100, 10), 1));
  p.setBrush(QColor(250, 200, 40));
  p.drawPath(star);
}

QIcon Themed(const char* name, QFileIconProvider::IconType fallback) {
  static QFileIconProvider provider;
  return QIcon::fromTheme(QString::fromLatin1(name), provider.icon(fallback));
}

QIcon WithLinkArrow(const QIcon& icon) {
  QPixmap pixmap = icon.pixmap(QSize(kSize, kSize), kScale);
  pixmap.setDevicePixelRatio(kScale);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kPaper);
  p.drawRect(QRectF(0.5, 8.5, 7, 7));
  p.setPen(QPen(kInk, 1.2));
  p.drawLine(QPointF(2.5, 13.5), QPointF(5.5, 10.5));
  p.drawLine(QPointF(3.2, 10.5), QPointF(5.5, 10.5));
  p.drawLine(QPointF(5.5, 10.5), QPointF(5.5, 12.8));
  return QIcon(pixmap);
}

}  // namespace

QIcon WorkspaceTabImage(int tab) {
  switch (tab) {
    case 0:
      return Drawn(Folder);
    case 1:
      return Drawn(Drawing);
    default:
      return Drawn(Pages);
  }
}

QIcon ProjectTreeImage(int image) {
  switch (image) {
    case 0:
      return Drawn(Drawing);
    case 1:
      return Drawn([](QPainter& p) { Layers(p, 3, QColor(90, 150, 220)); });
    case 2:
      return Drawn([](QPainter& p) { Layers(p, 1, QColor(120, 190, 120)); });
    default:
      return Drawn(Folder);
  }
}

QIcon FavouriteFolderImage() {
  return Drawn([](QPainter& p) {
    Folder(p);
    p.scale(0.6, 0.6);
    p.translate(10, 8);
    Star(p);
  });
}

QIcon FolderItemIcon(FolderItemKind kind) {
  static const QIcon desktop = Themed("user-desktop", QFileIconProvider::Desktop);
  static const QIcon home = Themed("user-home", QFileIconProvider::Folder);
  static const QIcon computer = Themed("computer", QFileIconProvider::Computer);
  static const QIcon volume = Themed("drive-harddisk", QFileIconProvider::Drive);
  static const QIcon folder = Themed("folder", QFileIconProvider::Folder);
  switch (kind) {
    case FolderItemKind::Desktop:
      return desktop;
    case FolderItemKind::Home:
      return home;
    case FolderItemKind::Computer:
      return computer;
    case FolderItemKind::Volume:
      return volume;
    case FolderItemKind::Folder:
      break;
  }
  return folder;
}

QIcon FileIcon(const std::string& iconName, bool drawing, bool isLink) {
  static QHash<QString, QIcon> made;
  QString name = QString::fromStdString(iconName);
  if (drawing && !QIcon::hasThemeIcon(name)) name = QStringLiteral("(drawing)");
  const QString key = isLink ? name + QStringLiteral("@") : name;
  if (const auto found = made.constFind(key); found != made.constEnd()) return *found;
  QIcon icon = drawing && name == QStringLiteral("(drawing)")
                   ? Drawn(Drawing)
                   : QIcon::fromTheme(name, Themed("text-x-generic", QFileIconProvider::File));
  if (isLink) icon = WithLinkArrow(icon);
  made.insert(key, icon);
  return icon;
}

}  // namespace tarvo
