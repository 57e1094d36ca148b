// The draw property dialog's controls and what they do at once.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "core/drawprops/DrawPropsMessages.h"
#include "drawprops/DialogTestSupport.h"
#include "gui/drawprops/ColourSwatchButton.h"

namespace tarvo {
namespace {

using drawprops_testing::DialogSet;
using drawprops_testing::DialogTest;

QColor CentrePixel(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST_F(DialogTest, ShowsEveryControlWithItsLabels) {
  Open();
  EXPECT_EQ(dialog->windowTitle(), "ドロープロパティ");
  for (int id : {1066, 1068, 1067, 1086, 1,    2,    1012, 1065, 1049, 1050, 1060, 1019,
                 1111, 1112, 1110, 1114, 1113, 1013, 1014, 1001, 1000, 1043, 1004, 1063})
    Control<QWidget>(id);
  for (int pen = 0; pen < 7; ++pen) {
    Control<ColourSwatchButton>(1300 + pen);
    Control<ColourSwatchButton>(600 + pen);
    Control<ColourSwatchButton>(700 + pen);
  }
  for (int id = 1006; id <= 1011; ++id) EXPECT_EQ(Control<QLineEdit>(id)->text(), QString::number((id - 1005) * 0.1));
  EXPECT_FALSE(Control<QLineEdit>(1012)->isEnabled());
  EXPECT_TRUE(Control<QLineEdit>(1112)->isReadOnly());
  EXPECT_EQ(Control<QLineEdit>(1000)->text(), "70");

  QStringList groups;
  for (const QGroupBox* group : dialog->findChildren<QGroupBox*>()) groups << group->title();
  EXPECT_EQ(groups, (QStringList{"線と色", "文字", "印刷", "出力倍率", "点"}));
  QStringList labels;
  for (const QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
  for (const char* text :
       {"選択", "線幅\n(mm)", "表示のみ", "通常", "印刷", "Pen.1", "Pen.6", "補助7", "背景色", "一括線幅倍率", "倍",
        "フォント", "大きさ", "一括太さ", "一括大きさ", "範囲", "（%）", "直径", "(mm)"})
    EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;

  auto* printRect = Control<QComboBox>(1001);
  ASSERT_EQ(printRect->count(), 3);
  EXPECT_EQ(printRect->itemText(0), "ユーザー設定");
  EXPECT_EQ(printRect->itemText(1), "枠線に合せる");
  EXPECT_EQ(printRect->itemText(2), "自動");
  EXPECT_EQ(printRect->currentIndex(), 2);
  EXPECT_EQ(Control<QCheckBox>(1004)->text(), "白黒印刷する（オブジェクト貼付を含む）");
  EXPECT_EQ(Control<QCheckBox>(1063)->text(), "描画ウィンドウでも線幅・点幅を有効にする");
  EXPECT_EQ(Control<QWidget>(2)->property("text").toString(), "ｷｬﾝｾﾙ");
}

TEST_F(DialogTest, TenTabsSelectTheTextKind) {
  Open();
  auto* tabs = Control<QTabBar>(1111);
  ASSERT_EQ(tabs->count(), 10);
  EXPECT_EQ(tabs->tabText(0), "F1");
  EXPECT_EQ(tabs->tabText(9), "F10");
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(Control<QLineEdit>(1112)->text(), "Face1");
  EXPECT_EQ(Control<QLineEdit>(1114)->text(), "1");
  tabs->setCurrentIndex(9);
  EXPECT_EQ(Control<QLineEdit>(1112)->text(), "Face10");
  EXPECT_EQ(Control<QLineEdit>(1114)->text(), "10");
}

TEST_F(DialogTest, PrintSwatchesAreBlankAndInertWhileBlackPrintingIsOn) {
  Open();  // LPT_Black on, hozyo7Flag off
  for (int id = 700; id <= 706; ++id) {
    auto* swatch = Control<ColourSwatchButton>(id);
    EXPECT_FALSE(swatch->IsPainted()) << id;
    EXPECT_NE(CentrePixel(swatch), QColor(0, 0, 255)) << id;
    Click(id);
  }
  EXPECT_TRUE(choosers.colourStarts.empty());
  EXPECT_EQ(CentrePixel(Control<QWidget>(600)), QColor(255, 0, 0));
  EXPECT_EQ(CentrePixel(Control<QWidget>(1300)), QColor(0, 255, 0));
  EXPECT_EQ(CentrePixel(Control<QWidget>(1060)), QColor(255, 255, 0));

  // "Copy→" still copies into the print colours.
  Click(1049);
  Click(1004);  // black printing off, at once
  for (int id = 700; id <= 705; ++id) {
    EXPECT_TRUE(Control<ColourSwatchButton>(id)->IsPainted()) << id;
    EXPECT_EQ(CentrePixel(Control<QWidget>(id)), QColor(255, 0, 0)) << id;
  }
  EXPECT_FALSE(Control<ColourSwatchButton>(706)->IsPainted());
  Click(1065);
  EXPECT_TRUE(Control<ColourSwatchButton>(706)->IsPainted());
  EXPECT_EQ(dialog->Result().LPT_Black, 0);
  EXPECT_EQ(dialog->Result().hozyo7Flag, 1);
}

TEST_F(DialogTest, ASwatchOpensTheColourDialogWithItsColour) {
  Open();
  choosers.colours = {QColor(10, 20, 30), std::nullopt};
  Click(603);
  EXPECT_EQ(choosers.colourStarts, std::vector<QColor>{QColor(255, 0, 0)});
  EXPECT_EQ(dialog->Result().WPenColor[4], Rgb(10, 20, 30));
  EXPECT_EQ(CentrePixel(Control<QWidget>(603)), QColor(10, 20, 30));
  Click(1060);  // cancelled: the colour stays
  EXPECT_EQ(dialog->Result().WColorBK, Rgb(255, 255, 0));
  EXPECT_EQ(choosers.colourStarts.back(), QColor(255, 255, 0));
}

TEST_F(DialogTest, CopyBackTakesThePrintColours) {
  DrawPropertySet set = DialogSet();
  set.LPT_Black = 0;
  Open(set);
  Click(1050);
  for (int id = 600; id <= 606; ++id) EXPECT_EQ(CentrePixel(Control<QWidget>(id)), QColor(0, 0, 255)) << id;
  EXPECT_EQ(dialog->Result().WPenColor[0], Rgb(255, 0, 0));
}

TEST_F(DialogTest, TheSizeFieldReportsItsRangeOnTheEditThatLeavesIt) {
  Open();
  Type(1114, "150");
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"0 から 100 までの数値を入力してください。"});
  EXPECT_EQ(dialog->Result().StrZoom[0], 15);  // the last edit within the range
  prompts.shown.clear();
  Type(1114, "2.5");
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(dialog->Result().StrZoom[0], 2.5);
  EXPECT_EQ(Control<QLineEdit>(1114)->text(), "2.5");
}

TEST_F(DialogTest, OkWithAValueOutOfRangeKeepsTheDialogOpen) {
  Open();
  Type(1000, "5000");
  EXPECT_TRUE(prompts.shown.empty());  // checked at OK, not while typing
  Click(1);
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"1 から 2000 までの数値を入力してください。"});
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  Type(1000, "150");
  Control<QComboBox>(1001)->setCurrentIndex(0);
  Click(1063);
  Click(1);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(dialog->Result().OutZoom, 150);
  EXPECT_EQ(dialog->Result().WViewWidthFlag, 1);
}

