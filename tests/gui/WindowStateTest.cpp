#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include "GuiHarness.h"
#include "core/shell/WindowPlacement.h"

namespace tarvo::testing {
namespace {

class WindowStateTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;
};

TEST_F(WindowStateTest, PlacementAndBarLayoutComeBackOnTheNextStart) {
  {
    GuiHarness first(folder.path());
    ASSERT_TRUE(first.Start({}).run);
    first.Frame().showNormal();
    first.Frame().setGeometry(120, 90, 700, 520);
    first.Frame().OnCommand(32798);  // hide the layer bar
    first.Frame().close();
  }
  GuiHarness second(folder.path());
  const auto stored = ParseWindowPlacement(second.settings.ReadString("Settings", "WindowPos").value_or(""));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->showCommand, kShowNormal);
  EXPECT_EQ(stored->flags, 0);
  EXPECT_EQ(stored->right - stored->left, 700);
  EXPECT_EQ(stored->bottom - stored->top, 520);
  ASSERT_TRUE(second.Start({}).run);
  EXPECT_EQ(second.Frame().size(), QSize(700, 520));
  EXPECT_FALSE(second.Frame().LayerBar().isVisibleTo(&second.Frame()));
  EXPECT_TRUE(second.Frame().LayerGroupBar().isVisibleTo(&second.Frame()));
  EXPECT_FALSE(second.Frame().Actions().Action(32798)->isChecked());
  EXPECT_TRUE(second.Frame().Actions().Action(32799)->isChecked());
}

TEST_F(WindowStateTest, AFrameClosedMaximisedComesBackMaximised) {
  {
    GuiHarness first(folder.path());
    first.settings.WriteString("Settings", "WindowPos", "0:1:-1:-1:-1:-1:30:40:630:540");
    ASSERT_TRUE(first.Start({}).run);
    first.Frame().showMaximized();
    first.Frame().close();
  }
  GuiHarness second(folder.path());
  const auto stored = ParseWindowPlacement(second.settings.ReadString("Settings", "WindowPos").value_or(""));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->flags & kRestoreToMaximised, kRestoreToMaximised);
  EXPECT_EQ(stored->right - stored->left, 600) << "the restored size is the one stored";
  ASSERT_TRUE(second.Start({}).run);
  EXPECT_TRUE(second.Frame().isMaximized());
}

TEST_F(WindowStateTest, ShiftOrAMalformedValueLeavesTheDefaultPlacement) {
  for (const auto& [text, shift] :
       {std::pair{"0:1:-1:-1:-1:-1:30:40:630:540", true}, std::pair{"0:1:-1:-1:-1:-1:30:40:630", false}}) {
    QTemporaryDir own;
    GuiHarness h(own.path());
    h.settings.WriteString("Settings", "WindowPos", text);
    ASSERT_TRUE(h.Start({}, shift).run);
    EXPECT_EQ(h.Frame().size(), QSize(1024, 768)) << text;
  }
}

TEST_F(WindowStateTest, APlacementOffTheScreenComesBackOnItAndOneWithoutAreaGivesTheFirstRunSize) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* stored;
    QSize size;
  };
  for (const auto& [stored, size] : {Case{"0:1:-1:-1:-1:-1:5000:4000:5700:4500", QSize(700, 500)},
                                     Case{"0:1:-1:-1:-1:-1:630:540:30:40", QSize(1024, 768)},
                                     Case{"0:1:-1:-1:-1:-1:30:40:30:40", QSize(1024, 768)}}) {
    QTemporaryDir own;
    GuiHarness h(own.path());
    h.settings.WriteString("Settings", "WindowPos", stored);
    ASSERT_TRUE(h.Start({}).run);
    EXPECT_EQ(h.Frame().size(), size) << stored;
    if (size == QSize(700, 500)) {
      EXPECT_TRUE(area.contains(h.Frame().geometry())) << stored;
    }
  }
}

// F11 puts the main window over the whole screen and back as it was; the
// placement stored meanwhile is the normal one.
TEST_F(WindowStateTest, F11TogglesFullScreenAndBackToMaximised) {
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  h.Frame().showNormal();
  h.Frame().setGeometry(100, 80, 640, 480);
  h.Frame().showMaximized();
  ProcessEvents();
  QAction* fullScreen = h.Frame().Actions().Action(33300);
  EXPECT_EQ(fullScreen->shortcut(), QKeySequence(Qt::Key_F11));
  fullScreen->trigger();
  ProcessEvents();
  EXPECT_TRUE(h.Frame().isFullScreen());
  EXPECT_TRUE(fullScreen->isChecked());
  h.Frame().close();
  const auto stored = ParseWindowPlacement(h.settings.ReadString("Settings", "WindowPos").value_or(""));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->right - stored->left, 640);
  h.Frame().show();
  fullScreen->trigger();
  ProcessEvents();
  EXPECT_FALSE(h.Frame().isFullScreen());
  EXPECT_TRUE(h.Frame().isMaximized());
  EXPECT_FALSE(fullScreen->isChecked());
}

}  // namespace
}  // namespace tarvo::testing
