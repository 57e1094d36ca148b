// Loads a generated drawing of 1,000,000 lines, 100,000 arcs, 20,000 texts and
// 20,000 points and reports, in one run: reading the file's bytes alone (the
// baseline), LoadFile, the peak memory of a process that only loads it, and
// the whole line-order sort run to its end in bounded steps.
//
//   tarvo-bench-loader [--keep FILE]         run everything
//   tarvo-bench-loader --measure-load FILE   load once, print peak memory
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchDrawings.h"
#include "core/document/LineOrderSort.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int MeasureLoad(const std::string& path) {
  tarvo::fixtures::DocumentHarness h(/*browse=*/true);
  const long before = PeakKiB();
  if (!h.doc->LoadFile(path)) return 1;
  std::printf("%ld %ld\n", before, PeakKiB());
  return 0;
}

template <typename F>
double Best(int runs, F f) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    f();
    best = std::min(best, Seconds(start));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--measure-load") return MeasureLoad(argv[2]);
  const std::string path = argc == 3 && std::string(argv[1]) == "--keep"
                               ? argv[2]
                               : (std::filesystem::temp_directory_path() / "tarvo-bench-loader.jwc").string();
  tarvo::fixtures::WriteBytes(path, tarvo::bench::LoaderDrawing());
  const auto fileSize = std::filesystem::file_size(path);
  std::printf("drawing: 1000000 lines, 100000 arcs, 20000 texts, 20000 points; %.1f MiB\n", fileSize / 1048576.0);

  // The baseline reads the whole file into fresh memory while the previous
  // copy is still held, as a loader must (a failed read keeps the old drawing).
  std::unique_ptr<char[]> held;
  const double rawRead = Best(5, [&] {
    std::unique_ptr<char[]> raw(new char[fileSize]);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr || std::fread(raw.get(), 1, fileSize, f) != fileSize) std::exit(1);
    std::fclose(f);
    held = std::move(raw);
  });
  tarvo::fixtures::DocumentHarness h(/*browse=*/true);
  const double load = Best(5, [&] {
    if (!h.doc->LoadFile(path)) std::exit(1);
  });
  std::printf("read the bytes alone (baseline): %8.2f ms\n", rawRead * 1e3);
  std::printf("LoadFile:                        %8.2f ms  (%.2f x the raw read; goal <= 1.5)\n", load * 1e3,
              load / rawRead);

  long steps = 0;
  const double cpuStart = CpuSeconds();
  const auto start = Clock::now();
  while (h.doc->SortLineOrderStep(-1) != tarvo::LineOrderSort::kIdle) ++steps;
  const double sortWall = Seconds(start), sortCpu = CpuSeconds() - cpuStart;
  std::printf(
      "line-order sort: %ld steps of at most %d comparisons (about %.1f M comparisons), %.3f s CPU, %.3f s "
      "wall (goal < 1 s CPU)\n",
      steps, tarvo::LineOrderSort::kComparisonsPerStep, steps * 5000.0 / 1e6, sortCpu, sortWall);

  const std::string command = std::string("'") + argv[0] + "' --measure-load '" + path + "'";
  if (std::FILE* child = popen(command.c_str(), "r")) {
    long before = 0, after = 0;
    if (std::fscanf(child, "%ld %ld", &before, &after) == 2) {
      const double goalMiB = fileSize / 1048576.0 + 16.0 * 1'000'000 / 1048576.0 + 32;
      std::printf("peak memory of a process that loads it: %.1f MiB (%.1f MiB before the load; goal <= %.1f MiB)\n",
                  after / 1024.0, before / 1024.0, goalMiB);
    }
    pclose(child);
  }
  if (argc != 3) std::filesystem::remove(path);
  return 0;
}
