#include "platform/PendingTemporaryFiles.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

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
constexpr std::size_t kSlotCount = 32;  // named writes at the same time; more go unguarded
std::array<Slot, kSlotCount> slots;

// The signals whose default action ends the program, and that a handler can
// catch: those sent from outside, which a step can hold back while it runs,
std::vector<int> SentEndingSignals() {
  std::vector<int> sent{SIGHUP,  SIGINT,  SIGQUIT, SIGPIPE,   SIGALRM, SIGTERM,
                        SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO};
#ifdef SIGSTKFLT
  sent.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
  sent.push_back(SIGPWR);
#endif
  for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime) sent.push_back(realTime);
  return sent;
}
// and those of the program's own faults, which cannot be held back.
constexpr std::array<int, 7> kFaultSignals{SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};

// The action each signal had before ours, by signal number.
std::array<struct sigaction, NSIG> previousActions;

void OnEndingSignal(int signal, siginfo_t* info, void* context) {
  const int saved = errno;
  for (Slot& slot : slots) {
    if (slot.state.load() == kHeld) ::unlink(slot.path);
  }
  const struct sigaction& previous = previousActions[static_cast<std::size_t>(signal)];
  if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(signal, info, context);
  } else if (previous.sa_handler == SIG_DFL) {
    // The default action once this handler returns: the program ends.
    ::sigaction(signal, &previous, nullptr);
    ::raise(signal);
  } else if (previous.sa_handler != SIG_IGN) {
    previous.sa_handler(signal);
  }
  errno = saved;
}

void Handle(int signal) {
  struct sigaction current {};
  ::sigaction(signal, nullptr, &current);
  if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) return;  // left ignored, as asked
  previousActions[static_cast<std::size_t>(signal)] = current;
  struct sigaction ours {};
  ours.sa_sigaction = OnEndingSignal;
  ours.sa_flags = SA_SIGINFO | SA_RESTART | SA_ONSTACK;
  sigemptyset(&ours.sa_mask);
  ::sigaction(signal, &ours, nullptr);
}

void InstallHandlers() {
  for (const int signal : SentEndingSignals()) Handle(signal);
  for (const int signal : kFaultSignals) Handle(signal);
  ::signal(SIGXFSZ, SIG_IGN);
}

// Holds the signals sent from outside back in this thread while it lives,
// so that a step and its registration, or a link and its rename, happen as one.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : SentEndingSignals()) sigaddset(&held, signal);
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

void Release(int& slot) {
  if (slot >= 0) slots[static_cast<std::size_t>(slot)].state.store(kFree);
  slot = -1;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Gives the unnamed file of fd the name; EEXIST when the name is taken.
int Link(int fd, const std::string& name) {
  char self[32];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  if (::linkat(AT_FDCWD, self, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  const int error = errno;
  if (error != ENOENT || ::access("/proc/self/fd", F_OK) == 0) return error;
  // Without /proc the descriptor itself is linked, which needs a privilege.
  return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// Links the file under the template with its six X made unique; the name
// taken, or nothing and errno.
int LinkUnique(int fd, std::string name, int suffixLength, std::string& linked) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const std::size_t at = name.size() - static_cast<std::size_t>(suffixLength) - 6;
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[6];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return errno;
    for (std::size_t i = 0; i < 6; ++i) name[at + i] = kLetters[random[i] % (sizeof kLetters - 1)];
    const int error = Link(fd, name);
    if (error != EEXIST) {
      if (error == 0) linked = name;
      return error;
    }
  }
  return EEXIST;
}

int CloseReporting(UniqueFd& fd) { return ::close(fd.Release()) == 0 ? 0 : errno; }

}  // namespace

PendingTemporaryFile::PendingTemporaryFile(std::string pathTemplate, int suffixLength, TemporaryNaming naming)
    : template_(std::move(pathTemplate)), suffixLength_(suffixLength) {
  static std::once_flag installed;
  std::call_once(installed, InstallHandlers);
  if (naming == TemporaryNaming::WhenComplete) {
    fd_.Reset(::open(FolderOf(template_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    // A file system without unnamed files says so in one of these ways.
    if (fd_.IsOpen() || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
      created_ = unnamed_ = fd_.IsOpen();
      return;
    }
  }
  const EndingSignalsHeld held;
  path_ = template_;
  fd_.Reset(::mkostemps(path_.data(), suffixLength, O_CLOEXEC));
  created_ = fd_.IsOpen();
  if (created_) {
    slot_ = Register(path_);
  } else {
    path_.clear();
  }
}

// A file never put in place nor kept goes, whatever went wrong: an unnamed
// one with its descriptor.
PendingTemporaryFile::~PendingTemporaryFile() {
  if (!created_) return;
  const EndingSignalsHeld held;
  if (!kept_ && !unnamed_) ::unlink(path_.c_str());
  Release(slot_);
}

int PendingTemporaryFile::RenameTo(const std::string& target, bool replace) {
  const EndingSignalsHeld held;
  if (!unnamed_) {
    int error = CloseReporting(fd_);
    if (error == 0 && !replace) {
      switch (RenameWithoutReplacing(path_, target)) {
        case RenameOutcome::Renamed:
          break;
        case RenameOutcome::TargetExists:
          error = EEXIST;
          break;
        case RenameOutcome::Failed:
          error = errno != 0 ? errno : EIO;
          break;
      }
    } else if (error == 0 && ::rename(path_.c_str(), target.c_str()) != 0) {
      error = errno;
    }
    if (error != 0) return error;
    path_ = target;
    kept_ = true;
    Release(slot_);
    return 0;
  }
  // A new target appears whole at once; one that exists is replaced (where
  // that is asked for) by a rename from a name of the file's own, which no
  // signal sent meanwhile can leave behind (they wait until the rename is done).
  int error = Link(fd_.Get(), target);
  if (error == EEXIST && replace) {
    std::string own;
    error = LinkUnique(fd_.Get(), template_, suffixLength_, own);
    if (error == 0 && ::rename(own.c_str(), target.c_str()) != 0) {
      error = errno;
      ::unlink(own.c_str());
    }
  }
  if (error != 0) return error;
  path_ = target;
  unnamed_ = false;
  kept_ = true;
  return CloseReporting(fd_);
}

int PendingTemporaryFile::Keep() {
  const EndingSignalsHeld held;
  if (unnamed_) {
    if (const int error = LinkUnique(fd_.Get(), template_, suffixLength_, path_); error != 0) return error;
    unnamed_ = false;  // named now: it goes with this guard unless kept
  }
  if (fd_.IsOpen()) {
    if (const int error = CloseReporting(fd_); error != 0) return error;
  }
  kept_ = true;
  Release(slot_);
  return 0;
}

}  // namespace tarvo
