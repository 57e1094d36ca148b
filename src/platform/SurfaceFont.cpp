#include "platform/SurfaceFont.h"

#include <QFontMetricsF>
#include <QHashFunctions>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace tarvo {
namespace {

constexpr int kNormalWeight = 400;
constexpr int kHeaviestWeight = 1000;

std::string_view FaceBytes(const FontSpec& request) {
  const char* face = request.face.data();
  const auto* end = static_cast<const char*>(std::memchr(face, '\0', request.face.size()));
  return {face, end ? static_cast<std::size_t>(end - face) : request.face.size()};
}

bool IsVerticalFace(const FontSpec& request) { return FaceBytes(request).starts_with('@'); }

FaceSubstitute SubstituteFor(const FontSpec& request, const TextCodec& codec) {
  std::string_view face = FaceBytes(request);
  if (IsVerticalFace(request)) face.remove_prefix(1);
  return SubstituteFace(QString::fromStdString(codec.ToUtf8(face)));
}

QFont MakeQFont(const FontSpec& request, const QString& family) {
  QFont font;
  if (!family.isEmpty()) font.setFamilies(QStringList{family});
  font.setPixelSize(SurfaceFont::kReferencePixels);
  // Weight 0 is GDI's "don't care"; Qt takes the same 1..1000 scale.
  font.setWeight(
      static_cast<QFont::Weight>(request.weight <= 0 ? kNormalWeight : std::min(request.weight, kHeaviestWeight)));
  font.setItalic(request.italic);
  font.setUnderline(request.underline);
  font.setStrikeOut(request.strikeOut);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);
  return font;
}

}  // namespace

SurfaceFont::SurfaceFont(const FontSpec& request, const TextCodec& codec)
    : SurfaceFont(request, codec, SubstituteFor(request, codec)) {}

SurfaceFont::SurfaceFont(const FontSpec& request, const TextCodec& codec, const FaceSubstitute& substitute)
    : codec_(codec),
      request_(request),
      vertical_(IsVerticalFace(request)),
      font_(MakeQFont(request, substitute.family)),
      ownFace_(QRawFont::fromFont(font_)),
      key_(font_.key()),
      keyHash_(qHash(key_)) {
  const QFontMetricsF metrics(font_);
  ascent_ = substitute.cellAscentEm.value_or(metrics.ascent() / kReferencePixels) * kReferencePixels;
  descent_ = substitute.cellDescentEm.value_or(metrics.descent() / kReferencePixels) * kReferencePixels;
  averageWidth_ = metrics.averageCharWidth();
}

std::shared_ptr<const ShapedText> SurfaceFont::Shape(std::string_view shiftJis) const {
  if (const auto kept = shaped_.find(shiftJis); kept != shaped_.end()) return kept->second;
  const QString text = QString::fromStdString(codec_.ToUtf8(shiftJis));
  std::shared_ptr<const ShapedText> shaped = ShapedTextCache::Shared().Shape(font_, key_, keyHash_, ownFace_, text);
  if (shaped_.size() >= kMostKeptTexts) shaped_.clear();
  shaped_.emplace(shiftJis, shaped);
  return shaped;
}

}  // namespace tarvo
