#pragma once
// The texts the automation interface shows the user (UTF-8).

namespace tarvo::automationtexts {

// The folder picker a client opens without a title of its own.
inline constexpr char kFolderPickerTitle[] = "フォルダの参照";

}  // namespace tarvo::automationtexts
