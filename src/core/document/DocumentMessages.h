#pragma once
// The texts a drawing document shows the user.

namespace tarvo::messages {

inline constexpr char kCannotOpenFile[] = "ファイルを開けません";
inline constexpr char kReadFailed[] = "ファイルの読込に失敗しました\nファイルが破損している可能性もあります\n";
inline constexpr char kNewerVersion[] =
    "このﾌｧｲﾙは、現在のTARVOよりも新しいﾊﾞｰｼﾞｮﾝで作成している可能性があります。"
    "この図面を編集できないかもしれません。";

}  // namespace tarvo::messages
