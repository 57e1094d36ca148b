#include "core/install/DrawingMimeTypes.h"

#include "core/document/JwcFormat.h"

namespace tarvo::desktop {
namespace {

// The compound file signature, as the freedesktop database writes it.
constexpr char kCompoundFileSignature[] = "\\320\\317\\021\\340\\241\\261\\032\\341";

// The container writer makes a compound file of one stream, "Contents", and
// puts its data (or, for a small stream, the mini stream that holds it) in
// the first sector after the 512-byte header: the container's own signature
// lies at offset 512. Containers of other writers keep the compound file's
// type, refined by their extension.
constexpr int kContainerSignatureOffset = 512;

constexpr DrawingMimeType kTypes[] = {
    {"application/x-jwc-drawing",
     "*.jwc",
     {"jw_cad(c)data"},
     nullptr,
     "JW_CAD drawing",
     "JW_CAD 図面",
     "com.quorvik.Tarvo-drawing",
     DocumentIcon::Drawing},
    {"application/x-jwc-symbol",
     "*.jwk",
     {"jw_cad(c)sym"},
     nullptr,
     "JW_CAD symbol",
     "JW_CAD シンボル",
     "com.quorvik.Tarvo-symbol",
     DocumentIcon::Symbol},
    {"application/x-tarvo-container",
     "*.tvo",
     {jwc::kContainerSignature.data(), kContainerSignatureOffset, true},
     "application/x-ole-storage",
     "TARVO drawing file",
     "TARVO図面ファイル",
     "com.quorvik.Tarvo-container",
     DocumentIcon::Container},
};

std::string MatchXml(const char* text, int offset, const std::string& inner) {
  const std::string head =
      std::string("<match type=\"string\" offset=\"") + std::to_string(offset) + "\" value=\"" + text + "\"";
  return inner.empty() ? head + "/>" : head + ">" + inner + "</match>";
}

}  // namespace

std::span<const DrawingMimeType> DrawingMimeTypes() { return kTypes; }

std::string MimeTypeList() {
  std::string list;
  for (const DrawingMimeType& type : kTypes) list += std::string(type.name) + ";";
  return list;
}

std::string MimePackageXml() {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const DrawingMimeType& type : kTypes) {
    xml += std::string("  <mime-type type=\"") + type.name + "\">\n";
    xml += std::string("    <comment>") + type.commentEn + "</comment>\n";
    xml += std::string("    <comment xml:lang=\"ja\">") + type.commentJa + "</comment>\n";
    if (type.subClassOf != nullptr) xml += std::string("    <sub-class-of type=\"") + type.subClassOf + "\"/>\n";
    xml += std::string("    <icon name=\"") + type.icon + "\"/>\n";
    xml += "    <generic-icon name=\"image-x-generic\"/>\n";
    const ContentSignature& magic = type.magic;
    std::string match = MatchXml(magic.text, magic.offset, "");
    // A nested match holds only where the outer one does.
    if (magic.inCompoundFile) match = MatchXml(kCompoundFileSignature, 0, match);
    xml += "    <magic priority=\"60\">\n      " + match + "\n    </magic>\n";
    // Patterns without case-sensitive="true" match ".JWC" as well as ".jwc".
    xml += std::string("    <glob pattern=\"") + type.glob + "\"/>\n";
    xml += "  </mime-type>\n";
  }
  return xml + "</mime-info>\n";
}

}  // namespace tarvo::desktop
