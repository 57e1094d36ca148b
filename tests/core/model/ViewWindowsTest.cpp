/*
 * Follows the current and the previous view window through showing, restarting, going back and
 * loading. The current window lives in the display state that is passed in, while the previous one
 * is kept apart from it, so a direct write to the display state changes only the current one.
 */
#include <gtest/gtest.h>

#include "core/model/ViewWindows.h"

namespace tarvo {
namespace {

// The values run left, top, right, bottom with y pointing up, so this window is 518 wide and 368
// high.
const DrawingWindow kPaper{0, 368, 518, 0};
const DrawingWindow kCloser{100, 200, 300, 100};

// The view window is the display state's, which a container stores.
TEST(ViewWindows, ShowingAWindowKeepsTheOneBeforeIt) {
  DisplayState display;
  ViewWindows windows(display);
  windows.SetViewWindow(kPaper);
  windows.SetViewWindow(kCloser);
  EXPECT_EQ(windows.ViewWindow(), kCloser);
  EXPECT_EQ(display.viewWindow, kCloser);
  EXPECT_EQ(windows.PreviousWindow(), kPaper);
}

TEST(ViewWindows, StartingAtAFrameLeavesNoWayBackToTheWindowsBefore) {
  DisplayState display;
  ViewWindows windows(display);
  windows.SetViewWindow(kCloser);
  // Shown twice so that the previous window is the closer one as well, and StartAt has to replace
  // both.
  windows.SetViewWindow(kCloser);
  windows.StartAt(kPaper);
  EXPECT_EQ(windows.ViewWindow(), kPaper);
  EXPECT_EQ(display.viewWindow, kPaper);
  EXPECT_EQ(windows.PreviousWindow(), kPaper);
  EXPECT_EQ(windows.TakePreviousWindow(), kPaper);
}

TEST(ViewWindows, TakingThePreviousWindowLeavesTheViewWindowAndSwapsThemWhenShown) {
  DisplayState display;
  ViewWindows windows(display);
  windows.SetViewWindow(kPaper);
  windows.SetViewWindow(kCloser);
  EXPECT_EQ(windows.TakePreviousWindow(), kPaper);
  EXPECT_EQ(windows.ViewWindow(), kCloser);
  EXPECT_EQ(windows.PreviousWindow(), kCloser);

  windows.SetViewWindow(kPaper);
  windows.SetViewWindow(kCloser);
  // Taking returns the paper and makes the closer window the previous one, then the paper is
  // shown. Repeating the same line therefore switches between the two.
  windows.SetViewWindow(windows.TakePreviousWindow());
  EXPECT_EQ(windows.ViewWindow(), kPaper);
  EXPECT_EQ(windows.PreviousWindow(), kCloser);
  windows.SetViewWindow(windows.TakePreviousWindow());
  EXPECT_EQ(windows.ViewWindow(), kCloser);
  EXPECT_EQ(windows.PreviousWindow(), kPaper);
}

// A window read back from a container is the current one, never the previous.
TEST(ViewWindows, AStoredViewWindowIsShownAndAScreenPassIsNoted) {
  DisplayState display;
  ViewWindows windows(display);
  windows.SetViewWindow(kPaper);
  windows.SetViewWindow(kPaper);
  // Written past SetViewWindow, as loading does, so the previous window is not moved along.
  display.viewWindow = kCloser;
  EXPECT_EQ(windows.ViewWindow(), kCloser);
  EXPECT_EQ(windows.PreviousWindow(), kPaper);

  const ClientRect client{0, 0, 640, 480};
  const DrawingWindow clip{90, 210, 310, 90};
  windows.NoteScreenPass(client, clip);
  EXPECT_EQ(display.clientRect, client);
  EXPECT_EQ(windows.LastScreenClip(), clip);
  EXPECT_EQ(windows.ViewWindow(), kCloser);
}

}  // namespace
}  // namespace tarvo
