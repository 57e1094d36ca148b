#include "gui/shell/QtTextSupplement.h"

#include <cstring>

#include "core/shell/ShellTexts.h"

namespace tarvo {
namespace {

struct SupplementedText {
  const char* context;
  const char* source;
  const char* disambiguation;  // null when the text has none
  const char* japanese;
};

constexpr SupplementedText kTexts[] = {
    {"QAbstractFileIconProvider", "Folder", "All other platforms", shelltexts::kQtFolder},
    {"QAbstractFileIconProvider", "Drive", nullptr, shelltexts::kQtDrive},
    {"QAbstractFileIconProvider", "Unknown", nullptr, shelltexts::kQtUnknown},
};

bool Same(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return (a == nullptr || *a == '\0') && (b == nullptr || *b == '\0');
  return std::strcmp(a, b) == 0;
}

}  // namespace

QString QtTextSupplement::translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int) const {
  for (const SupplementedText& text : kTexts) {
    if (Same(text.context, context) && Same(text.source, sourceText) && Same(text.disambiguation, disambiguation)) {
      return QString::fromUtf8(text.japanese);
    }
  }
  return {};
}

}  // namespace tarvo
