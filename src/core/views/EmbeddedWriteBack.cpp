#include "core/views/EmbeddedWriteBack.h"

namespace tarvo {

std::string CannotWriteBackMessage(const std::string& path) {
  return "図面をファイルに書き込めませんでした。\n" + path +
         "\nファイルは元のままです。書き込める場所にしてからもう一度閉じてください。";
}

bool WriteBackOnClose(CJwDoc& document, Prompts& prompts) {
  if (!document.IsModified() || !document.IsLoaded()) return true;
  if (document.OnSaveDocument(document.PathName())) return true;
  prompts.Show(CannotWriteBackMessage(document.PathName()), PromptButtons::Ok, PromptIcon::Error);
  return false;
}

}  // namespace tarvo
