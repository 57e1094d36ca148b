// Feeds arbitrary bytes, as a file, to the code of tarvo-cli render and
// thumbnail: what opens is drawn in screen mode onto the raster surface of a
// small picture and as a thumbnail (the printed sheet on a small raster
// surface), and onto one vector page that the input's last byte chooses:
// the screen picture as SVG, the printed sheet as PDF or SVG, the embedded
// item as SVG or PDF. The commands' own limits apply: a picture too large is
// refused, and libFuzzer's limits (-rss_limit_mb=1024, -timeout=5) hold every
// drawing to bounded memory and time, whatever the file asks for.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <span>
#include <string>

#include "FuzzWorkspace.h"
#include "cli/Commands.h"

namespace {

tarvo::fuzzing::FuzzWorkspace& Workspace() {
  static tarvo::fuzzing::FuzzWorkspace workspace;
  return workspace;
}

void StartGui() {
  static int argc = 1;
  static char name[] = "fuzz_render";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(argc, argv);
}

void Expect(int status) {
  if (status < 0 || status > 2) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartGui();
  using tarvo::cli::RunRender;
  const std::string input = Workspace().WriteInput("drawing.tvo", std::span<const std::uint8_t>(data, size));
  const std::string png = Workspace().PathOf("picture.png");
  const std::string svg = Workspace().PathOf("picture.svg");
  const std::string pdf = Workspace().PathOf("picture.pdf");
  Expect(RunRender({input, "-o", png, "--width", "64", "--height", "48"}));
  Expect(tarvo::cli::RunThumbnail({"-s", "64", input, png}));
  // A vector page costs far more a piece than a pixel (each piece is an
  // object of the file): one a run keeps the runs many.
  const tarvo::cli::Arguments vectorPages[] = {
      {input, "-o", svg, "--width", "64", "--height", "48"},
      {input, "-o", pdf, "--mode", "print"},
      {input, "-o", svg, "--mode", "print"},
      {input, "-o", svg, "--mode", "metafile"},
      {input, "-o", pdf, "--mode", "metafile"},
  };
  Expect(RunRender(vectorPages[size == 0 ? 0 : data[size - 1] % std::size(vectorPages)]));
  return 0;
}

// Leaks along the container path are fuzz_container's to find; this target
// leaves leak checking out, so that its runs go to drawing.
extern "C" int __lsan_is_turned_off() { return 1; }
