#include <gtest/gtest.h>

#include "core/shell/FrameTitle.h"

namespace tarvo {
namespace {

TEST(FrameTitle, NamesTheActiveWindowPlainOrInBracketsWhenMaximised) {
  struct Case {
    const char* window;
    bool maximised;
    const char* title;
  };
  for (const auto& [window, maximised, title] :
       {Case{"plan.jwc (1F)", false, "TARVO - plan.jwc (1F)"}, Case{"plan.jwc (1F)", true, "TARVO - [plan.jwc (1F)]"},
        Case{"", false, "TARVO"}, Case{"", true, "TARVO"}}) {
    EXPECT_EQ(FrameTitle("TARVO", window, maximised), title) << window << ' ' << maximised;
  }
}

}  // namespace
}  // namespace tarvo