TEST_F(DialogTest, TheFontDialogSetsTheKindsFaceWithoutTheAt) {
  Open();
  Control<QTabBar>(1111)->setCurrentIndex(2);
  choosers.fonts = {QtFontChoice{QStringLiteral("@Vertical"), 700, true}};
  Click(1110);
  ASSERT_EQ(choosers.fontStarts.size(), 1u);
  EXPECT_EQ(choosers.fontStarts[0].family, "Face3");
  EXPECT_EQ(dialog->Result().FontName[2], "Vertical");
  EXPECT_EQ(dialog->Result().StrFutosa[2], 700);
  EXPECT_EQ(dialog->Result().StrItalic[2], 1);
  EXPECT_EQ(Control<QLineEdit>(1112)->text(), "Vertical");
}

TEST_F(DialogTest, AllCopyAsksAndCopiesTheKindToAllKinds) {
  Open();
  Control<QTabBar>(1111)->setCurrentIndex(4);
  prompts.answers = {PromptAnswer::Ok};
  Click(1113);
  EXPECT_EQ(prompts.shown, std::vector<std::string>{messages::kAllCopyQuestion});
  for (int k = 0; k < kTextKindCount; ++k) {
    EXPECT_EQ(dialog->Result().FontName[k], "Face5");
    EXPECT_EQ(dialog->Result().StrZoom[k], 5);
  }
}

}  // namespace
}  // namespace tarvo
