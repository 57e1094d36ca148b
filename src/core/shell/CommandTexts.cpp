#include "core/shell/CommandTexts.h"

#include <algorithm>
#include <vector>

#include "core/model/CommandIds.h"

namespace tarvo {
namespace {

using namespace commands;

const char kHexDigits[] = "0123456789ABCDEF";

std::vector<CommandText> FixedTexts() {
  return {
      {kFileNew, "新規作成(&N)", "新しいブラウズウィンドウを開きます\n新規作成", "Ctrl+N"},
      {kFileOpen, "開く(&O)...", "既存の図面ファイルを開きます\n開く", "Ctrl+O"},
      {kFileClose, "閉じる(&C)", "作業中のドキュメントを閉じます\n閉じる", ""},
      {kFileSave, "上書き保存(&S)", "作業中のドキュメントを上書きして保存します\n上書き保存", "Ctrl+S"},
      {kCloseAll, "全て閉じる(&O)", "開いている全てのドキュメントを閉じます\n全て閉じる", ""},
      {kPrint, "印刷(&P)...", "図面を印刷します\n印刷", ""},
      {kContinuousPrint, "ﾄﾞｷｭﾒﾝﾄ連続印刷(&L)...", "開いている図面を続けて印刷します\n連続印刷", ""},
      // The print dialog, then the job: Ctrl+P, in no menu (the menu's item opens the print bar).
      {kFilePrint, "印刷(&P)...", "印刷ダイアログを開いて図面を印刷します\n印刷", "Ctrl+P"},
      {kFilePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "印刷イメージを表示します\n印刷プレビュー", ""},
      {kPrinterSetup, "ﾌﾟﾘﾝﾀの設定(&R)...", "プリンタと印刷オプションを変更します\nプリンタの設定", ""},
      {kAppExit, "TARVO の終了(&X)", "アプリケーションを終了します\n終了", "Ctrl+Q"},
      {kEditCut, "切り取り(&T)", "選択範囲を切り取ってクリップボードに移動します\n切り取り", ""},
      {kEditCopy, "ｺﾋﾟｰ(&C)", "図面をクリップボードにコピーします\nコピー", "Ctrl+C"},
      {kEditPaste, "貼り付け(&P)", "クリップボードの内容を貼り付けます\n貼り付け", ""},
      {kDrawProperties, "ドロープロパティ(&C)...", "印刷と描画プロパティの設定\nドロープロパティ", ""},
      {kViewStandardBar, "標準", "ツールバーの表示/非表示を切り替えます\n標準ツールバー", ""},
      {kToggleMultiWindowBar, "ﾏﾙﾁｳｨﾝﾄﾞｳ", "マルチウインドウバーの表示/非表示を切り替えます\nﾏﾙﾁｳｨﾝﾄﾞｳ", ""},
      {kViewStatusBar, "ｽﾃｰﾀｽ", "ステータスバーの表示/非表示を切り替えます\nｽﾃｰﾀｽ", ""},
      {kToggleLayerBar, "ﾚｲﾔｰ", "レイヤーバーの表示/非表示を切り替えます\nﾚｲﾔｰ", ""},
      {kToggleLayerGroupBar, "ﾚｲﾔｰｸﾞﾙｰﾌﾟ", "レイヤーグループバーの表示/非表示を切り替えます\nﾚｲﾔｰｸﾞﾙｰﾌﾟ", ""},
      {kToggleWorkspaceBar, "ﾜｰｸｽﾍﾟｰｽ", "ワークスペースの表示/非表示を切り替えます\nﾜｰｸｽﾍﾟｰｽ", ""},
      {kRefresh, "最新の情報に更新(&R)", "現在のフォルダーのコンテンツを最新の状態に更新します。\n最新の情報に更新",
       "F5"},
      {kShowAllFiles, "全て(&A)", "フォルダ内の全てのファイルを表示します\n全ファイル表示", ""},
      {kShowTvoFiles, "TV&O", "フォルダ内で 拡張子が TVO のファイルを表示します\nTVOファイル表示", ""},
      {kShowJwcFiles, "JW&C", "フォルダ内で 拡張子が JWC のファイルを表示します\nJWCファイル表示", ""},
      {kShowJwkFiles, "JW&K", "フォルダ内で 拡張子が JWK のファイルを表示します\nJWKファイル表示", ""},
      {kShowDxfFiles, "&DXF", "フォルダ内で 拡張子が DXF のファイルを表示します\nDXFファイル表示", ""},
      {kShowBakFiles, "B&AK", "フォルダ内で 拡張子が BAK のファイルを表示します\nBAKファイル表示", ""},
      {kEditMode, "ｴﾃﾞｨｯﾄﾓｰﾄﾞ(&E)", "ブラウズ用ウィンドウを閉じ、エディットモードに切りかえる\nエディットモード", ""},
      {kSingleBrowse, "ｼﾝｸﾞﾙﾌﾞﾗｳｽﾞ(&S)", "図面を閲覧するブラウズモードに切り替える\nシングルブラウズ", ""},
      {kMultiBrowse1x1, "ﾏﾙﾁﾌﾞﾗｳｽﾞ &1x1", "ウインドウの整列→マルチウインドウ １×１\nマルチウインドウ １×１", ""},
      {kMultiBrowse2x2, "ﾏﾙﾁﾌﾞﾗｳｽﾞ &2x2", "ウインドウの整列→マルチウインドウ ２×２\nマルチウインドウ ２×２", ""},
      {kMultiBrowse3x3, "ﾏﾙﾁﾌﾞﾗｳｽﾞ &3x3", "ウインドウの整列→マルチブラウズウ ３×３\nマルチブラウズ ３×３", ""},
      {kMultiBrowse4x4, "ﾏﾙﾁﾌﾞﾗｳｽﾞ &4x4", "ウインドウの整列→マルチウインドウ ４×４\nマルチウインドウ ４×４", ""},
      {kMultiBrowse5x5, "ﾏﾙﾁﾌﾞﾗｳｽﾞ &5x5", "ウインドウの整列→マルチウインドウ ５×５\nマルチウインドウ ５×５", ""},
      {kPreviousDocument, "前のページ(&P)", "前のドキュメントを現在のウィンドウに差し替えします\n前のページ", "PgUp"},
      {kNextDocument, "次のページ(&X)", "次のドキュメントを現在のウィンドウに差し替えします\n次のページ", "PgDown"},
      {kWindowCascade, "重ねて表示(&C)", "ウィンドウを重ねて表示します\n重ねて表示", ""},
      {kWindowTile, "並べて表示(&T)", "ウィンドウを並べて表示します\n並べて表示", ""},
      {kNextWindow, "次のウィンドウ(&N)", "次のウインドウを最大表示します\n次のウインドウ", ""},
      {kZoomIn, "拡大(&I)", "表示を拡大します (ホイールではカーソルの位置を中心に)\n拡大", "+"},
      {kZoomOut, "縮小(&O)", "表示を縮小します\n縮小", "-"},
      {kZoomWholePaper, "用紙全体(&W)", "用紙全体を表示します\n用紙全体", "Home"},
      {kDetailsView, "詳細表示(&D)", "ファイルを一覧で表示します\n詳細表示", ""},
      {kThumbnailView, "縮小表示(&T)", "ファイルを縮小画像で表示します (Ctrl+ホイールで大きさを変えます)\n縮小表示",
       ""},
      {kFullScreen, "全画面表示(&U)", "ウィンドウを画面全体に表示します (F11 で戻ります)\n全画面表示", "F11"},
      {kSingleExpand, "シングル拡張(&S)", "現在選択されている階層のみ展開します\n選択階層のみ展開", ""},
      {kAddFavouriteFolder, "お気に入りフォルダに追加(&A)...",
       "現在のフォルダをお気に入りに追加します\nお気に入りに追加", ""},
      {kOrganiseFavouriteFolders, "お気に入りフォルダの整理(&O)...", "お気に入りフォルダを整理します\nお気に入りの整理",
       ""},
      {kPageWizard, "ﾍﾟｰｼﾞｳｨｻﾞｰﾄﾞ(&P)...", "レイヤーの組み合わせからページを作ります\nページウィザード", ""},
      {kDeleteAllPages, "全ページ削除(&D)", "全てのページを削除します\n全ページ削除", ""},
      {kCopyPages, "追加(&A)...", "選択したページのコピーを追加します\nページの追加", ""},
      {kDeleteSelectedPages, "削除(&D)", "選択したページを削除します\nページの削除", ""},
      {kRenamePage, "名前の変更(&M)...", "現在のページの名前を変更します\nページ名の変更", ""},
      {kAddFavouritePages, "お気に入りページに追加(&A)...",
       "現在の全ページを名前付きで登録します\nお気に入りページに追加", ""},
      {kOrganiseFavouritePages, "お気に入りページの整理(&O)...", "お気に入りページを整理します\nお気に入りページの整理",
       ""},
      {kManual, "TARVO の使い方(&M)", "マウスとキーの使い方を含む説明書を表示します\n使い方", "F1"},
      {kHomePage, "最新版ダウンロード(&N)", "TARVO のホームページを開きます\n最新版ダウンロード", ""},
      {kUninstall, "TARVO のｱﾝｲﾝｽﾄｰﾙ(&U)...",
       "このユーザーのためにインストールした TARVO を削除します\nアンインストール", ""},
      {kAppAbout, "TARVO のﾊﾞｰｼﾞｮﾝ情報(&A)...", "プログラム情報、バージョン、著作権を表示します\nバージョン情報", ""},
      {kContextHelp, "ヘルプ(&H)", "ボタン、メニュー、ウィンドウのヘルプを表示します\nヘルプ", "Shift+F1"},
  };
}

std::vector<CommandText> BuildTable() {
  std::vector<CommandText> table = FixedTexts();
  for (int n = 0; n < 16; ++n) {
    const std::string digit(1, kHexDigits[n]);
    table.push_back({kLayerGroupFirst + n, "ﾚｲﾔｰｸﾞﾙｰﾌﾟ" + digit, "ﾚｲﾔｰｸﾞﾙｰﾌﾟ" + digit + "\nGroup " + digit, ""});
    table.push_back({kLayerFirst + n, "ﾚｲﾔｰ" + digit, "ﾚｲﾔｰ" + digit + "\nLayer " + digit, ""});
  }
  table.push_back({kAllLayerGroups, "ALL ﾚｲﾔｰｸﾞﾙｰﾌﾟ", "ALL ﾚｲﾔｰｸﾞﾙｰﾌﾟ\nALL Group", ""});
  table.push_back({kAllLayers, "ALL ﾚｲﾔｰ", "ALL ﾚｲﾔｰ\nALL Layer", ""});
  return table;
}

}  // namespace

const CommandText* FindCommandText(int id) {
  static const std::vector<CommandText> table = BuildTable();
  const auto found = std::find_if(table.begin(), table.end(), [id](const CommandText& t) { return t.id == id; });
  return found == table.end() ? nullptr : &*found;
}

std::string StatusPromptOf(std::string_view prompt) { return std::string(prompt.substr(0, prompt.find('\n'))); }

std::string ToolTipOf(std::string_view prompt) {
  const std::size_t lineBreak = prompt.find('\n');
  return lineBreak == std::string_view::npos ? std::string() : std::string(prompt.substr(lineBreak + 1));
}

}  // namespace tarvo
