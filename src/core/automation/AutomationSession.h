#pragma once
// The application lock: which clients hold the application, and what it does
// when nobody does any more.
//
// Every client that calls a member holds the application while it stays
// connected, and so do the objects it made or used. When a client leaves, its
// objects are released (see AutomationObjects) and a release begins; when the
// release delay has passed (the desktop's timer calls Expire), the released
// objects that nobody took up again are removed. If that was the newest
// release, no client holds the application and no object is left, the
// application ends when it was started for automation and shows no window; a
// normally started application whose window a client hid shows it again, so
// that the user is never left with a program they cannot reach.
#include <cstdint>
#include <set>
#include <vector>

#include "core/automation/AutomationObjects.h"
#include "core/platform/SettingsStore.h"

namespace tarvo {

// Seconds a release lasts unless the settings say otherwise, and the
// longest the settings may ask for (an hour).
inline constexpr int kDefaultReleaseSeconds = 30;
inline constexpr int kLongestReleaseSeconds = 3600;
// The release delay of the settings ("Automation", "ReleaseSeconds"): the
// default when missing or not a number, at least 1 and at most an hour.
int ReleaseSeconds(const SettingsStore& settings);

enum class IdleOutcome { KeepRunning, EndApplication, ShowMainWindow };

class AutomationSession {
 public:
  explicit AutomationSession(bool startedForAutomation) : startedForAutomation_(startedForAutomation) {}

  // The application started serving: the first release, so that an
  // automation start that no call reaches ends too. Returns its generation.
  std::uint64_t Started();
  // A client called a member: it holds the application from now on. True
  // when it is new, so that its leaving is watched.
  bool NoteCaller(const ClientName& client);
  // The client left the bus. Returns the generation of the release to
  // expire after the delay, or 0 when the client held nothing.
  std::uint64_t ClientLeft(const ClientName& client);

  struct Expiry {
    std::vector<AutomationAddress> removed;  // objects to take off the bus
    IdleOutcome outcome = IdleOutcome::KeepRunning;
  };
  Expiry Expire(std::uint64_t generation, bool mainWindowShown);

  AutomationObjects& Objects() { return objects_; }
  const AutomationObjects& Objects() const { return objects_; }

 private:
  std::uint64_t NextRelease() { return ++lastRelease_; }

  bool startedForAutomation_;
  std::set<ClientName> callers_;
  AutomationObjects objects_;
  std::uint64_t lastRelease_ = 0;
};

}  // namespace tarvo
