#pragma once
// The texts the application object and the main frame show.

namespace tarvo::shelltexts {

inline constexpr char kApplicationTitle[] = "TARVO";
inline constexpr char kFrameTitle[] = "TARVO 図面ビューア";
inline constexpr char kInstallComplete[] = "インストールが完了しました";
// Shown when a file opened as a document is none of the drawing kinds (the
// document itself refuses such a file without a message); the path follows.
inline constexpr char kNotADrawing[] = "JWC 図面、JWK シンボル、TVO ファイルのいずれでもないため開けません:\n";
// Files of the command line that did not open; each follows with its reason.
inline constexpr char kFilesNotOpened[] = "次のファイルを開けませんでした:";
inline constexpr char kHomePageAddress[] = "https://tarvo.quorvik.jp/";
inline constexpr char kCannotOpenHomePage[] = "ホームページのアドレスが正しくありません";
inline constexpr char kRecentFilesEmpty[] = "最近使ったファイル";
// The buttons of the small dialogs.
inline constexpr char kOkButton[] = "OK";
inline constexpr char kCancelButton[] = "ｷｬﾝｾﾙ";
inline constexpr char kCloseButton[] = "閉じる";
// The buttons of the question asked before unsaved changes would be lost.
inline constexpr char kSaveButton[] = "保存";
inline constexpr char kDiscardButton[] = "破棄";
inline constexpr char kPromptCancelButton[] = "キャンセル";
// Closing a document with unsaved changes: its name, then this.
inline constexpr char kAskSaveChanges[] = " への変更を保存しますか？";
// A container that could not be written back; the path follows.
inline constexpr char kCannotSave[] = "ファイルを保存できません:\n";
// A command that ran out of memory; it stopped, the documents stay open.
inline constexpr char kOutOfMemory[] = "メモリが足りません";

// Status bar panes after the message pane, with the texts that set their widths.
inline constexpr char kScalePaneText[] = "10m ,　S = 1/10000";
inline constexpr char kOutputZoomPaneText[] = "出力倍率    100.00%";
inline constexpr char kKanaPaneText[] = "ｶﾅ";
inline constexpr char kCapsPaneText[] = "CAP";
inline constexpr char kNumPaneText[] = "NUM";
inline constexpr char kScrollPaneText[] = "SCRL";

// The tool bars' titles (the in-place frame's standard bar has the main frame's).
inline constexpr char kStandardBarTitle[] = "標準";
inline constexpr char kMultiWindowBarTitle[] = "ﾏﾙﾁｳｨﾝﾄﾞｳ";

inline constexpr char kOpenDialogTitle[] = "開く";
inline constexpr char kManualTitle[] = "TARVO の使い方";

// The about box's version line and the title artwork; the version number
// follows the texts that end in "バージョン ".
inline constexpr char kProductVersionTitle[] = "TARVO for Linux (Debian 12 / Qt 6)  バージョン ";
inline constexpr char kArtworkSubtitle[] = "JW_CAD 図面ビューア・ブラウザ・プリンタ";
inline constexpr char kArtworkVersion[] = "バージョン ";
inline constexpr char kArtworkCopyright[] = "© Quorvik TARVO";

// Texts of Qt's own file icons that Qt's translations leave in English.
inline constexpr char kQtFolder[] = "フォルダ";
inline constexpr char kQtDrive[] = "ドライブ";
inline constexpr char kQtUnknown[] = "不明";

}  // namespace tarvo::shelltexts
