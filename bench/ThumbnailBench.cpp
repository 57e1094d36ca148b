// Times `tarvo-cli thumbnail` as a file manager runs it, one process per
// file, on the A3 sample plan, a typical working drawing (20,000 lines), the
// 300,000-line render benchmark drawing and a damaged file. The baseline in
// the same run is `tarvo-cli info` on the same file: the same process start
// and load, without the picture. Medians of several runs.
//
//   tarvo-bench-thumbnail [TARVO-CLI [SAMPLES-FOLDER]]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchDrawings.h"
#include "MeasuredProcess.h"
#include "fixtures/DrawingBuilder.h"

namespace {

namespace fs = std::filesystem;
constexpr int kRuns = 9;

// The median wall time of the command in seconds; the benchmark ends when it
// does not end with the expected status.
double Median(const std::vector<std::string>& command, int expectedStatus) {
  return tarvo::bench::MedianSecondsOrExit(command, kRuns, expectedStatus);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path self = fs::absolute(argv[0]).parent_path();
  const std::string cli = argc > 1 ? argv[1] : (self / "tarvo-cli").string();
  const fs::path samples = argc > 2 ? fs::path(argv[2]) : fs::path(TARVO_SOURCE_DIR) / "samples";
  const fs::path folder = fs::temp_directory_path() / ("tarvo-bench-thumbnail-" + std::to_string(getpid()));
  fs::create_directories(folder);
  tarvo::fixtures::WriteBytes((folder / "typical.jwc").string(), tarvo::bench::TypicalDrawing());
  tarvo::fixtures::WriteBytes((folder / "render.jwc").string(), tarvo::bench::RenderDrawing());
  std::vector<std::uint8_t> damaged = tarvo::bench::TypicalDrawing();
  damaged.resize(damaged.size() / 2);  // the entity area cut in the middle
  tarvo::fixtures::WriteBytes((folder / "damaged.jwc").string(), damaged);

  struct Case {
    const char* name;
    fs::path file;
    double goalMs;
  };
  const Case cases[] = {
      {"A3 sample plan (samples/plan-a3.jwc)", samples / "plan-a3.jwc", 100},
      {"typical drawing, 20000 lines, 2000 arcs, 1000 texts", folder / "typical.jwc", 100},
      {"benchmark drawing, 300000 lines, 30000 arcs, 3000 texts", folder / "render.jwc", 1000},
  };
  const std::string out = (folder / "thumbnail.png").string();
  std::printf("tarvo-cli thumbnail -s 256, one process per file; median of %d runs\n", kRuns);
  for (const Case& c : cases) {
    const double baseline = Median({cli, "info", c.file.string()}, 0);
    const double thumbnail = Median({cli, "thumbnail", "-s", "256", c.file.string(), out}, 0);
    std::printf("%-58s thumbnail %7.1f ms (goal < %.0f ms); baseline info %7.1f ms; %.2f x the baseline\n", c.name,
                thumbnail * 1e3, c.goalMs, baseline * 1e3, thumbnail / baseline);
  }
  fs::remove(out);
  const double failed = Median({cli, "thumbnail", "-s", "256", (folder / "damaged.jwc").string(), out}, 1);
  std::printf("%-58s fails in %7.1f ms with status 1, %s\n", "damaged drawing (cut in half)", failed * 1e3,
              fs::exists(out) ? "BUT LEFT AN OUTPUT FILE" : "no output file");
  fs::remove_all(folder);
  return 0;
}
