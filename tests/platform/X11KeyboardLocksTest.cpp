// The lock keys read from a real X server: an Xvfb of the test's own, whose
// locks the test sets through the keyboard extension. No Qt here: the X
// headers' macros and Qt's do not mix.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
// X's macros None and Bool are GoogleTest's names too; these tests use neither.
#undef None
#undef Bool

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/X11KeyboardLocks.h"

namespace tarvo {
namespace {

class X11KeyboardLocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Xvfb picks a free display and writes its number into the pipe.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    server_ = fork();
    ASSERT_GE(server_, 0);
    if (server_ == 0) {
      close(pipeEnds[0]);
      const std::string fd = std::to_string(pipeEnds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "64x64x24", nullptr);
      _exit(127);
    }
    close(pipeEnds[1]);
    std::string number;
    char c;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeEnds[0]);
    if (number.empty()) GTEST_SKIP() << "Xvfb did not start (is it installed?)";
    display_ = XOpenDisplay((":" + number).c_str());
    if (display_ == nullptr) GTEST_SKIP() << "cannot open the display :" << number;
  }
  void TearDown() override {
    if (display_ != nullptr) XCloseDisplay(display_);
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }
  void Lock(unsigned int modifiers, bool locked) {
    XkbLockModifiers(display_, XkbUseCoreKbd, modifiers, locked ? modifiers : 0);
    XSync(display_, False);
  }

  pid_t server_ = -1;
  Display* display_ = nullptr;
};

TEST_F(X11KeyboardLocksTest, ReadsTheLockedKeys) {
  const X11KeyboardLocks locks(display_);
  ASSERT_EQ(locks.Read(), (LockKeys{})) << "a new server has nothing locked";
  Lock(LockMask, true);
  EXPECT_EQ(locks.Read(), (LockKeys{false, true, false, false}));
  Lock(Mod2Mask, true);  // Num Lock in the server's keymap
  EXPECT_EQ(locks.Read(), (LockKeys{false, true, true, false}));
  Lock(LockMask, false);
  EXPECT_EQ(locks.Read(), (LockKeys{false, false, true, false}));
}

}  // namespace
}  // namespace tarvo
