// tarvo-cli render FILE -o OUT [--width W] [--height H]
//   [--window XMIN,YMAX,XMAX,YMIN] [--mode screen|print|metafile] [--property-set TITLE]
//   [--png-level 0-9]
// Draws a drawing as a drawing window of W x H pixels shows it (screen), one
// sheet of it as the printer puts it on paper (print), or the picture an
// embedding program receives of its view window (metafile), into a PNG, SVG
// or PDF file chosen by OUT's extension.
#include <iostream>
#include <optional>
#include <sstream>

#include "cli/CliServices.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "cli/PrintedSheet.h"
#include "cli/RenderTarget.h"
#include "core/document/PaperSizes.h"
#include "core/drawprops/PropertySetApply.h"
#include "core/render/RenderPass.h"
#include "core/render/ScreenMapping.h"
#include "core/views/EmbeddedItem.h"
#include "platform/PngWriter.h"

namespace tarvo::cli {
namespace {

struct RenderOptions {
  std::string input, output;
  int width = 1600, height = 1131;
  std::optional<DrawingWindow> window;
  enum class Mode { Screen, Print, Metafile } mode = Mode::Screen;
  std::optional<std::string> propertySet;  // UTF-8 title of a stored set
  int pngLevel = kFastestPngLevel;
};

std::optional<DrawingWindow> ParseWindow(const std::string& text) {
  std::istringstream in(text);
  DrawingWindow w;
  char c1 = 0, c2 = 0, c3 = 0;
  if (!(in >> w.xmin >> c1 >> w.ymax >> c2 >> w.xmax >> c3 >> w.ymin) || c1 != ',' || c2 != ',' || c3 != ',') {
    return std::nullopt;
  }
  if (!(w.xmax > w.xmin) || !(w.ymax > w.ymin)) return std::nullopt;
  return w;
}

std::optional<int> ParseSize(const std::string& text) {
  try {
    std::size_t used = 0;
    const int v = std::stoi(text, &used);
    if (used == text.size() && v > 0 && v <= 20000) return v;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::optional<RenderOptions> ParseOptions(const Arguments& args) {
  RenderOptions o;
  bool optionsEnded = false;  // after "--" every argument is a file name
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    auto fail = [&](const std::string& why) {
      std::cerr << "tarvo-cli render: " << why << "\n" << kUsage;
      return std::nullopt;
    };
    if (a == "--" && !optionsEnded) {
      optionsEnded = true;
    } else if (optionsEnded) {
      if (!o.input.empty()) return fail("one drawing at a time");
      o.input = a;
    } else if (a == "-o" || a == "--width" || a == "--height" || a == "--window" || a == "--mode" ||
               a == "--property-set" || a == "--png-level") {
      if (!hasValue) return fail(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "-o") {
        o.output = v;
      } else if (a == "--property-set") {
        o.propertySet = v;
      } else if (a == "--png-level") {
        if (v.size() != 1 || v[0] < '0' || v[0] > '9') return fail("--png-level takes a level from 0 to 9");
        o.pngLevel = v[0] - '0';
      } else if (a == "--window") {
        o.window = ParseWindow(v);
        if (!o.window) return fail("--window takes XMIN,YMAX,XMAX,YMIN with XMAX > XMIN and YMAX > YMIN");
      } else if (a == "--mode") {
        if (v == "screen") {
          o.mode = RenderOptions::Mode::Screen;
        } else if (v == "print") {
          o.mode = RenderOptions::Mode::Print;
        } else if (v == "metafile") {
          o.mode = RenderOptions::Mode::Metafile;
        } else {
          return fail("--mode is screen, print or metafile");
        }
      } else {
        const auto size = ParseSize(v);
        if (!size) return fail(a + " takes a whole number of pixels from 1 to 20000");
        (a == "--width" ? o.width : o.height) = *size;
      }
    } else if (a.starts_with("-")) {
      return fail("unknown option " + a);
    } else if (o.input.empty()) {
      o.input = a;
    } else {
      return fail("one drawing at a time");
    }
  }
  if (o.input.empty() || o.output.empty()) {
    std::cerr << "tarvo-cli render: needs FILE and -o OUT\n" << kUsage;
    return std::nullopt;
  }
  return o;
}

int RefuseTooLarge(TargetFormat format, const PlannedPicture& plan) {
  std::cerr << "tarvo-cli render: " << TooLargeText(format, plan) << "; nothing was written\n";
  return 2;
}

}  // namespace

int RunRender(const Arguments& args) {
  const auto options = ParseOptions(args);
  if (!options) return 2;
  const auto format = TargetFormatOf(options->output);
  if (!format) {
    std::cerr << "tarvo-cli render: " << options->output << ": the output must end in .png, .svg or .pdf\n";
    return 2;
  }
  CliServices services;
  auto doc = services.Open(options->input);
  if (!doc) return 1;
  if (options->propertySet && !ApplyByTitle(*doc, PropertySetStore(services.Settings(), services.Codec()),
                                            services.Messages(), services.Codec().FromUtf8(*options->propertySet))) {
    // The message says the setting is ignored; the batch job stops instead.
    std::cerr << "tarvo-cli render: no property set has that title; nothing was rendered or written\n";
    return 1;
  }
  const TargetFile file{options->output, OutputRequest(options->input), options->pngLevel};
  // A file that cannot be written is told before any drawing.
  const auto refused = [&](const RenderTarget& target) { return !target.OpenProblem().Written(); };
  const auto refusal = [&](const RenderTarget& target) {
    return ReportWrite(options->output, "the picture", target.OpenProblem());
  };
  std::unique_ptr<RenderTarget> target;
  if (options->mode == RenderOptions::Mode::Metafile) {
    if (options->window) doc->SetViewWindow(*options->window);
    const ItemExtent extent = ContentExtent(doc->ViewWindow(), doc->TenthMmPerUnit(), doc->Display().OutZoom);
    if (extent.cx <= 0 || extent.cy <= 0) {
      std::cerr << options->input << ": the view window has no area to draw\n";
      return 1;
    }
    const PlannedPicture plan = PlanPaperPicture(*format, extent.cx / 100.0, extent.cy / 100.0);
    if (!plan.size) return RefuseTooLarge(*format, plan);
    target = MakePaperTarget(*format, extent.cx / 100.0, extent.cy / 100.0, *plan.size, services.Codec(), file);
    if (refused(*target)) return refusal(*target);
    Mapping device;
    device.mode = Mapping::Mode::Anisotropic;
    device.viewportExtX = target->DeviceWidth();
    device.viewportExtY = target->DeviceHeight();
    target->Surface().SetMapping(device);
    DrawEmbeddedItem(*doc, target->Surface());
  } else if (options->mode == RenderOptions::Mode::Print) {
    const PrintableSize paper = PaperOf(*doc);
    const PlannedPicture plan = PlanPaperPicture(*format, paper.widthMm, paper.heightMm);
    if (!plan.size) return RefuseTooLarge(*format, plan);
    target = MakePaperTarget(*format, paper.widthMm, paper.heightMm, *plan.size, services.Codec(), file);
    if (refused(*target)) return refusal(*target);
    DrawPrintedSheet(*doc, target->Surface(), paper, &services.Messages());
  } else {
    const DrawingWindow window = options->window.value_or(doc->ViewWindow());
    const ScreenMapping screen = ComputeScreenMapping(window, options->width, options->height);
    const PlannedPicture plan = PlanPixelPicture(*format, options->width, options->height);
    if (!plan.size) return RefuseTooLarge(*format, plan);
    target = MakePixelTarget(*format, *plan.size, doc->Display().WColorBK, services.Codec(), file);
    if (refused(*target)) return refusal(*target);
    if (screen.drawable) {
      target->Surface().SetMapping(screen.mapping);
      Render(MakeScreenRequest(doc->SnapshotForPass(), screen), target->Surface(), nullptr, &services.Messages());
    }
  }
  return ReportWrite(options->output, "the picture", target->Save());
}

}  // namespace tarvo::cli
