#pragma once
// The texts and control ids of the page dialogs: the page wizard (154), the
// page rename dialog (162), the add-favourite dialog (163) and the organise
// dialog (164).

namespace tarvo::pagedialogs {

inline constexpr char kWizardTitle[] = "ページ ウィザード";
inline constexpr char kWizardIntro[] =
    "ページウィザードは、連続印刷する為のページ（レイヤー組み合わせリスト）を自動生成します。";
inline constexpr int kWizardGroups = 1035;
inline constexpr char kWizardGroupsText[] = "グループ単位";
inline constexpr char kWizardGroupsHelp[] = "１ページを レイヤーグループ（１６枚） 毎に割り当てます。";
inline constexpr int kWizardLayers = 1036;
inline constexpr char kWizardLayersText[] = "レイヤー単位";
inline constexpr char kWizardLayersHelp[] = "１ページを レイヤー（256枚）毎に割り当てます。";
inline constexpr int kWizardDisplayOnly = 1037;
inline constexpr char kWizardDisplayOnlyText[] = "[表示のみ] のレイヤー（グループ）を 全ページに割り当てる";

inline constexpr int kNameField = 1042;  // the edit of 162 and the combo box of 163
inline constexpr char kNameLabel[] = "名前(&N):";
inline constexpr char kRenameTitle[] = "ページ名の変更...";
inline constexpr char kAddFavouriteTitle[] = "お気に入りページに追加...";
inline constexpr char kAddFavouriteIntro[] = "現在の全ページを 名前付きで登録します！";

inline constexpr char kOrganiseTitle[] = "お気に入りページの整理...";
inline constexpr int kOrganiseList = 1046;
inline constexpr char kOrganiseColumn[] = "名前";
inline constexpr int kOrganiseColumnWidth = 570;
inline constexpr int kOrganiseUp = 1004;
inline constexpr char kOrganiseUpText[] = "上へ(&T)";
inline constexpr int kOrganiseDown = 1084;
inline constexpr char kOrganiseDownText[] = "下へ(&B)";
inline constexpr int kOrganiseDelete = 2000;
inline constexpr char kOrganiseDeleteText[] = "削除(&D)";

// The page list on the workspace bar.
inline constexpr int kPageList = 1034;

}  // namespace tarvo::pagedialogs
