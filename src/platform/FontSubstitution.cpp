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
    Entry{"ＭＳ 明朝", "IPAMincho"},     Entry{"ＭＳ Ｐ明朝", "IPAPMincho"},
    Entry{"ＭＳ ゴシック", "IPAGothic"}, Entry{"ＭＳ Ｐゴシック", "IPAPGothic"},
    Entry{"MS Mincho", "IPAMincho"},     Entry{"MS PMincho", "IPAPMincho"},
    Entry{"MS Gothic", "IPAGothic"},     Entry{"MS PGothic", "IPAPGothic"},
};

}  // namespace

FaceSubstitute SubstituteFace(const QString& face) {
  for (const Entry& entry : kTable) {
    if (face == QString::fromUtf8(entry.face)) return {QString::fromLatin1(entry.family), kMsAscentEm, kMsDescentEm};
  }
  return {face, std::nullopt, std::nullopt};
}

}  // namespace tarvo
