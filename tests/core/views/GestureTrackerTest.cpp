#include <gtest/gtest.h>

#include "core/views/GestureTracker.h"

namespace tarvo {
namespace {

using namespace gesture;

struct DirectionCase {
  int dx, dy, code;
};

class Direction : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(Direction, FromTheMovement) {
  const auto& c = GetParam();
  EXPECT_EQ(ClassifyDirection(c.dx, c.dy), c.code) << c.dx << ", " << c.dy;
}

INSTANTIATE_TEST_SUITE_P(Moves, Direction,
                         ::testing::Values(
                             // The dead zone of 5 pixels, its edges included.
                             DirectionCase{0, 0, kNone}, DirectionCase{5, -5, kNone}, DirectionCase{-5, 5, kNone},
                             // Straight moves: one axis beyond the dead zone.
                             DirectionCase{0, -6, kUp}, DirectionCase{5, -100, kUp}, DirectionCase{0, 6, kDown},
                             DirectionCase{-3, 100, kDown}, DirectionCase{-6, 0, kLeft}, DirectionCase{-100, 5, kLeft},
                             DirectionCase{6, 0, kRight}, DirectionCase{100, 3, kRight},
                             // Diagonals and their tie-breaks.
                             DirectionCase{20, -10, kUpRightFlat}, DirectionCase{10, -20, kUpRightSteep},
                             DirectionCase{10, -10, kUpRightSteep}, DirectionCase{20, 10, kDownRightFlat},
                             DirectionCase{10, 20, kDownRightSteep}, DirectionCase{10, 10, kDownRightSteep},
                             DirectionCase{-20, -10, kUpLeftFlat}, DirectionCase{-10, -20, kUpLeftSteep},
                             DirectionCase{-10, -10, kUpLeftSteep}, DirectionCase{-20, 10, kDownLeftFlat},
                             DirectionCase{-10, 20, kDownLeftSteep}, DirectionCase{-10, 10, kDownLeftSteep}));

TEST(Direction, DeadZoneIsAParameter) {
  EXPECT_EQ(ClassifyDirection(8, 0, 10), kNone);
  EXPECT_EQ(ClassifyDirection(8, 0, 7), kRight);
}

constexpr std::uint32_t kBoth = kLeftButton | kRightButton;

TEST(MouseGestureTracker, BothButtonGestureIsConsumedAndEndsInModeTwelve) {
  MouseGestureTracker t;
  auto r = t.Step(kLeftButton, {100, 100});
  EXPECT_TRUE(r.consumed);
  EXPECT_TRUE(r.capture);
  EXPECT_EQ(t.Mode(), kHeldLeft);
  r = t.Step(kBoth, {101, 100});
  EXPECT_FALSE(r.capture);
  EXPECT_EQ(t.Mode(), kHeldBoth);
  t.Step(kBoth, {150, 180});
  EXPECT_EQ(t.Previous(), (DevicePoint{101, 100}));
  EXPECT_EQ(t.Direction(), kDownRightSteep);
  // Letting go of one button keeps the union of the buttons used.
  t.Step(kRightButton, {160, 180});
  EXPECT_EQ(t.Mode(), kHeldBoth);
  r = t.Step(0, {170, 190});
  EXPECT_TRUE(r.consumed);
  EXPECT_TRUE(r.release);
  EXPECT_EQ(t.Mode(), kReleasedBoth);
  EXPECT_EQ(t.Current(), (DevicePoint{170, 190}));
  EXPECT_EQ(t.Start(), (DevicePoint{100, 100}));
  EXPECT_EQ(t.Direction(), kDownRightSteep);
}

TEST(MouseGestureTracker, SingleButtonReleaseIsNotConsumed) {
  for (const std::uint32_t button : {kLeftButton, kRightButton}) {
    MouseGestureTracker t;
    EXPECT_TRUE(t.Step(button, {10, 10}).consumed);
    EXPECT_TRUE(t.Step(button, {90, 10}).consumed);
    EXPECT_EQ(t.Mode(), button == kLeftButton ? kHeldLeft : kHeldRight);
    const auto r = t.Step(0, {90, 10});
    EXPECT_FALSE(r.consumed);
    EXPECT_TRUE(r.release);
    EXPECT_EQ(t.Mode(), button == kLeftButton ? kReleasedLeft : kReleasedRight);
  }
}

TEST(MouseGestureTracker, MovesWithoutButtonsAreNotConsumed) {
  MouseGestureTracker t;
  const auto r = t.Step(0, {5, 5});
  EXPECT_FALSE(r.consumed);
  EXPECT_FALSE(r.release);
  EXPECT_FALSE(t.Captured());
}

// After a gesture the next event starts afresh: direction, mode and buttons
// are cleared, and a new press sets a new start point.
TEST(MouseGestureTracker, ResetsAfterEachGesture) {
  MouseGestureTracker t;
  t.Step(kBoth, {0, 0});
  t.Step(0, {50, 50});
  EXPECT_EQ(t.Mode(), kReleasedBoth);
  t.Step(0, {60, 60});
  EXPECT_EQ(t.Mode(), 0);
  EXPECT_EQ(t.Direction(), 0);
  EXPECT_EQ(t.ButtonsUsed(), 0u);
  t.Step(kLeftButton, {200, 200});
  EXPECT_EQ(t.Start(), (DevicePoint{200, 200}));
  EXPECT_EQ(t.Direction(), kNone);
  EXPECT_FALSE(t.Step(0, {200, 200}).consumed);  // a left-only gesture
}

}  // namespace
}  // namespace tarvo
