#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>

#include "gui/drawprops/FontChoiceDialog.h"

namespace tarvo {
namespace {

TEST(FontChoiceDialog, OffersOnlyTheSize20) {
  FontChoiceDialog dialog({QStringLiteral("IPAMincho"), 400, false});
  const auto* sizes = dialog.findChild<QComboBox*>("sizes");
  ASSERT_NE(sizes, nullptr);
  ASSERT_EQ(sizes->count(), 1);
  EXPECT_EQ(sizes->itemText(0), "20");
}

TEST(FontChoiceDialog, AFaceThisSystemLacksKeepsItsNameAndStyle) {
  const FontChoiceDialog dialog({QStringLiteral("ＭＳ 明朝"), 700, true});
  const QtFontChoice choice = dialog.Choice();
  EXPECT_EQ(choice.family, "ＭＳ 明朝");
  EXPECT_EQ(choice.weight, 700);
  EXPECT_TRUE(choice.italic);
}

TEST(FontChoiceDialog, AnInstalledFaceGivesTheWeightOfItsStyle) {
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(families.isEmpty());
  QString family;
  for (const QString& f : families)
    if (QFontDatabase::isScalable(f) && !QFontDatabase::styles(f).isEmpty()) family = f;
  ASSERT_FALSE(family.isEmpty());
  const FontChoiceDialog dialog({family, 400, false});
  const QtFontChoice choice = dialog.Choice();
  EXPECT_EQ(choice.family, family);
  const QString style = dialog.findChild<QComboBox*>("styles")->currentText();
  EXPECT_EQ(choice.weight, QFontDatabase::weight(family, style));
}

}  // namespace
}  // namespace tarvo
