#include <gtest/gtest.h>

#include <thread>

#include "core/render/PassInterruption.h"
#include "core/views/InputRecord.h"

namespace tarvo {
namespace {

struct InterruptCase {
  PendingInput input;
  bool firstPaintDone;
  bool interrupts;
};

class InputRecordInterrupts : public ::testing::TestWithParam<InterruptCase> {};

// On the first paint after a load only a press stops the pass; later any
// button message does; a key always does.
TEST_P(InputRecordInterrupts, AsThePassRuleSays) {
  const auto& c = GetParam();
  InputRecord record;
  EXPECT_FALSE(InputInterrupts(record, c.firstPaintDone));
  record.Note(c.input);
  EXPECT_EQ(InputInterrupts(record, c.firstPaintDone), c.interrupts);
  record.Clear();
  EXPECT_FALSE(InputInterrupts(record, c.firstPaintDone));
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputRecordInterrupts,
                         ::testing::Values(InterruptCase{PendingInput::LeftButtonDown, false, true},
                                           InterruptCase{PendingInput::RightButtonDown, false, true},
                                           InterruptCase{PendingInput::LeftButtonUp, false, false},
                                           InterruptCase{PendingInput::LeftButtonDoubleClick, false, false},
                                           InterruptCase{PendingInput::KeyDown, false, true},
                                           InterruptCase{PendingInput::LeftButtonUp, true, true},
                                           InterruptCase{PendingInput::LeftButtonDoubleClick, true, true},
                                           InterruptCase{PendingInput::KeyDown, true, true}));

TEST(InputRecord, DiscardDropsButtonsButKeepsKeys) {
  InputRecord record;
  record.Note(PendingInput::LeftButtonDown);
  record.Note(PendingInput::LeftButtonUp);
  record.DiscardButtonMessages();
  EXPECT_FALSE(record.AnyPending());
  record.Note(PendingInput::RightButtonDown);
  record.Note(PendingInput::KeyDown);
  record.DiscardButtonMessages();
  EXPECT_FALSE(record.IsPending(PendingInput::RightButtonDown));
  EXPECT_TRUE(record.IsPending(PendingInput::KeyDown));
}

// An abandoned pass stops at its next look, even on the first paint with
// nothing pressed; until then it goes on.
TEST(InputRecord, AnAbandonedPassStopsAtItsNextLook) {
  InputRecord record;
  PassInterruption interruption(&record, false, 4);
  EXPECT_FALSE(interruption.CountDrawn());  // the 1st drawn entity: a look
  record.Abandon();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(interruption.CountDrawn()) << "no look between";
  EXPECT_TRUE(interruption.CountDrawn());
  EXPECT_FALSE(record.AnyPending());
}

// A pass on another thread stops once the press is noted on this one.
TEST(InputRecord, PassOnAnotherThreadSeesTheNote) {
  InputRecord record;
  PassInterruption interruption(&record, true, 1024);
  std::int64_t drawn = 0;
  std::thread pass([&] {
    while (!interruption.CountDrawn()) ++drawn;
  });
  while (record.Questions() == 0) std::this_thread::yield();
  record.Note(PendingInput::RightButtonDown);
  pass.join();
  EXPECT_GT(record.Questions(), 0);
  EXPECT_EQ(drawn % 1024, 0);  // it stopped at one of its looks
}

}  // namespace
}  // namespace tarvo
