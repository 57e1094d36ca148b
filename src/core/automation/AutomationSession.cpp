#include "core/automation/AutomationSession.h"

#include <algorithm>

#include "core/shell/SettingsLayout.h"

namespace tarvo {

int ReleaseSeconds(const SettingsStore& settings) {
  const int seconds = settings.ReadInt(settings::kAutomationSection, settings::kReleaseSeconds, kDefaultReleaseSeconds);
  return std::clamp(seconds, 1, kLongestReleaseSeconds);
}

std::uint64_t AutomationSession::Started() { return NextRelease(); }

bool AutomationSession::NoteCaller(const ClientName& client) { return callers_.insert(client).second; }

std::uint64_t AutomationSession::ClientLeft(const ClientName& client) {
  if (callers_.erase(client) == 0) return 0;
  const std::uint64_t generation = NextRelease();
  objects_.ClientLeft(client, generation);
  return generation;
}

AutomationSession::Expiry AutomationSession::Expire(std::uint64_t generation, bool mainWindowShown) {
  Expiry expiry;
  expiry.removed = objects_.RemoveReleased(generation);
  // An older release gives way to a newer one, which expires later.
  const bool idle = generation == lastRelease_ && callers_.empty() && objects_.Empty();
  if (idle && !mainWindowShown) {
    expiry.outcome = startedForAutomation_ ? IdleOutcome::EndApplication : IdleOutcome::ShowMainWindow;
  }
  return expiry;
}

}  // namespace tarvo
