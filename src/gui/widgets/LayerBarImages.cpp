/*
 * Paints the images of one bar in a fixed order, so that a state and a digit can be turned into an
 * index. PaletteOf chooses colours and face shape for the bar kind; Digit, All and Hidden then
 * each paint on a new pixmap from Blank. Coordinates are in units of the 16 x 15 image, and the
 * device pixel ratio set in Blank turns them into real pixels.
 */
#include "gui/widgets/LayerBarImages.h"

#include <QPainter>

namespace tarvo {
namespace {

constexpr qreal kScale = 2.0;  // drawn at twice the size, for sharp images on dense screens

// A display-only digit is itself coloured and has no face, while the other two states colour the
// face under a white digit.
struct Palette {
  QColor displayOnlyDigit, editableFace, writeFace;
  bool disc;  // layers are discs, groups squares
};

Palette PaletteOf(LayerBarKind kind) {
  if (kind == LayerBarKind::Group) return {QColor(0, 0, 255), QColor(0, 128, 128), QColor(0, 0, 128), false};
  return {QColor(128, 128, 0), QColor(128, 128, 0), QColor(128, 0, 0), true};
}

QPixmap Blank() {
  // 16 x 15 units at scale 2 make 32 x 30 pixels. The fill is needed because a new pixmap has
  // undefined contents.
  QPixmap pixmap(QSize(kLayerBarImageWidth, kLayerBarImageHeight) * kScale);
  pixmap.setDevicePixelRatio(kScale);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// The face is centred across the width: 1.5 + 13 + 1.5 = 16.
QRectF Face() { return QRectF(1.5, 1.0, 13.0, 13.0); }

void FillFace(QPainter& painter, const Palette& palette, const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  if (palette.disc) {
    painter.drawEllipse(Face());
  } else {
    painter.drawRoundedRect(Face(), 1.5, 1.5);
  }
}

void DrawLabel(QPainter& painter, const QString& text, const QColor& colour, int pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(pixelSize);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(Face(), Qt::AlignCenter, text);
}

QPixmap Digit(const Palette& palette, int n, LayerButtonState state) {
  QPixmap pixmap = Blank();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Base 16 gives one character for 0 to 15, so 10 becomes "A".
  const QString digit = QString::number(n, 16).toUpper();
  if (state == LayerButtonState::DisplayOnly) {
    DrawLabel(painter, digit, palette.displayOnlyDigit, 12);
  } else {
    FillFace(painter, palette, state == LayerButtonState::Editable ? palette.editableFace : palette.writeFace);
    DrawLabel(painter, digit, Qt::white, 11);
  }
  return pixmap;
}

QPixmap All(const Palette& palette) {
  QPixmap pixmap = Blank();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette.writeFace);
  painter.drawRoundedRect(QRectF(0.5, 1.5, 15.0, 12.0), 2.0, 2.0);
  DrawLabel(painter, QStringLiteral("ALL"), Qt::white, 7);
  return pixmap;
}

QPixmap Hidden(const Palette& palette) {
  QPixmap pixmap = Blank();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen dotted(QColor(96, 96, 96), 1.0, Qt::DotLine);
  painter.setPen(dotted);
  painter.setBrush(Qt::NoBrush);
  // The pen reaches half a unit to each side of the outline, so the inset keeps the dotted line
  // within the face.
  const QRectF face = Face().adjusted(0.5, 0.5, -0.5, -0.5);
  if (palette.disc) {
    painter.drawEllipse(face);
  } else {
    painter.drawRect(face);
  }
  return pixmap;
}

}  // namespace

QVector<QPixmap> LayerBarImages(LayerBarKind kind) {
  const Palette palette = PaletteOf(kind);
  QVector<QPixmap> images;
  images.reserve(kLayerBarImageCount);
  // The order of the states sets the index: 16 times the state's place plus n. An editable A is 16
  // + 10 = 26, a write 0 is 32, ALL is 48 and the hidden image 49.
  for (LayerButtonState state : {LayerButtonState::DisplayOnly, LayerButtonState::Editable, LayerButtonState::Write}) {
    for (int n = 0; n < 16; ++n) images.push_back(Digit(palette, n, state));
  }
  images.push_back(All(palette));
  images.push_back(Hidden(palette));
  return images;
}

}  // namespace tarvo
