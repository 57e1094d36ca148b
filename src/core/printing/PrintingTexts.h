#pragma once
// The texts printing shows the user (UTF-8): the print command bar, the
// continuous printing dialog and the messages of both.

namespace tarvo::printtexts {

inline constexpr char kNoDefaultPrinter[] = "通常使うプリンタが設定されていません。";

// The print command bar.
inline constexpr char kBarTitle[] = "印刷";
inline constexpr char kCaptionSeparator[] = " → ";
inline constexpr char kStatusConfirm[] = "出力範囲はこれで ＯＫ ですか？";
inline constexpr char kStatusPick[] = "出力範囲を指定してください！";

// The checks of whole-number and number fields: lowest + middle + highest + end.
inline constexpr char kNotAWholeNumber[] = "整数を入力してください。";
inline constexpr char kNotANumber[] = "数値を入力してください。";
inline constexpr char kRangeMiddle[] = " から ";
inline constexpr char kWholeRangeEnd[] = " までの整数を入力してください。";

// Continuous printing (dialog 114).
inline constexpr char kContinuousTitle[] = "ドキュメント連続印刷";
inline constexpr char kContinuousListLabel[] = "編集中のドキュメントリスト　（印刷するものにチェックを入れてください）";
inline constexpr char kFullPathColumn[] = "フルパス";
inline constexpr char kUseActiveSettings[] = "全てのドキュメントでアクティブドキュメントの印刷範囲設定を使用する";
inline constexpr char kCopiesLabel[] = "部数";
inline constexpr char kPrintButton[] = "印刷";
inline constexpr char kCancelButton[] = "キャンセル";
inline constexpr char kNoActiveDocument[] =
    "アクティブドキュメントの印刷プロパティの取得に失敗しました。\nアクティブドキュメントが見つかりません。\n"
    "印刷処理を中止します。";
inline constexpr char kActiveDocumentNotReady[] =
    "アクティブドキュメントの印刷プロパティの取得に失敗しました。\n"
    "アクティブドキュメントはファイルの準備が出来ていません。\n印刷処理を中止します。";

// The progress of a print job of more than one page.
inline constexpr char kPrintingTitle[] = "印刷中";
inline constexpr char kPrintingPage[] = "印刷中のページ: ";
// A print job into a PDF file whose file could not be written; the path follows.
inline constexpr char kPdfNotWritten[] = "PDF ファイルを書き込めませんでした:\n";
// Asked when that file is one the user may not write; the path comes first.
inline constexpr char kReplaceReadOnlyPdf[] = "\nは書き込み禁止のファイルです。印刷した PDF で置き換えますか？";

}  // namespace tarvo::printtexts
