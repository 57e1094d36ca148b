#pragma once
// The labels of the draw property dialog, of its font dialog and of its
// registration dialog (UTF-8); their titles and messages are in
// DrawPropsMessages.h.

namespace tarvo::drawpropstexts {

// The property sets: the set box and its buttons.
inline constexpr char kSetLabel[] = "選択";
inline constexpr char kDelete[] = "削除";
inline constexpr char kRegister[] = "登録";
inline constexpr char kSetDefault[] = "初期値に設定";

inline constexpr char kPrintBlack[] = "白黒印刷する（オブジェクト貼付を含む）";
inline constexpr char kWidthsOnScreen[] = "描画ウィンドウでも線幅・点幅を有効にする";

// The pens: a row for each of pens 1..7 (pen 7 is the auxiliary pen) with
// its width and its colours on screen, display-only and in print.
inline constexpr char kPensGroup[] = "線と色";
inline constexpr char kPenWidthColumn[] = "線幅\n(mm)";
inline constexpr char kDisplayOnlyColumn[] = "表示のみ";
inline constexpr char kNormalColumn[] = "通常";
inline constexpr char kPrintColumn[] = "印刷";
inline constexpr char kAuxiliaryPen[] = "補助7";
inline constexpr char kCopyScreenToPrint[] = "Copy→";
inline constexpr char kCopyPrintToScreen[] = "←Copy";
inline constexpr char kBackground[] = "背景色";
inline constexpr char kPenZoomLabel[] = "一括線幅倍率";
// The unit after a magnification.
inline constexpr char kTimes[] = "倍";

// The text kinds: font, size, and the magnifications of all kinds.
inline constexpr char kTextsGroup[] = "文字";
inline constexpr char kChangeFont[] = "変更...";
inline constexpr char kFont[] = "フォント";
inline constexpr char kSizeLabel[] = "大きさ";
inline constexpr char kStrFutosaAllLabel[] = "一括太さ";
inline constexpr char kStrZoomAllLabel[] = "一括大きさ";

// The print range, the output magnification and the point diameter.
inline constexpr char kPrintGroup[] = "印刷";
inline constexpr char kPrintRectUser[] = "ユーザー設定";
inline constexpr char kPrintRectFrame[] = "枠線に合せる";
inline constexpr char kPrintRectAuto[] = "自動";
inline constexpr char kPrintRectLabel[] = "範囲";
inline constexpr char kOutZoomGroup[] = "出力倍率";
inline constexpr char kPercent[] = "（%）";
inline constexpr char kPointsGroup[] = "点";
inline constexpr char kTenWidthLabel[] = "直径";

// The font dialog (its title is kFont).
inline constexpr char kFontNameLabel[] = "フォント名:";
inline constexpr char kFontStyleLabel[] = "スタイル:";
inline constexpr char kFontSizeLabel[] = "サイズ:";
inline constexpr char kFontEffects[] = "文字飾り";
inline constexpr char kStrikeOut[] = "取り消し線";
inline constexpr char kUnderline[] = "下線";
inline constexpr char kFontSample[] = "Aaあア亜";

// The registration dialog.
inline constexpr char kRegisterNameLabel[] = "登録名:";

}  // namespace tarvo::drawpropstexts
