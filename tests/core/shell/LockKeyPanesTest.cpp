#include <gtest/gtest.h>

#include "core/shell/LockKeyPanes.h"

namespace tarvo {
namespace {

TEST(LockKeyPanes, ALockedKeyShowsItsTextAndAnUnknownStateNone) {
  using Texts = std::array<std::string, 4>;
  EXPECT_EQ(LockKeyPaneTexts(LockKeys{}), (Texts{"", "", "", ""}));
  EXPECT_EQ(LockKeyPaneTexts(LockKeys{false, true, true, false}), (Texts{"", "CAP", "NUM", ""}));
  EXPECT_EQ(LockKeyPaneTexts(LockKeys{true, false, false, true}), (Texts{"ｶﾅ", "", "", "SCRL"}));
  EXPECT_EQ(LockKeyPaneTexts(std::nullopt), (Texts{"", "", "", ""}));
}

}  // namespace
}  // namespace tarvo
