#pragma once
// Conversions between the system's colour values and Qt's.
#include <QColor>
#include <QRgb>

#include "core/model/Colour.h"

namespace tarvo {

inline QRgb ToQRgb(Colour c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
inline QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline Colour FromQRgb(QRgb c) { return Rgb(qRed(c), qGreen(c), qBlue(c)); }

}  // namespace tarvo
