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

TEST(WindowPlacement, AStoredRectangleIsBroughtOntoTheAvailableAreaWithRoomForItsFrame) {
  const ScreenRect area{0, 30, 1920, 1080};
  struct Case {
    ScreenRect stored;
    std::optional<ScreenRect> placed;
  };
  for (const auto& [stored, placed] : std::initializer_list<Case>{
           {{100, 100, 900, 700}, ScreenRect{100, 100, 900, 700}},  // on the screen: kept
           {{0, 30, 1920, 1080}, ScreenRect{0, 30, 1920, 1080}},    // exactly the area: the frame checks it when shown
           {{2500, 200, 3300, 800}, ScreenRect{1112, 200, 1912, 800}},  // on a monitor that is gone
           {{-900, -700, -100, -100}, ScreenRect{8, 70, 808, 670}},     // left of and above the area
           // larger than the area (a screen scaled twice): the title bar stays on it
           {{0, 0, 4000, 3000}, ScreenRect{8, 70, 1912, 1072}},
           {{900, 700, 100, 100}, std::nullopt},  // inverted
           {{100, 100, 100, 600}, std::nullopt},  // no width
           {{-2147483647, 0, 2147483647, 500}, ScreenRect{8, 70, 1912, 570}},
       }) {
    const WindowPlacement placement{0,  kShowNormal, -1,         -1,           -1,
                                    -1, stored.left, stored.top, stored.right, stored.bottom};
    EXPECT_EQ(PlacementOnScreen(placement, area), placed) << stored.left << "," << stored.top;
  }
  EXPECT_EQ(PlacementOnScreen(WindowPlacement{0, 1, -1, -1, -1, -1, 0, 0, 800, 600}, ScreenRect{}), std::nullopt);
}

// The frame once shown: its real margins keep the title bar and the borders on the area.
TEST(WindowPlacement, AShownFrameIsFittedByItsOwnMargins) {
  const ScreenRect area{0, 0, 960, 540};
  const FrameMargins openbox{1, 19, 1, 1};
  struct Case {
    ScreenRect client;
    ScreenRect fitted;
  };
  for (const auto& [client, fitted] : std::initializer_list<Case>{
           {{100, 100, 700, 500}, {100, 100, 700, 500}},   // inside: kept
           {{0, 0, 960, 540}, {1, 19, 959, 539}},          // the whole area, title bar above it
           {{300, 10, 700, 300}, {300, 19, 700, 309}},     // title bar above the top
           {{800, 400, 1100, 700}, {659, 239, 959, 539}},  // beyond the right and the bottom
       }) {
    EXPECT_EQ(FitFrameOnScreen(client, openbox, area), fitted) << client.left << "," << client.top;
  }
}

TEST(WindowPlacement, TheFirstRunSizeFitsASmallScreen) {
  EXPECT_EQ(FirstRunSize({0, 0, 1920, 1080}), (ScreenPoint{1024, 768}));
  EXPECT_EQ(FirstRunSize({0, 0, 960, 540}), (ScreenPoint{944, 492}));
  EXPECT_EQ(FirstRunSize({}), (ScreenPoint{1024, 768})) << "no screen: the usual size";
}

}  // namespace
}  // namespace tarvo
