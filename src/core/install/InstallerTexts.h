#pragma once
// The texts of the installer: its dialog, its messages and the labels of the
// fourteen icons.

namespace tarvo::installertexts {

inline constexpr char kDialogTitle[] = "TARVO のインストール";
inline constexpr char kShortcutsGroup[] = "ショートカットの作成";
inline constexpr char kDesktop[] = "[デスクトップ]";
inline constexpr char kStartMenu[] = "[スタート]メニュー";
inline constexpr char kSendTo[] = "[送る]メニュー";
inline constexpr char kChooseIcon[] = "お好みのアイコンを１つ選択して下さい（作者一覧）";
inline constexpr char kFolderLabel[] = "インストール先：";
inline constexpr char kBrowse[] = "参照...";
inline constexpr char kOk[] = "OK";
inline constexpr char kCancel[] = "ｷｬﾝｾﾙ";
inline constexpr char kFolderPickerTitle[] = "ＴＡＲＶＯのインストール先を選択してください...";

inline constexpr char kMessageTitle[] = "TARVOｲﾝｽﾄｰﾙ";
inline constexpr char kCancelled[] = "ユーザー要求によりインストールが中断されました";
inline constexpr char kCopying[] = "ファイルをコピーしています...";
// The copy's progress window has a title of its own, apart from the messages'.
inline constexpr char kCopyProgressTitle[] = "コピー中 - TARVOｲﾝｽﾄｰﾙ";
// The failed file and the reason follow on lines of their own.
inline constexpr char kCopyFailed[] = "ファイルをコピーできなかったため、インストールを中止しました。";
inline constexpr char kCopyInterrupted[] = "コピーが中断されたため、インストールを中止しました。";
// The program's path follows.
inline constexpr char kStartFailed[] = "インストールしたプログラムを起動できませんでした:\n";

// Under the icons, in the order of the icons.
inline constexpr const char* kIconLabels[] = {
    "標準",     "青焼き", "方眼紙",   "コンパス", "三角定規", "平面図",   "拡大鏡",
    "プリンタ", "図面箱", "トレース", "朱書き",   "夜間",     "製図ペン", "レイヤ",
};

}  // namespace tarvo::installertexts
