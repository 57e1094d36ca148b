#pragma once
// The texts the folder tree, the file list, the favourite folders and the
// workspace bar show. Where a text names an item, the name follows or stands
// between the two parts.

namespace tarvo::browsertexts {

// The tree's fixed items.
inline constexpr char kDesktop[] = "デスクトップ";
inline constexpr char kComputer[] = "コンピュータ";

// The list's columns.
inline constexpr char kNameColumn[] = "名前";
inline constexpr char kDummyColumn[] = "ﾀﾞﾐｰ";
inline constexpr char kPathColumn[] = "パス";

// The item menu of the file list and the folder tree.
inline constexpr char kOpen[] = "開く(&O)";
inline constexpr char kRename[] = "名前の変更(&M)";
inline constexpr char kMoveToTrash[] = "ゴミ箱へ移動(&D)";
inline constexpr char kCopyPath[] = "パスをコピー(&C)";
inline constexpr char kShowFolder[] = "フォルダを開く(&F)";

// Renaming, moving to the trash and opening: "「" name, then the text.
inline constexpr char kQuoteOpen[] = "「";
inline constexpr char kEmptyName[] = "名前を入力してください。";
inline constexpr char kNameWithSlash[] = "名前に \"/\" は使えません。";
inline constexpr char kDotName[] = "\".\" と \"..\" は名前に使えません。";
inline constexpr char kNameExists[] =
    "」という名前のファイルまたはフォルダが既にあります。\n別の名前を指定してください。";
inline constexpr char kCannotRename[] = "」の名前を変更できません。";
inline constexpr char kAskMoveToTrash[] = "」をゴミ箱へ移動しますか？";
inline constexpr char kCannotMoveToTrash[] = "」をゴミ箱へ移動できません。";
inline constexpr char kCannotOpen[] = "」を開くプログラムを起動できません。";

// Favourite folders.
inline constexpr char kAskRemoveFavourite[] = ") を削除しますか？";
inline constexpr char kRemoveFavouriteCaption[] = "お気に入りフォルダの削除...";
inline constexpr char kCannotAddFolder[] = "このフォルダを追加することは出来ません！";
// Adding a favourite folder, and organising them.
inline constexpr char kAddFavouriteCaption[] = "お気に入りフォルダに追加...";
inline constexpr char kFavouriteNameLabel[] = "名前(&N):";
inline constexpr char kFavouritePathLabel[] = "パス(&P):";
inline constexpr char kOrganiseFavouritesCaption[] = "お気に入りフォルダの整理...";
inline constexpr char kMoveUp[] = "上へ(&T)";
inline constexpr char kMoveDown[] = "下へ(&B)";
inline constexpr char kDeleteFavourite[] = "削除(&D)";
inline constexpr char kFavouritesFull[] = "これ以上登録できません。\n整理してからやり直してください。\n";

// The project tree's drag and drop.
inline constexpr char kDropOntoParent[] = "An item can't be dropped onto its parent";
inline constexpr char kDropOntoChild[] = "An item can't be dropped onto one of its children";

// The workspace bar: its title, its title bar's buttons and its tabs.
inline constexpr char kWorkspaceTitle[] = "ﾜｰｸｽﾍﾟｰｽ";
inline constexpr char kFloatButton[] = "フローティング";
inline constexpr char kCloseButton[] = "閉じる";
inline constexpr char kFolderTab[] = "ﾌｫﾙﾀﾞ";
// The search field above the file list and its check box.
inline constexpr char kSearchPlaceholder[] = "検索";
inline constexpr char kSearchSubFolders[] = "サブフォルダも検索";
inline constexpr char kSearching[] = "検索中...";
inline constexpr char kFoundCount[] = "件";
inline constexpr char kProjectTab[] = "ﾌﾟﾛｼﾞｪｸﾄ";
inline constexpr char kPageTab[] = "ﾍﾟｰｼﾞ";

// Why the thumbnail view shows a file's icon instead of its picture.
inline constexpr char kThumbnailFileGone[] = "ファイルが見つかりません。";
inline constexpr char kThumbnailNotADrawing[] = "JWC 図面、JWK シンボル、TVO コンテナのどれでもありません。";
inline constexpr char kThumbnailNoPaper[] = "図面に用紙の大きさがありません。";
inline constexpr char kThumbnailNotDrawn[] = "縮小画像を作れませんでした。";

}  // namespace tarvo::browsertexts
