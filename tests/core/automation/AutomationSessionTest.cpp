#include <gtest/gtest.h>

#include "core/automation/AutomationSession.h"
#include "fixtures/MemorySettingsStore.h"

namespace tarvo {
namespace {

TEST(AutomationSession, AnAutomationStartNobodyCallsEnds) {
  AutomationSession session(true);
  const auto start = session.Started();
  EXPECT_EQ(session.Expire(start, false).outcome, IdleOutcome::EndApplication);
}

TEST(AutomationSession, ACallerHoldsTheApplicationUntilItLeaves) {
  AutomationSession session(true);
  const auto start = session.Started();
  EXPECT_TRUE(session.NoteCaller(":1.5"));
  EXPECT_FALSE(session.NoteCaller(":1.5")) << "watched once";
  EXPECT_EQ(session.Expire(start, false).outcome, IdleOutcome::KeepRunning);
  const auto left = session.ClientLeft(":1.5");
  ASSERT_NE(left, 0u);
  EXPECT_EQ(session.Expire(left, false).outcome, IdleOutcome::EndApplication);
}

TEST(AutomationSession, TheApplicationEndsOnlyWhenTheLastObjectIsRemoved) {
  AutomationSession session(true);
  session.NoteCaller(":1.5");
  const AutomationAddress browser = session.Objects().Make(AutomationKind::Browser, ":1.5");
  const auto left = session.ClientLeft(":1.5");
  const AutomationSession::Expiry expiry = session.Expire(left, false);
  EXPECT_EQ(expiry.removed, std::vector<AutomationAddress>{browser});
  EXPECT_EQ(expiry.outcome, IdleOutcome::EndApplication);
}

TEST(AutomationSession, AnotherClientStillConnectedKeepsItRunning) {
  AutomationSession session(true);
  session.NoteCaller(":1.5");
  session.NoteCaller(":1.6");
  session.Objects().Make(AutomationKind::Browser, ":1.5");
  const auto left = session.ClientLeft(":1.5");
  const AutomationSession::Expiry expiry = session.Expire(left, false);
  EXPECT_EQ(expiry.removed.size(), 1u) << "the objects of the one that left go all the same";
  EXPECT_EQ(expiry.outcome, IdleOutcome::KeepRunning);
}

TEST(AutomationSession, AnOlderReleaseGivesWayToANewerOne) {
  AutomationSession session(true);
  session.NoteCaller(":1.5");
  const auto first = session.ClientLeft(":1.5");
  // The next process of a script calls and leaves again before the first release expires.
  session.NoteCaller(":1.6");
  const auto second = session.ClientLeft(":1.6");
  EXPECT_EQ(session.Expire(first, false).outcome, IdleOutcome::KeepRunning);
  EXPECT_EQ(session.Expire(second, false).outcome, IdleOutcome::EndApplication);
}

TEST(AutomationSession, AnObjectTakenUpAgainKeepsItRunning) {
  AutomationSession session(true);
  session.NoteCaller(":1.5");
  const AutomationAddress browser = session.Objects().Make(AutomationKind::Browser, ":1.5");
  const auto left = session.ClientLeft(":1.5");
  session.NoteCaller(":1.6");
  ASSERT_TRUE(session.Objects().Use(browser, ":1.6"));
  const AutomationSession::Expiry expiry = session.Expire(left, false);
  EXPECT_TRUE(expiry.removed.empty());
  EXPECT_EQ(expiry.outcome, IdleOutcome::KeepRunning);
}

TEST(AutomationSession, AClientThatNeverCalledStartsNoRelease) {
  AutomationSession session(true);
  session.Started();
  EXPECT_EQ(session.ClientLeft(":1.9"), 0u);
}

TEST(AutomationSession, WhenIdleTheWindowAndTheKindOfStartDecide) {
  const struct {
    bool automated, shown;
    IdleOutcome outcome;
  } cases[] = {{true, false, IdleOutcome::EndApplication},
               {true, true, IdleOutcome::KeepRunning},  // a client showed it: the user has it now
               {false, false, IdleOutcome::ShowMainWindow},
               {false, true, IdleOutcome::KeepRunning}};
  for (const auto& c : cases) {
    AutomationSession session(c.automated);
    session.NoteCaller(":1.5");
    const auto left = session.ClientLeft(":1.5");
    EXPECT_EQ(session.Expire(left, c.shown).outcome, c.outcome) << c.automated << c.shown;
  }
}

TEST(AutomationSession, TheReleaseDelayComesFromTheSettingsWithinLimits) {
  const struct {
    const char* stored;  // null: no value
    int seconds;
  } cases[] = {{nullptr, 30}, {"2", 2}, {"0", 1}, {"-5", 1}, {"86400", 3600}, {"soon", 30}};
  for (const auto& c : cases) {
    fixtures::MemorySettingsStore settings;
    if (c.stored != nullptr) settings.WriteString("Automation", "ReleaseSeconds", c.stored);
    EXPECT_EQ(ReleaseSeconds(settings), c.seconds) << (c.stored ? c.stored : "(none)");
  }
}

}  // namespace
}  // namespace tarvo
