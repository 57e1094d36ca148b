#pragma once
// The three file types TARVO opens, as the desktop's shared MIME database
// knows them: their names, file name patterns, content signatures, comments
// and icons.
#include <span>
#include <string>

#include "core/platform/InstallerServices.h"

namespace tarvo::desktop {

// Text at a fixed offset that marks a type's files; with inCompoundFile it
// counts only in a file that begins with the compound file signature.
struct ContentSignature {
  const char* text;
  int offset = 0;
  bool inCompoundFile = false;
};

struct DrawingMimeType {
  const char* name;  // the MIME type
  const char* glob;  // matched in any case
  ContentSignature magic;
  const char* subClassOf;  // the parent type, or null
  const char* commentEn;
  const char* commentJa;
  const char* icon;  // the icon's name in the theme
  DocumentIcon picture;
};

std::span<const DrawingMimeType> DrawingMimeTypes();

// "type;type;type;" as the MimeType keys of desktop entries list them.
std::string MimeTypeList();

// The shared-mime-info package that declares the three types.
std::string MimePackageXml();

}  // namespace tarvo::desktop
