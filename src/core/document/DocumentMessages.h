#pragma once
// The texts a drawing document shows the user.
#include <string>

#include "core/platform/FileAccess.h"

namespace tarvo::messages {

inline constexpr char kCannotOpenFile[] = "ファイルを開けません";
inline constexpr char kReadFailed[] = "ファイルの読込に失敗しました\nファイルが破損している可能性もあります\n";
inline constexpr char kDamagedContainer[] =
    "ファイルの読込に失敗しました\nTVO ファイル（複合ファイル）の構造が壊れています\n";
inline constexpr char kOutOfMemory[] = "メモリが足りないため、図面を読み込めませんでした\n";
inline constexpr char kPictureOutOfMemory[] = "メモリが足りないため、図面を表示できませんでした\n";
inline constexpr char kNewerVersion[] =
    "このﾌｧｲﾙは、現在のTARVOよりも新しいﾊﾞｰｼﾞｮﾝで作成している可能性があります。"
    "この図面を編集できないかもしれません。";

// Why a file that is no drawing at all was not read; the callers name the file.
inline constexpr char kNotADrawingReason[] = "JWC 図面、JWK シンボル、TVO ファイルのいずれでもありません";

// A message as the reason of a failed read: without its closing line break.
std::string ReasonOf(const char* message);

// Why a file could not be opened or written, in a few words; the system's
// own description for a problem without words of its own.
std::string FileProblemText(FileProblem problem, const std::string& detail = {});
// "ファイルを開けません", the file's name (UTF-8) and the reason, one a line.
std::string CannotOpenMessage(const std::string& path, FileProblem problem);
// The same with the reason a document recorded for a read that failed.
std::string ReadFailureMessage(const std::string& path, const std::string& reason);

}  // namespace tarvo::messages
