// Feeds arbitrary bytes, as a file, to the code of tarvo-cli render and
// thumbnail: what opens is drawn in screen mode onto the raster surface of a
// small picture and onto an SVG picture, as a thumbnail (the printed sheet on
// a small raster surface), printed onto a PDF page of its paper and drawn as
// the embedded item onto an SVG picture and a PDF page. The commands'
// own limits apply: a picture too large is refused, and libFuzzer's limits
// (-rss_limit_mb=1024, -timeout=5) hold every drawing to bounded memory and
// time, whatever the file asks for.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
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
  Expect(RunRender({input, "-o", svg, "--width", "64", "--height", "48"}));
  Expect(tarvo::cli::RunThumbnail({"-s", "64", input, png}));
  Expect(RunRender({input, "-o", pdf, "--mode", "print"}));
  Expect(RunRender({input, "-o", svg, "--mode", "metafile"}));
  Expect(RunRender({input, "-o", pdf, "--mode", "metafile"}));
  return 0;
}
