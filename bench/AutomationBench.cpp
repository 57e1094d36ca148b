// Times what the bus does for one call of a client that makes one call and
// leaves (a shell script calling gdbus once per step): the caller is noted,
// the document it asked for gets its object, the client leaves, its release
// expires and the object goes, and a window closes with its document. The
// registry holds the objects of many open windows besides; the same cycle
// with 10 of them is the baseline, in the same run (goal: at 5,000 windows
// within 2 of the baseline: nothing that grows with the windows but the logarithm of a lookup).
//
//   tarvo-bench-automation [--cycles N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/automation/AutomationSession.h"

namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds a cycle takes with windows other open documents that have objects.
double CycleNanoseconds(int windows, int cycles) {
  tarvo::AutomationSession session(false);
  session.Started();
  std::vector<int> documents(static_cast<std::size_t>(windows + cycles));
  const tarvo::ClientName owner = ":1.1";
  session.NoteCaller(owner);
  for (int i = 0; i < windows; ++i) session.Objects().ObjectOfDocument(&documents[static_cast<std::size_t>(i)], owner);
  const auto start = Clock::now();
  for (int i = 0; i < cycles; ++i) {
    const tarvo::ClientName client = ":2." + std::to_string(i);
    const void* document = &documents[static_cast<std::size_t>(windows + i)];
    session.NoteCaller(client);
    session.Objects().ObjectOfDocument(document, client);
    const std::uint64_t release = session.ClientLeft(client);
    session.Expire(release, true);
    session.Objects().DocumentClosed(document);
  }
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / cycles;
}

double Best(int runs, int windows, int cycles) {
  double best = 1e18;
  for (int i = 0; i < runs; ++i) best = std::min(best, CycleNanoseconds(windows, cycles));
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int cycles = 20000;
  if (argc == 3 && std::strcmp(argv[1], "--cycles") == 0) cycles = std::max(1, std::atoi(argv[2]));
  const double baseline = Best(5, 10, cycles);
  std::printf("one-call client, 10 windows open (baseline): %.0f ns a call\n", baseline);
  for (const int windows : {300, 5000}) {
    const double measured = Best(5, windows, cycles);
    std::printf("one-call client, %d windows open: %.0f ns a call, %.2f x the baseline\n", windows, measured,
                measured / baseline);
  }
  return 0;
}
