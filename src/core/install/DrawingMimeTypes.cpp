#include "core/install/DrawingMimeTypes.h"

namespace tarvo::desktop {
namespace {

constexpr DrawingMimeType kTypes[] = {
    {"application/x-jwc-drawing", "*.jwc", "jw_cad(c)data", nullptr, "JW_CAD drawing", "JW_CAD 図面",
     "com.quorvik.Tarvo-drawing", DocumentIcon::Drawing},
    {"application/x-jwc-symbol", "*.jwk", "jw_cad(c)sym", nullptr, "JW_CAD symbol", "JW_CAD シンボル",
     "com.quorvik.Tarvo-symbol", DocumentIcon::Symbol},
    // A compound file: the OLE2 signature of its parent type recognises it.
    {"application/x-tarvo-container", "*.tvo", nullptr, "application/x-ole-storage", "TARVO drawing file",
     "TARVO図面ファイル", "com.quorvik.Tarvo-container", DocumentIcon::Container},
};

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
    if (type.magic != nullptr) {
      xml += std::string("    <magic priority=\"60\">\n      <match type=\"string\" offset=\"0\" value=\"") +
             type.magic + "\"/>\n    </magic>\n";
    }
    // Patterns without case-sensitive="true" match ".JWC" as well as ".jwc".
    xml += std::string("    <glob pattern=\"") + type.glob + "\"/>\n";
    xml += "  </mime-type>\n";
  }
  return xml + "</mime-info>\n";
}

}  // namespace tarvo::desktop
