#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "core/drawprops/DrawPropsTestSupport.h"
#include "gui/drawprops/PropertySetMenu.h"

namespace tarvo {
namespace {

TEST(PropertySetMenu, ListsTheTitlesInSlotOrderWithTheirCommandIds) {
  fixtures::MemorySettingsStore settings;
  drawprops_testing::BracketCodec codec;
  const PropertySetStore store(settings, codec);
  drawprops_testing::PutTitle(settings, 39, "[last]");
  drawprops_testing::PutTitle(settings, 3, "[third]");
  drawprops_testing::PutTitle(settings, 0, "[first]");
  drawprops_testing::PutTitle(settings, 5, "");
  QMenu menu;
  menu.addAction("stale");
  FillPropertySetMenu(menu, store);
  const QList<QAction*> actions = menu.actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), "[first]");
  EXPECT_EQ(actions[0]->data().toInt(), 32800);
  EXPECT_EQ(actions[1]->text(), "[third]");
  EXPECT_EQ(actions[1]->data().toInt(), 32803);
  EXPECT_EQ(actions[2]->data().toInt(), 32839);

  drawprops_testing::PutTitle(settings, 3, "");
  FillPropertySetMenu(menu, store);
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_EQ(menu.actions()[1]->text(), "[last]");
}

}  // namespace
}  // namespace tarvo
