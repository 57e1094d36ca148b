/*
 * Checks that layer and group button states reach whichever pair of bars is current: the home
 * pair, or a borrowed pair until it is released. The tests compare the images the buttons show, so
 * a state counts as delivered when two bars show the same image. The second test destroys bars
 * while the CurrentLayerBars object lives on, and expects a null pointer for a bar that is gone,
 * both while borrowing and after release.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gui/shell/CurrentLayerBars.h"

namespace tarvo::testing {
namespace {

// The image a bar shows for group or layer n.
int Image(const CLayerToolBar& bar, int n) { return bar.ImageOfButton(2 + n); }

TEST(CurrentLayerBarsTest, BorrowedBarsTakeTheStatesUntilReleased) {
  CLayerToolBar homeGroups(LayerBarKind::Group, nullptr), homeLayers(LayerBarKind::Layer, nullptr);
  CLayerToolBar groups(LayerBarKind::Group, nullptr), layers(LayerBarKind::Layer, nullptr);
  CurrentLayerBars bars;
  bars.SetHomeBars(homeGroups, homeLayers);
  const int homeBefore = Image(homeGroups, 4);

  bars.Borrow(groups, layers);
  bars.SetLayerGroupButtonState(4, LayerButtonState::Hidden);
  bars.SetLayerButtonState(4, LayerButtonState::Hidden);
  EXPECT_EQ(Image(homeGroups, 4), homeBefore) << "the home bars rest while others are borrowed";
  // Button 5 was never set, so it stands for the untouched image.
  EXPECT_NE(Image(groups, 4), Image(groups, 5));
  EXPECT_EQ(Image(layers, 4), Image(groups, 4)) << "each state goes to the bar of its kind";

  bars.Release();
  EXPECT_EQ(bars.GroupBar(), &homeGroups);
  EXPECT_EQ(bars.LayerBar(), &homeLayers);
  // The borrowed group bar still shows Hidden from before, so equal images prove the state now
  // reaches the home bar.
  bars.SetLayerGroupButtonState(4, LayerButtonState::Hidden);
  EXPECT_EQ(Image(homeGroups, 4), Image(groups, 4));
}

TEST(CurrentLayerBarsTest, ADestroyedBarIsNoLongerShownOn) {
  auto homeGroups = std::make_unique<CLayerToolBar>(LayerBarKind::Group, nullptr);
  auto homeLayers = std::make_unique<CLayerToolBar>(LayerBarKind::Layer, nullptr);
  auto groups = std::make_unique<CLayerToolBar>(LayerBarKind::Group, nullptr);
  CLayerToolBar layers(LayerBarKind::Layer, nullptr);
  CurrentLayerBars bars;
  bars.SetHomeBars(*homeGroups, *homeLayers);
  bars.Borrow(*groups, layers);

  groups.reset();
  EXPECT_EQ(bars.GroupBar(), nullptr);
  bars.SetLayerGroupButtonState(1, LayerButtonState::Write);  // nothing to show on: no effect, no fault

  // The main frame went first (the application's end): release leaves no bars.
  homeGroups.reset();
  homeLayers.reset();
  bars.Release();
  EXPECT_EQ(bars.GroupBar(), nullptr);
  EXPECT_EQ(bars.LayerBar(), nullptr);
  bars.SetLayerButtonState(1, LayerButtonState::Write);
}

}  // namespace
}  // namespace tarvo::testing
