#include "platform/PendingTemporaryFiles.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>

#include "platform/RenameWithoutReplacing.h"

namespace tarvo {
namespace {

// What a signal handler may touch: fixed slots, each free, being filled or
// holding a path, changed only through its atomic state.
enum SlotState : int { kFree, kFilling, kHeld };
struct Slot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};
constexpr std::size_t kSlotCount = 32;  // writes at the same time; more go unguarded
std::array<Slot, kSlotCount> slots;

constexpr std::array<int, 2> kEndingSignals{SIGINT, SIGTERM};
std::array<struct sigaction, kEndingSignals.size()> previousActions;

void OnEndingSignal(int signal, siginfo_t* info, void* context) {
  const int saved = errno;
  for (Slot& slot : slots) {
    if (slot.state.load() == kHeld) ::unlink(slot.path);
  }
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (kEndingSignals[i] != signal) continue;
    const struct sigaction& previous = previousActions[i];
    if (previous.sa_flags & SA_SIGINFO) {
      previous.sa_sigaction(signal, info, context);
    } else if (previous.sa_handler == SIG_DFL) {
      // The default action once this handler returns: the program ends.
      ::sigaction(signal, &previous, nullptr);
      ::raise(signal);
    } else if (previous.sa_handler != SIG_IGN) {
      previous.sa_handler(signal);
    }
  }
  errno = saved;
}

void InstallHandlers() {
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    struct sigaction current {};
    ::sigaction(kEndingSignals[i], nullptr, &current);
    if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) continue;  // left ignored, as asked
    previousActions[i] = current;
    struct sigaction ours {};
    ours.sa_sigaction = OnEndingSignal;
    ours.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&ours.sa_mask);
    ::sigaction(kEndingSignals[i], &ours, nullptr);
  }
  ::signal(SIGXFSZ, SIG_IGN);
}

// Holds SIGINT and SIGTERM back in this thread while it lives, so that a step
// and its registration happen as one.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kEndingSignals) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

int Register(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    int expected = kFree;
    if (!slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    slots[i].state.store(kHeld);
    return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

PendingTemporaryFile::PendingTemporaryFile(std::string pathTemplate, int suffixLength)
    : path_(std::move(pathTemplate)) {
  static std::once_flag installed;
  std::call_once(installed, InstallHandlers);
  const EndingSignalsHeld held;
  fd_.Reset(::mkostemps(path_.data(), suffixLength, O_CLOEXEC));
  created_ = fd_.IsOpen();
  if (created_) slot_ = Register(path_);
}

// A file never renamed into place nor kept goes, whatever went wrong.
PendingTemporaryFile::~PendingTemporaryFile() {
  if (!created_) return;
  const EndingSignalsHeld held;
  if (!kept_) ::unlink(path_.c_str());
  if (slot_ >= 0) slots[static_cast<std::size_t>(slot_)].state.store(kFree);
}

int PendingTemporaryFile::RenameTo(const std::string& target, bool replace) {
  const EndingSignalsHeld held;
  if (!replace) {
    switch (RenameWithoutReplacing(path_, target)) {
      case RenameOutcome::Renamed:
        Keep();
        return 0;
      case RenameOutcome::TargetExists:
        return EEXIST;
      case RenameOutcome::Failed:
        return errno != 0 ? errno : EIO;
    }
  }
  if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
  Keep();
  return 0;
}

void PendingTemporaryFile::Keep() {
  kept_ = true;
  if (slot_ >= 0) slots[static_cast<std::size_t>(slot_)].state.store(kFree);
  slot_ = -1;
}

}  // namespace tarvo
