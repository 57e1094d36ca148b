#include <gtest/gtest.h>

#include <set>

#include "core/model/CommandIds.h"
#include "core/pages/PageMenus.h"
#include "core/shell/CommandTexts.h"
#include "core/shell/MenuLayout.h"
#include "core/shell/ToolBarLayout.h"

namespace tarvo {
namespace {

std::vector<int> Ids(const MenuEntry& popup) { return CommandIdsOf(popup); }

TEST(CommandTexts, PromptSplitsIntoStatusTextAndToolTip) {
  const CommandText* group5 = FindCommandText(33023);
  ASSERT_NE(group5, nullptr);
  EXPECT_EQ(StatusPromptOf(group5->prompt), "ﾚｲﾔｰｸﾞﾙｰﾌﾟ5");
  EXPECT_EQ(ToolTipOf(group5->prompt), "Group 5");
  const CommandText* layerF = FindCommandText(33050);
  ASSERT_NE(layerF, nullptr);
  EXPECT_EQ(layerF->prompt, "ﾚｲﾔｰF\nLayer F");
  EXPECT_EQ(FindCommandText(33051)->prompt, "ALL ﾚｲﾔｰ\nALL Layer");
  EXPECT_EQ(FindCommandText(33034)->prompt, "ALL ﾚｲﾔｰｸﾞﾙｰﾌﾟ\nALL Group");
  EXPECT_EQ(ToolTipOf("no break"), "");
  EXPECT_EQ(StatusPromptOf("no break"), "no break");
  EXPECT_EQ(FindCommandText(12345), nullptr);
}

TEST(CommandTexts, TheSystemsOwnTextsStandAsGiven) {
  const std::vector<std::pair<int, std::string>> menuTexts = {{57600, "新規作成(&N)"},
                                                              {57602, "閉じる(&C)"},
                                                              {57603, "上書き保存(&S)"},
                                                              {57601, "開く(&O)..."},
                                                              {32784, "全て閉じる(&O)"},
                                                              {57664, "TARVO のﾊﾞｰｼﾞｮﾝ情報(&A)..."},
                                                              {33017, "最新版ダウンロード(&N)"},
                                                              {32798, "ﾚｲﾔｰ"},
                                                              {32799, "ﾚｲﾔｰｸﾞﾙｰﾌﾟ"},
                                                              {32840, "ﾜｰｸｽﾍﾟｰｽ"},
                                                              {33052, "ﾏﾙﾁｳｨﾝﾄﾞｳ"},
                                                              {59392, "標準"},
                                                              {59393, "ｽﾃｰﾀｽ"},
                                                              {32783, "ﾏﾙﾁﾌﾞﾗｳｽﾞ &5x5"},
                                                              {33202, "ｴﾃﾞｨｯﾄﾓｰﾄﾞ(&E)"},
                                                              {32770, "最新の情報に更新(&R)"},
                                                              {32797, "追加(&A)..."},
                                                              {32790, "削除(&D)"},
                                                              {32791, "名前の変更(&M)..."}};
  for (const auto& [id, text] : menuTexts) {
    ASSERT_NE(FindCommandText(id), nullptr) << id;
    EXPECT_EQ(FindCommandText(id)->menuText, text) << id;
  }
  EXPECT_EQ(FindCommandText(32795)->prompt, "次のウインドウを最大表示します\n次のウインドウ");
  EXPECT_EQ(FindCommandText(32794)->prompt, "次のドキュメントを現在のウィンドウに差し替えします\n次のページ");
}

TEST(MenuLayout, EveryCommandOfEveryMenuAndBarHasItsTexts) {
  std::vector<int> ids;
  for (MainMenu menu : {MainMenu::Frame, MainMenu::Document}) {
    for (const MenuEntry& popup : MainMenuLayout(menu)) {
      const auto some = Ids(popup);
      ids.insert(ids.end(), some.begin(), some.end());
    }
  }
  for (int i = 0; i < 5; ++i) {
    const auto some = Ids(ContextMenuPopup(i));
    ids.insert(ids.end(), some.begin(), some.end());
  }
  const auto pageList = Ids(PageListContextMenu());
  EXPECT_EQ(pageList, (std::vector<int>{32797, 32790, 32791}));
  ids.insert(ids.end(), pageList.begin(), pageList.end());
  for (auto buttons : {StandardToolBarButtons(), MultiWindowToolBarButtons()})
    ids.insert(ids.end(), buttons.begin(), buttons.end());
  for (int id : ids) {
    if (id == kSeparator) continue;
    const CommandText* text = FindCommandText(id);
    ASSERT_NE(text, nullptr) << id;
    EXPECT_FALSE(text->menuText.empty()) << id;
    EXPECT_FALSE(ToolTipOf(text->prompt).empty()) << id;
  }
}

TEST(MenuLayout, ContextPopupsHoldTheirCommandsInOrder) {
  EXPECT_EQ(ContextMenuPopup(kToolBarPopup).text, "ﾂｰﾙﾊﾞｰ");
  const std::vector<MenuEntry>& bars = ContextMenuPopup(kToolBarPopup).children;
  ASSERT_EQ(bars.size(), 8u);
  EXPECT_EQ(bars[3].kind, MenuEntry::Kind::Separator);
  EXPECT_EQ(bars[6].kind, MenuEntry::Kind::Separator);
  EXPECT_EQ(Ids(ContextMenuPopup(kToolBarPopup)), (std::vector<int>{59392, 33052, 59393, 32798, 32799, 32840}));
  EXPECT_EQ(ContextMenuPopup(kBrowseModePopup).text, "ﾌﾞﾗｳｽﾞﾓｰﾄﾞ(&B)");
  EXPECT_EQ(Ids(ContextMenuPopup(kBrowseModePopup)),
            (std::vector<int>{33202, 32778, 32779, 32780, 32781, 32782, 32783}));
  EXPECT_EQ(Ids(ContextMenuPopup(0)),
            (std::vector<int>{32770, 32772, 32777, 32773, 32774, 32775, 32776, 33320, 33321, 33080, 33081}));
  EXPECT_THROW(ContextMenuPopup(5), std::out_of_range);
}

TEST(MenuLayout, OnlyTheDocumentMenuCarriesCloseSaveAndPrinting) {
  const auto fileIds = [](MainMenu menu) {
    const auto ids = CommandIdsOf(MainMenuLayout(menu).front());
    return std::set<int>(ids.begin(), ids.end());
  };
  for (int id : {57602, 57603, 33053, 32900, 57609}) {
    EXPECT_EQ(fileIds(MainMenu::Frame).count(id), 0u) << id;
    EXPECT_EQ(fileIds(MainMenu::Document).count(id), 1u) << id;
  }
  for (MainMenu menu : {MainMenu::Frame, MainMenu::Document}) {
    const auto& file = MainMenuLayout(menu).front().children;
    EXPECT_EQ(std::count_if(file.begin(), file.end(),
                            [](const MenuEntry& e) { return e.kind == MenuEntry::Kind::RecentFiles; }),
              1);
  }
}

TEST(ToolBarLayout, StandardAndMultiWindowButtonsInOrder) {
  const auto standard = StandardToolBarButtons();
  EXPECT_EQ(
      std::vector<int>(standard.begin(), standard.end()),
      (std::vector<int>{57600, 57601, 57603, 0, 33053, 57609, 32771, 0, 57635, 57634, 57637, 0, 57664, 33017, 57669}));
  const auto multi = MultiWindowToolBarButtons();
  EXPECT_EQ(std::vector<int>(multi.begin(), multi.end()),
            (std::vector<int>{33202, 32778, 0, 57651, 57650, 0, 32793, 32794}));
  EXPECT_TRUE(HasDropDown(32771));
  EXPECT_TRUE(HasDropDown(32778));
  EXPECT_FALSE(HasDropDown(57601));
}

TEST(ToolBarLayout, LayerBarButtonsAndImages) {
  EXPECT_EQ(LayerBarButtonCommand(LayerBarKind::Group, 0), 33034);
  EXPECT_EQ(LayerBarButtonCommand(LayerBarKind::Group, 1), kSeparator);
  EXPECT_EQ(LayerBarButtonCommand(LayerBarKind::Group, 2), 33018);
  EXPECT_EQ(LayerBarButtonCommand(LayerBarKind::Group, 17), 33033);
  EXPECT_EQ(LayerBarButtonCommand(LayerBarKind::Layer, 0), 33051);
  EXPECT_EQ(LayerBarButtonCommand(LayerBarKind::Layer, 7), 33040);
  EXPECT_EQ(LayerBarButtonCommand(LayerBarKind::Layer, 18), kSeparator);
  EXPECT_EQ(LayerButtonImage(5, LayerButtonState::Hidden), 49);
  EXPECT_EQ(LayerButtonImage(5, LayerButtonState::DisplayOnly), 5);
  EXPECT_EQ(LayerButtonImage(5, LayerButtonState::Editable), 21);
  EXPECT_EQ(LayerButtonImage(15, LayerButtonState::Write), 47);
  EXPECT_EQ(LayerBarTitle(LayerBarKind::Group), "ﾚｲﾔｰ ｸﾞﾙｰﾌﾟ");
  EXPECT_EQ(LayerBarTitle(LayerBarKind::Layer), "ﾚｲﾔｰ");
  EXPECT_EQ(RecordedButton(kRightButtonDown), MouseButton::Right);
  EXPECT_EQ(RecordedButton(kLeftButtonDown), MouseButton::Left);
}

}  // namespace
}  // namespace tarvo
