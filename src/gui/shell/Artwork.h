#pragma once
// The program's own pictures: the title picture of the splash window and the
// About box (bitmap 108) and the emblem at the About box's top right (144).
#include <QPixmap>

namespace tarvo {

QPixmap TitleArtwork();
QPixmap EmblemArtwork();
// The product, the systems it runs on and the version, for the About box title.
QString ProductVersionTitle();

}  // namespace tarvo
