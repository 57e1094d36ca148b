#include <gtest/gtest.h>

#include <cmath>

#include "core/document/StatusPanes.h"

namespace tarvo {
namespace {

using A = PaneUpdate::Action;

TEST(StatusPanes, ScaleTexts) {
  struct Case {
    double scale;
    const char* text;
  };
  for (const Case& c :
       {Case{100, "A3 , S = 1/100  "}, Case{0.5, "A3 , S =    2/1"}, Case{0, "A3 , S = -----"},
        Case{1, "A3 , S = 1/1    "}, Case{1e30, "A3 , S = 1/2147483647"}, Case{std::nan(""), "A3 , S = -----"}}) {
    EXPECT_EQ(ScalePaneText(true, 3, false, c.scale), (PaneUpdate{A::Set, c.text})) << c.scale;
  }
  EXPECT_EQ(ScalePaneText(true, 3, true, 100).text, " S = 1/100  ");
  EXPECT_EQ(ScalePaneText(true, 15, false, 100).text, " , S = 1/100  ");  // code 15 names no paper
}

TEST(StatusPanes, NotLoadedDisablesAndUnknownPaperLeavesUnchanged) {
  EXPECT_EQ(ScalePaneText(false, 3, false, 100).action, A::Disable);
  EXPECT_EQ(ScalePaneText(true, 16, false, 100).action, A::LeaveUnchanged);
  EXPECT_EQ(ScalePaneText(true, -1, false, 100).action, A::LeaveUnchanged);
  EXPECT_EQ(OutputZoomPaneText(false, 3, 1).action, A::Disable);
  EXPECT_EQ(OutputZoomPaneText(true, 16, 1).action, A::LeaveUnchanged);
}

TEST(StatusPanes, OutputZoomText) {
  EXPECT_EQ(OutputZoomPaneText(true, 3, 0.7), (PaneUpdate{A::Set, "出力倍率 70.00 %"}));
  EXPECT_EQ(OutputZoomPaneText(true, 0, 1.255).text, "出力倍率 125.50 %");
}

}  // namespace
}  // namespace tarvo
