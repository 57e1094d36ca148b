#pragma once
// The texts of pages and favourite page sets. Page names are Shift-JIS bytes
// like the names read from files; the messages are UTF-8 for the prompts.

namespace tarvo::pagetexts {

// " (基本ページ)" and " のコピー" in Shift-JIS.
inline constexpr char kBasePageName[] = " (\x8A\xEE\x96\x7B\x83\x79\x81\x5B\x83\x57)";
inline constexpr char kCopySuffix[] = " \x82\xCC\x83\x52\x83\x73\x81\x5B";

// The page wizard's question when pages exist.
inline constexpr char kRebuildCaption[] = "ページウィザードでページを作り直しますか？";
inline constexpr char kRebuildText[] =
    "ページは既に存在しています。\n全ページを削除し、レイヤ状態を一旦 基本ページ の設定に戻しますか？";
inline constexpr char kDeleteAllCaption[] = "作成済みの全ページを削除しますか？";
inline constexpr char kDeleteAllText[] = "全ページを削除し、レイヤ状態を 基本ページ に戻しますか？";

// Favourite page sets.
inline constexpr int kMaximumSets = 20;
inline constexpr char kTooManySets[] = "これ以上登録できません (最大 20）";
inline constexpr char kOverwriteSuffix[] = " は既に登録済みです。上書きしますか？";
inline constexpr char kCannotSave[] = "ページを登録できませんでした\nページ情報の書き込みに失敗しました";
inline constexpr char kCannotLoadCaption[] = "お気に入りページを読み込めません";
inline constexpr char kCannotLoadText[] = "図面ファイルを読み込んでから実行してください";
inline constexpr char kDeleteSetCaption[] = "お気に入りページの削除...";
inline constexpr char kDeleteSetSuffix[] = " を削除しますか？";
inline constexpr char kCannotDeleteSet[] = "お気に入りページを削除できませんでした";
inline constexpr char kCannotRead[] = "ページを呼び出せませんでした\nページ情報の読み込みに失敗しました";
// A set file that ends inside its pages, or goes beyond what a set holds;
// the file's path follows.
inline constexpr char kDamagedSet[] =
    "ページ情報のファイルが途中で終わっているか壊れています。読み込めたページだけを使います:\n";
// Saving more pages than a set holds, or a longer page name.
inline constexpr char kSetTooLarge[] =
    "ページを登録できませんでした\nお気に入りページに登録できるのは 1024 ページまで、ページ名は 4096 バイトまでです";
// Shift held on the Page tab: where the sets are written; the folder follows.
inline constexpr char kSetFolderNotice[] = "お気に入りページのファイルは次のフォルダに保存されます:\n";

// Why a set name cannot be a file name.
inline constexpr char kNameHasSeparator[] = "名前に \"/\" や \"\\\" は使えません";
inline constexpr char kNameHasControl[] = "名前に制御文字は使えません";
inline constexpr char kNameIsDots[] = "\".\" や \"..\" は名前に使えません";
inline constexpr char kNameHasNoFileName[] = "この名前にはファイル名にできない文字が含まれています";
inline constexpr char kCannotRename[] = "名前を変更できませんでした";

}  // namespace tarvo::pagetexts
