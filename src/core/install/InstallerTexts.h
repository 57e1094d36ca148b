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
// Added to the installed program's completion message.
inline constexpr char kNoDesktopFolder[] =
    "デスクトップのフォルダーがないため、デスクトップのショートカットは作成しませんでした。";
// The record's path follows.
inline constexpr char kRecordNotWritten[] =
    "インストールの記録を書き込めなかったため、このインストールはアンインストールできません:\n";

// Uninstalling.
inline constexpr char kUninstallTitle[] = "TARVOｱﾝｲﾝｽﾄｰﾙ";
// The installation folder follows.
inline constexpr char kUninstallQuestion[] =
    "TARVO をアンインストールしますか？\n\n"
    "インストールしたフォルダーと、メニュー・デスクトップのショートカット、図面の種類、"
    "オートメーションの登録を削除します。\n";
inline constexpr char kUninstalled[] = "TARVO をアンインストールしました。";
// The files and folders kept follow, one a line.
inline constexpr char kUninstallKept[] = "次のものはインストールの後に変更または追加されたため、残しました:";
// The program's folder follows, then kNotInstalledHint.
inline constexpr char kNotInstalled[] =
    "このプログラムのフォルダーにはインストールの記録がないため、アンインストールできません:\n";
inline constexpr char kNotInstalledHint[] =
    "パッケージでインストールした TARVO は、パッケージマネージャーで削除してください。";
// The record's path follows.
inline constexpr char kRecordDamaged[] = "インストールの記録が壊れているため、アンインストールできません:\n";

// Under the icons, in the order of the icons.
inline constexpr const char* kIconLabels[] = {
    "標準",     "青焼き", "方眼紙",   "コンパス", "三角定規", "平面図",   "拡大鏡",
    "プリンタ", "図面箱", "トレース", "朱書き",   "夜間",     "製図ペン", "レイヤ",
};

}  // namespace tarvo::installertexts
