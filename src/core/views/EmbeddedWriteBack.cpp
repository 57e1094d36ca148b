#include "core/views/EmbeddedWriteBack.h"

#include "core/document/DocumentMessages.h"
#include "core/document/ReadOnlyReplacement.h"

namespace tarvo {

std::string ReplaceReadOnlyQuestion(const std::string& path) {
  return path + "\nは書き込み禁止のファイルです。変更した図面で置き換えますか？";
}

std::string CannotWriteBackMessage(const std::string& path, const WriteResult& result) {
  return "図面をファイルに書き込めませんでした。\n" + path + "\n" +
         messages::FileProblemText(result.problem, result.detail) +
         "\nファイルは元のままです。\n\n変更を書き込まずに閉じますか？\n"
         "［いいえ］で開いたままにし、書き込める場所にしてからもう一度閉じることができます。";
}

WriteResult SaveContainerAsking(CJwDoc& document, Prompts& prompts) {
  const std::string& path = document.Shell().PathName();
  return WriteAskingToReplaceReadOnly(prompts, ReplaceReadOnlyQuestion(path), [&](const WriteRequest& request) {
    return document.OnSaveDocument(path, request);
  });
}

bool WriteBackOnClose(CJwDoc& document, Prompts& prompts) {
  if (!document.Shell().IsModified() || !document.IsLoaded()) return true;
  const std::string& path = document.Shell().PathName();
  const WriteResult result = SaveContainerAsking(document, prompts);
  if (result.Written()) return true;
  return prompts.Show(CannotWriteBackMessage(path, result), PromptButtons::YesNo, PromptIcon::Warning) ==
         PromptAnswer::Yes;
}

}  // namespace tarvo
