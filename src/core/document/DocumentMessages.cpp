#include "core/document/DocumentMessages.h"

namespace tarvo::messages {

std::string FileProblemText(FileProblem problem, const std::string& detail) {
  switch (problem) {
    case FileProblem::None:
      return {};
    case FileProblem::Missing:
      return "ファイルまたはフォルダが見つかりません";
    case FileProblem::NoPermission:
      return "アクセスが許可されていません";
    case FileProblem::NotRegularFile:
      return "通常のファイルではありません（フォルダ、デバイス、FIFO など）";
    case FileProblem::IsAnInput:
      return "読み込み中のファイルです";
    case FileProblem::ReadOnly:
      return "書き込み禁止のファイルです";
    case FileProblem::Exists:
      return "同じ名前のファイルがあります";
    case FileProblem::NameTooLong:
      return "パスまたはファイル名が長すぎます";
    case FileProblem::TooLarge:
      return "ファイルサイズの上限を超えます";
    case FileProblem::NoSpace:
      return "ディスクの空き容量が足りません";
    case FileProblem::OutOfMemory:
      return "メモリが足りません";
    case FileProblem::Other:
      break;
  }
  return detail.empty() ? "入出力エラー" : detail;
}

std::string ReasonOf(const char* message) {
  std::string reason(message);
  while (!reason.empty() && reason.back() == '\n') reason.pop_back();
  return reason;
}

std::string CannotOpenMessage(const std::string& path, FileProblem problem) {
  return ReadFailureMessage(path, FileProblemText(problem));
}

std::string ReadFailureMessage(const std::string& path, const std::string& reason) {
  return std::string(kCannotOpenFile) + "\n" + path + "\n" + reason;
}

}  // namespace tarvo::messages
