#include <gtest/gtest.h>

#include "core/shell/WindowPlacement.h"

namespace tarvo {
namespace {

TEST(WindowPlacement, FormatsTenNumbersInOrderAndReadsThemBack) {
  const WindowPlacement placement{2, 3, -1, -2, -8, -9, 100, 50, 1124, 818};
  const std::string text = FormatWindowPlacement(placement);
  EXPECT_EQ(text, "2:3:-1:-2:-8:-9:100:50:1124:818");
  EXPECT_EQ(ParseWindowPlacement(text), placement);
}

TEST(WindowPlacement, AnythingButExactlyTenNumbersIsIgnored) {
  for (const char* text : {"", "0:1:-1:-1:-1:-1:0:0:800", "0:1:-1:-1:-1:-1:0:0:800:600:5", "0:1:-1:-1:-1:-1:0:0:800:x",
                           "0:1:-1:-1:-1:-1:0:0:800:600:", "0;1;-1;-1;-1;-1;0;0;800;600",
                           " 0:1:-1:-1:-1:-1:0:0:800:600", "0:1:-1:-1:-1:-1:0:0:800:99999999999"}) {
    EXPECT_EQ(ParseWindowPlacement(text), std::nullopt) << '"' << text << '"';
  }
}

TEST(WindowPlacement, AMaximisedCloseAddsTheRestoreToMaximisedFlag) {
  const WindowPlacement normal{0, kShowMaximised, -1, -1, -1, -1, 10, 20, 810, 620};
  EXPECT_EQ(PlacementOnClose(normal, true).flags, kRestoreToMaximised);
  EXPECT_EQ(PlacementOnClose(normal, false).flags, 0);
  EXPECT_EQ(PlacementOnClose(normal, true).right, 810) << "the restored size stays the stored one";
}

TEST(WindowPlacement, TheStartShowStateReplacesTheStoredShowCommand) {
  const WindowPlacement closedMaximised{kRestoreToMaximised, kShowMaximised, -1, -1, -1, -1, 0, 0, 800, 600};
  const WindowPlacement closedMinimised{0, kShowMinimised, -1, -1, -1, -1, 0, 0, 800, 600};
  const WindowPlacement minimisedFromMaximised{kRestoreToMaximised, kShowMinimised, -1, -1, -1, -1, 0, 0, 800, 600};
  EXPECT_EQ(RestoredShowCommand(closedMaximised, kShowNormal), kShowMaximised);
  EXPECT_EQ(RestoredShowCommand(closedMinimised, kShowNormal), kShowNormal);
  EXPECT_EQ(RestoredShowCommand(minimisedFromMaximised, kShowNormal), kShowMaximised);
  EXPECT_EQ(RestoredShowCommand(closedMaximised, kShowMinimised), kShowMinimised);
}

TEST(WindowPlacement, RestoredOnlyOnAnOrdinaryStartWithoutShift) {
  EXPECT_TRUE(ShouldRestoreWindowState(false, false, false));
  EXPECT_FALSE(ShouldRestoreWindowState(true, false, false));
  EXPECT_FALSE(ShouldRestoreWindowState(false, true, false));
  EXPECT_FALSE(ShouldRestoreWindowState(false, false, true));
}

}  // namespace
}  // namespace tarvo
