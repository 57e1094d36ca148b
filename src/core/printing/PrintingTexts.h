#pragma once
// The texts printing shows the user (UTF-8): the print command bar, the
// continuous printing dialog and the messages of both.

namespace tarvo::printtexts {

inline constexpr char kNoDefaultPrinter[] = "通常使うプリンタが設定されていません。";
// The printer that writes PDF files, always there.
inline constexpr char kPdfPrinterLabel[] = "PDF ファイル";

// The print command bar.
inline constexpr char kBarTitle[] = "印刷";
inline constexpr char kCaptionSeparator[] = " → ";
inline constexpr char kStatusConfirm[] = "出力範囲はこれで ＯＫ ですか？";
inline constexpr char kStatusPick[] = "出力範囲を指定してください！";
// The tip of the bar's button that picks the anchor of the print range.
inline constexpr char kAnchorPickerTip[] = "出力範囲のどの点をマウスに合わせるかを選んで、図面上で範囲を指定します";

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

// Printer setup (kPrinterSetup) and the print dialog (kFilePrint): the printer, its
// paper, orientation and quality, and for a job its copies and pages.
inline constexpr char kSetupTitle[] = "プリンタの設定";
inline constexpr char kPrintTitle[] = "印刷";
inline constexpr char kOkButton[] = "OK";
inline constexpr char kPrinterLabel[] = "プリンタ名:";
inline constexpr char kPaperLabel[] = "用紙サイズ:";
inline constexpr char kOrientationLabel[] = "印刷の向き:";
inline constexpr char kPortrait[] = "縦";
inline constexpr char kLandscape[] = "横";
inline constexpr char kQualityLabel[] = "印刷品質:";
inline constexpr char kQualityDraft[] = "ドラフト";
inline constexpr char kQualityLow[] = "低";
inline constexpr char kQualityMedium[] = "標準";
inline constexpr char kQualityHigh[] = "高";
inline constexpr char kDotsPerInch[] = " dpi";
inline constexpr char kPrintableArea[] = "印刷できる範囲: ";
inline constexpr char kMillimetres[] = " mm";
inline constexpr char kPrinterStopped[] = "（停止中）";
inline constexpr char kPrinterNotAccepting[] = "（ジョブを受け付けていません）";
inline constexpr char kCollate[] = "部単位で印刷";
inline constexpr char kPageRangeLabel[] = "印刷範囲:";
inline constexpr char kAllPages[] = "すべて";
inline constexpr char kSomePages[] = "ページ指定";
inline constexpr char kPageTo[] = "～";
// The save dialog of the PDF printer, and the folder of continuous printing into PDF files.
inline constexpr char kSavePdfTitle[] = "PDF ファイルに印刷";
inline constexpr char kPdfFilter[] = "PDF ファイル (*.pdf)";
inline constexpr char kPdfFolderTitle[] = "PDF ファイルを保存するフォルダ";

// The print preview (kFilePrintPreview).
inline constexpr char kPreviewTitle[] = "印刷プレビュー";
inline constexpr char kPreviousPage[] = "前ページ";
inline constexpr char kNextPage[] = "次ページ";
inline constexpr char kPreviewPrint[] = "印刷...";
inline constexpr char kPreviewClose[] = "閉じる";
inline constexpr char kPageOf[] = " / ";

// The progress of a print job of more than one page.
inline constexpr char kPrintingTitle[] = "印刷中";
inline constexpr char kPrintingPage[] = "印刷中のページ: ";
// A print job into a PDF file whose file could not be written; the path follows.
inline constexpr char kPdfNotWritten[] = "PDF ファイルを書き込めませんでした:\n";
// Asked when that file is one the user may not write; the path comes first.
inline constexpr char kReplaceReadOnlyPdf[] = "\nは書き込み禁止のファイルです。印刷した PDF で置き換えますか？";

// A job a print queue could not take: the queue's name in the brackets, then
// the reason, then what the print system said, if anything.
inline constexpr char kQueueOpen[] = "プリンタ「";
inline constexpr char kQueueClose[] = "」";
inline constexpr char kQueueMissing[] = "が見つかりません。";
inline constexpr char kQueueStopped[] = "は停止しています。";
inline constexpr char kQueueNotAccepting[] = "は印刷ジョブを受け付けていません。";
inline constexpr char kQueueRejected[] = "が印刷ジョブを受け付けませんでした。";
inline constexpr char kQueueUnreachable[] = "に接続できませんでした（印刷システムが動いていません）。";
inline constexpr char kNothingPrinted[] = "\n印刷は行われませんでした。";

// The status bar after a job: the file or the job's name and queue fill in.
inline constexpr char kPrintedToPdf[] = "PDF ファイルに印刷しました: ";
inline constexpr char kSentJob[] = "印刷ジョブ ";
inline constexpr char kSentJobTo[] = " をプリンタ「";
inline constexpr char kSentJobEnd[] = "」に送りました";
inline constexpr char kJobCancelled[] = "印刷を中止しました";

}  // namespace tarvo::printtexts
