#pragma once
// The texts the render pass shows the user.

namespace tarvo::messages {

// The font of the first text could not be made: the pass draws nothing more.
inline constexpr char kTextFontFailed[] = "文字描画用メモリの確保に失敗しました";

}  // namespace tarvo::messages
