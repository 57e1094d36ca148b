// tarvo-cli render FILE -o OUT [--width W] [--height H]
//   [--window XMIN,YMAX,XMAX,YMIN] [--mode screen|print|metafile] [--property-set TITLE]
//   [--png-level 0-9]
// Draws a drawing as a drawing window of W x H pixels shows it (screen), one
// sheet of it as the printer puts it on paper (print), or the picture an
// embedding program receives of its view window (metafile), into a PNG, SVG
// or PDF file chosen by OUT's extension.
#include <iostream>

#include "cli/CliServices.h"
#include "cli/CommandOptions.h"
#include "cli/CommandSyntaxes.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "cli/PrintableText.h"
#include "cli/RenderTarget.h"
#include "cli/UsageText.h"
#include "core/document/PaperSizes.h"
#include "core/drawprops/PropertySetApply.h"
#include "core/printing/WholeSheetPrint.h"
#include "core/render/RenderPass.h"
#include "core/render/ScreenMapping.h"
#include "core/views/EmbeddedItem.h"
#include "platform/PngWriter.h"

namespace tarvo::cli {
namespace {

int RefuseTooLarge(TargetFormat format, const PlannedPicture& plan) {
  std::cerr << "tarvo-cli render: " << TooLargeText(format, plan) << "; nothing was written\n";
  return 2;
}

}  // namespace

int RunRender(const Arguments& args) {
  const auto parse = ParseRenderOptions(args);
  if (!parse.options) return RefuseArguments(RenderSyntax(), parse.error);
  const std::optional<RenderOptions>& options = parse.options;
  const auto format = TargetFormatOf(options->output);
  if (!format) {
    std::cerr << "tarvo-cli render: " << PrintableText(options->output)
              << ": the output must end in .png, .svg or .pdf\n";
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
  const TargetFile file{options->output, services.OutputRequest(), options->pngLevel};
  // A file that cannot be written is told before any drawing.
  const auto refused = [&](const RenderTarget& target) { return !target.OpenProblem().Written(); };
  const auto refusal = [&](const RenderTarget& target) {
    return ReportWrite(options->output, "the picture", target.OpenProblem());
  };
  std::unique_ptr<RenderTarget> target;
  if (options->mode == RenderOptions::Mode::Metafile) {
    if (options->window) doc->ViewWindows().SetViewWindow(*options->window);
    const ItemExtent extent =
        ContentExtent(doc->ViewWindows().ViewWindow(), doc->Drawing().TenthMmPerUnit(), doc->Display().OutZoom);
    if (extent.cx <= 0 || extent.cy <= 0) {
      std::cerr << PrintableText(options->input) << ": the view window has no area to draw\n";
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
    PrintWholeSheet(*doc, target->Surface(), &services.Messages());
  } else {
    const DrawingWindow window = options->window.value_or(doc->ViewWindows().ViewWindow());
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
