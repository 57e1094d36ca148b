#include "platform/FontSubstitution.h"

#include <array>

namespace tarvo {
namespace {

// The MS Mincho and MS Gothic families have cells exactly one em high.
constexpr double kMsAscentEm = 0.859375;
constexpr double kMsDescentEm = 0.140625;

struct Entry {
  const char* face;  // UTF-8
  const char* family;
};

// Both the Japanese names and the English ones of the MS faces.
constexpr std::array kTable{
    Entry{"ＭＳ 明朝", "IPAMincho"},         // fixed pitch
    Entry{"ＭＳ Ｐ明朝", "IPAPMincho"},      // proportional
    Entry{"ＭＳ ゴシック", "IPAGothic"},     // fixed pitch
    Entry{"ＭＳ Ｐゴシック", "IPAPGothic"},  // proportional
    Entry{"MS Mincho", "IPAMincho"},         // the English names
    Entry{"MS PMincho", "IPAPMincho"},       // of the same faces
    Entry{"MS Gothic", "IPAGothic"},         // in the same order
    Entry{"MS PGothic", "IPAPGothic"},       // as above
};

}  // namespace

FaceSubstitute SubstituteFace(const QString& face) {
  for (const Entry& entry : kTable) {
    if (face == QString::fromUtf8(entry.face)) return {QString::fromLatin1(entry.family), kMsAscentEm, kMsDescentEm};
  }
  return {face, std::nullopt, std::nullopt};
}

}  // namespace tarvo
