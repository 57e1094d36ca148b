// Times `tarvo-cli thumbnail` as a file manager runs it, one process per
// file, on the A3 sample plan, a typical working drawing (20,000 lines), the
// 300,000-line render benchmark drawing (and the same without its texts, to
// weigh them) and a damaged file. In the same run, against two baselines,
// each a process of its own on the same file:
//   - `tarvo-cli info`: the same process start and load, without the picture;
//   - the plain raster floor: this program loading the drawing, writing the
//     pixels of its lines (Bresenham's loop) and of its arcs' whole ellipses
//     (the midpoint loop) into an image of the thumbnail's size, and saving
//     it as PNG: what the picture costs at least.
// Medians of several runs.
//
//   tarvo-bench-thumbnail [TARVO-CLI [SAMPLES-FOLDER]]
//   tarvo-bench-thumbnail --floor SIZE DRAWING OUT.png   one floor process
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchDrawings.h"
#include "MeasuredProcess.h"
#include "PlainRaster.h"
#include "core/render/ScreenMapping.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace {

namespace fs = std::filesystem;
constexpr int kRuns = 9;

// The median wall time of the command in seconds; the benchmark ends when it
// does not end with the expected status.
double Median(const std::vector<std::string>& command, int expectedStatus) {
  return tarvo::bench::MedianSecondsOrExit(command, kRuns, expectedStatus);
}

// The floor process: the drawing's paper fitted into size x size pixels, as
// the thumbnail fits it, its lines and arcs written by the plain loops.
int Floor(int size, const char* drawing, const char* out) {
  tarvo::fixtures::DocumentHarness h(/*browse=*/true);
  if (size <= 0 || !h.doc->LoadFile(drawing)) return 1;
  const tarvo::DrawingWindow& frame = h.doc->Drawing().FrameRect();
  const double wide = frame.xmax - frame.xmin, high = frame.ymax - frame.ymin;
  if (!(wide > 0) || !(high > 0)) return 1;
  const double pixelsPerUnit = size / std::max(wide, high);
  QImage image(std::clamp(static_cast<int>(std::lround(wide * pixelsPerUnit)), 1, size),
               std::clamp(static_cast<int>(std::lround(high * pixelsPerUnit)), 1, size), QImage::Format_ARGB32);
  image.fill(Qt::white);
  const tarvo::ScreenMapping screen = tarvo::ComputeScreenMapping(frame, image.width(), image.height());
  const tarvo::bench::DeviceMap map = tarvo::bench::MapOf(screen);
  tarvo::bench::PlainLines(image, h.doc->Drawing().Tables(), frame, map);
  tarvo::bench::PlainArcOutlines(image, h.doc->Drawing().Tables(), map);
  return image.save(QString::fromLocal8Bit(out), "PNG") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--floor") return Floor(std::atoi(argv[2]), argv[3], argv[4]);
  const fs::path self = fs::absolute(argv[0]).parent_path();
  const std::string cli = argc > 1 ? argv[1] : (self / "tarvo-cli").string();
  const fs::path samples = argc > 2 ? fs::path(argv[2]) : fs::path(TARVO_SOURCE_DIR) / "samples";
  const fs::path folder = fs::temp_directory_path() / ("tarvo-bench-thumbnail-" + std::to_string(getpid()));
  fs::create_directories(folder);
  tarvo::fixtures::WriteBytes((folder / "typical.jwc").string(), tarvo::bench::TypicalDrawing());
  tarvo::fixtures::WriteBytes((folder / "render.jwc").string(), tarvo::bench::RenderDrawing());
  tarvo::fixtures::DrawingFields withoutTexts = tarvo::bench::ScaledDrawingFields(300'000);
  withoutTexts.entities.texts.clear();
  tarvo::fixtures::WriteBytes((folder / "textless.jwc").string(), tarvo::fixtures::BuildDrawing(withoutTexts));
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
    const double floor = Median({fs::absolute(argv[0]).string(), "--floor", "256", c.file.string(), out}, 0);
    const double thumbnail = Median({cli, "thumbnail", "-s", "256", c.file.string(), out}, 0);
    std::printf(
        "%-58s thumbnail %7.1f ms (goal < %.0f ms); baseline info %7.1f ms: %.2f x; plain raster floor %7.1f ms: %.2f "
        "x (goal < 3 x)\n",
        c.name, thumbnail * 1e3, c.goalMs, baseline * 1e3, thumbnail / baseline, floor * 1e3, thumbnail / floor);
  }
  const double textless = Median({cli, "thumbnail", "-s", "256", (folder / "textless.jwc").string(), out}, 0);
  std::printf("%-58s thumbnail %7.1f ms\n", "the benchmark drawing without its texts", textless * 1e3);
  fs::remove(out);
  const double failed = Median({cli, "thumbnail", "-s", "256", (folder / "damaged.jwc").string(), out}, 1);
  std::printf("%-58s fails in %7.1f ms with status 1, %s\n", "damaged drawing (cut in half)", failed * 1e3,
              fs::exists(out) ? "BUT LEFT AN OUTPUT FILE" : "no output file");
  fs::remove_all(folder);
  return 0;
}
