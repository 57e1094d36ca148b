#pragma once
// A font collection (TTC) made of installed TrueType faces, each under a name
// of its own, so that a test can ask Qt for a face that only a collection
// holds and see which of its faces the text is drawn with.
#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <utility>
#include <vector>

namespace tarvo::test {

// faces: each face's font and the family name it takes in the collection.
QByteArray FontCollectionOf(const std::vector<std::pair<QRawFont, QString>>& faces);

// Registers a collection of IPAMincho and IPAGothic, in that order, as
// "Tarvo Collection Mincho" and "Tarvo Collection Gothic" with the
// application's fonts, once; false when the IPA fonts are not installed.
bool RegisterIpaCollection();
inline constexpr char kCollectionGothic[] = "Tarvo Collection Gothic";

}  // namespace tarvo::test
