#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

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
  EXPECT_FALSE(second.Frame().Bars().LayerBar().isVisibleTo(&second.Frame()));
  EXPECT_TRUE(second.Frame().Bars().GroupBar().isVisibleTo(&second.Frame()));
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

// The first start's size, fitted to the screen (the offscreen one is 800 x 800).
QSize FirstRunSizeHere() {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const ScreenPoint size = FirstRunSize({area.left(), area.top(), area.right() + 1, area.bottom() + 1});
  return {size.x, size.y};
}

TEST_F(WindowStateTest, ShiftOrAMalformedValueLeavesTheDefaultPlacement) {
  for (const auto& [text, shift] :
       {std::pair{"0:1:-1:-1:-1:-1:30:40:630:540", true}, std::pair{"0:1:-1:-1:-1:-1:30:40:630", false}}) {
    QTemporaryDir own;
    GuiHarness h(own.path());
    h.settings.WriteString("Settings", "WindowPos", text);
    ASSERT_TRUE(h.Start({}, shift).run);
    EXPECT_EQ(h.Frame().size(), FirstRunSizeHere()) << text;
  }
}

// A frame larger than the screen (1024 x 768 under a scale of two, say)
// comes back with room for its title bar; restored from maximised it keeps
// the title bar and the borders on the screen, and the placement stored on
// close is that normal rectangle, never the maximised one.
TEST_F(WindowStateTest, RestoredFromMaximisedTheTitleBarStaysOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (const QRect stored : {area, QRect(area.topLeft(), area.size() * 2)}) {
    QTemporaryDir own;
    {
      GuiHarness h(own.path());
      h.settings.WriteString("Settings", "WindowPos",
                             QStringLiteral("2:3:-1:-1:-1:-1:%1:%2:%3:%4")
                                 .arg(stored.left())
                                 .arg(stored.top())
                                 .arg(stored.right() + 1)
                                 .arg(stored.bottom() + 1)
                                 .toStdString());
      ASSERT_TRUE(h.Start({}).run);
      ASSERT_TRUE(h.Frame().isMaximized());
      h.Frame().showNormal();
      ASSERT_TRUE(QTest::qWaitFor([&] { return area.contains(h.Frame().frameGeometry()); }, 5000))
          << "frame at " << h.Frame().frameGeometry().y() << " on an area from " << area.y();
      EXPECT_LT(h.Frame().height(), area.height());
      h.Frame().showMaximized();
      ProcessEvents();
      h.Frame().close();
    }
    GuiHarness next(own.path());
    const auto placement = ParseWindowPlacement(next.settings.ReadString("Settings", "WindowPos").value_or(""));
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->flags & kRestoreToMaximised, kRestoreToMaximised);
    EXPECT_GT(placement->top, area.top()) << "the normal rectangle leaves room for the title bar";
    EXPECT_LT(placement->bottom - placement->top, area.height());
  }
}

TEST_F(WindowStateTest, APlacementOffTheScreenComesBackOnItAndOneWithoutAreaGivesTheFirstRunSize) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* stored;
    QSize size;
  };
  for (const auto& [stored, size] : {Case{"0:1:-1:-1:-1:-1:5000:4000:5700:4500", QSize(700, 500)},
                                     Case{"0:1:-1:-1:-1:-1:630:540:30:40", FirstRunSizeHere()},
                                     Case{"0:1:-1:-1:-1:-1:30:40:30:40", FirstRunSizeHere()}}) {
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
