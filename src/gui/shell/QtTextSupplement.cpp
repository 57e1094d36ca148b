#include "gui/shell/QtTextSupplement.h"

#include <cstring>

namespace tarvo {
namespace {

struct SupplementedText {
  const char* context;
  const char* source;
  const char* disambiguation;  // null when the text has none
  const char* japanese;
};

constexpr SupplementedText kTexts[] = {
    {"QPrintSettingsOutput", "Pages", nullptr, "ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     nullptr,
     "印刷するページまたは範囲をカンマで区切って指定します。範囲は二つの番号をハイフンでつなぎます。例: 3,5-7,9 "
     "ではページ 3, 5, 6, 7, 9 を印刷します。"},
    {"QPrintSettingsOutput", "Double Sided Printing", nullptr, "両面印刷"},
    {"QPrintSettingsOutput", "Off", nullptr, "しない"},
    {"QPrintSettingsOutput", "Long side binding", nullptr, "長辺綴じ"},
    {"QPrintSettingsOutput", "Short side binding", nullptr, "短辺綴じ"},
    {"QPrintPropertiesWidget", "Advanced", nullptr, "詳細設定"},
    {"QAbstractFileIconProvider", "Folder", "All other platforms", "フォルダ"},
    {"QAbstractFileIconProvider", "Drive", nullptr, "ドライブ"},
    {"QAbstractFileIconProvider", "Unknown", nullptr, "不明"},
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
