#include <gtest/gtest.h>

#include "core/model/CommandIds.h"
#include "core/shell/FrameCommandStates.h"

namespace tarvo {
namespace {

using namespace commands;

constexpr CommandState kOn{true, false}, kOff{false, false};

TEST(FrameCommandStatesTest, TheViewerMakesAndWritesNoDrawingsOfItsOwn) {
  for (int id : {kFileNew, kFileClose, kFileSave}) EXPECT_EQ(FixedFrameCommandState(id), kOff) << id;
}

TEST(FrameCommandStatesTest, TheFramesOwnCommandsAreAlwaysOn) {
  for (int id : {kFileOpen, kCloseAll, kPrinterSetup, kContinuousPrint, kAppAbout, kAppExit, kHomePage, kUninstall,
                 kManual, kNextWindow}) {
    EXPECT_EQ(FixedFrameCommandState(id), kOn) << id;
  }
}

TEST(FrameCommandStatesTest, EveryRecentFileSlotAndNoOtherIsOn) {
  EXPECT_EQ(FixedFrameCommandState(kRecentFileFirst), kOn);
  EXPECT_EQ(FixedFrameCommandState(kRecentFileFirst + kRecentFileCount - 1), kOn);
  EXPECT_FALSE(IsRecentFileCommand(kRecentFileFirst - 1));
  EXPECT_FALSE(IsRecentFileCommand(kRecentFileFirst + kRecentFileCount));
}

TEST(FrameCommandStatesTest, CommandsThatDependOnTheWindowsAreLeftToThem) {
  // Full screen is checked by the frame's state, copy by the view, a bar by its visibility.
  for (int id : {kFullScreen, kEditCopy, kViewStandardBar, kWindowTile}) {
    EXPECT_EQ(FixedFrameCommandState(id), std::nullopt) << id;
  }
}

}  // namespace
}  // namespace tarvo
