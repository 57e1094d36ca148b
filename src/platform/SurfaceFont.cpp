#include "platform/SurfaceFont.h"

#include <QStringList>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace tarvo {
namespace {

constexpr int kNormalWeight = 400;
constexpr int kHeaviestWeight = 1000;

std::string_view FaceBytes(const FontSpec& spec) {
  const char* face = spec.face.data();
  const auto* end = static_cast<const char*>(std::memchr(face, '\0', spec.face.size()));
  return {face, end ? static_cast<std::size_t>(end - face) : spec.face.size()};
}

bool IsVerticalFace(const FontSpec& spec) { return FaceBytes(spec).starts_with('@'); }

FaceSubstitute SubstituteFor(const FontSpec& spec, const TextCodec& codec) {
  std::string_view face = FaceBytes(spec);
  if (IsVerticalFace(spec)) face.remove_prefix(1);
  return SubstituteFace(QString::fromStdString(codec.ToUtf8(face)));
}

QFont MakeQFont(const FontSpec& spec, const QString& family) {
  QFont font;
  if (!family.isEmpty()) font.setFamilies(QStringList{family});
  font.setPixelSize(SurfaceFont::kReferencePixels);
  // Weight 0 is GDI's "don't care"; Qt takes the same 1..1000 scale.
  font.setWeight(static_cast<QFont::Weight>(spec.weight <= 0 ? kNormalWeight : std::min(spec.weight, kHeaviestWeight)));
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikeOut);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);
  return font;
}

}  // namespace

SurfaceFont::SurfaceFont(const FontSpec& spec, const TextCodec& codec)
    : SurfaceFont(spec, SubstituteFor(spec, codec)) {}

SurfaceFont::SurfaceFont(const FontSpec& spec, const FaceSubstitute& substitute)
    : spec_(spec),
      vertical_(IsVerticalFace(spec)),
      font_(MakeQFont(spec, substitute.family)),
      metrics_(font_),
      ascent_(substitute.cellAscentEm.value_or(metrics_.ascent() / kReferencePixels) * kReferencePixels),
      descent_(substitute.cellDescentEm.value_or(metrics_.descent() / kReferencePixels) * kReferencePixels),
      averageWidth_(metrics_.averageCharWidth()) {}

}  // namespace tarvo
