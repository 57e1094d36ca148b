#pragma once
// A benchmark's measured process: one command run to its end, timed from its
// start (wall time), with its peak memory as the system counts it and the
// size of the file it wrote; and the median of several runs.
#include <string>
#include <vector>

namespace tarvo::bench {

struct Measured {
  double seconds = -1;  // negative when the process failed
  double peakMiB = 0;
  double fileMiB = 0;
};

// Runs command (its standard output and error discarded) after removing out,
// which it must write unless out is empty; it must end with expectedStatus.
Measured RunOnce(const std::vector<std::string>& command, const std::string& out, int expectedStatus = 0);

// The median time, peak and size of runs; a negative time when one failed.
Measured MedianOf(const std::vector<std::string>& command, const std::string& out, int runs, int expectedStatus = 0);

// The median wall time in seconds of runs of a command that writes no file
// of its own; the benchmark ends, saying so, when one does not end with the
// expected status.
double MedianSecondsOrExit(const std::vector<std::string>& command, int runs, int expectedStatus);

}  // namespace tarvo::bench
