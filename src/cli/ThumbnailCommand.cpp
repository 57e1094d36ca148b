// tarvo-cli thumbnail [-s SIZE] IN OUT
// The picture a file manager shows for a drawing: its paper fitted into SIZE x
// SIZE pixels, drawn as it prints, as an 8-bit RGBA PNG. File managers call it
// for every drawing they list, so it reads the file once, draws one small
// image and writes nothing unless all of that succeeded.
#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

#include "cli/CliServices.h"
#include "cli/CommandOptions.h"
#include "cli/CommandSyntaxes.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "cli/PrintableText.h"
#include "cli/UsageText.h"
#include "cli/WholeSheetPrint.h"
#include "platform/RasterSurface.h"
#include "platform/SafeFileWrite.h"

namespace tarvo::cli {
namespace {

// White paper of the drawing's proportions whose longer side is size pixels,
// measured so that the sheet's millimetres fill it.
QImage PaperImage(PrintableSize paper, int size) {
  const double pixelsPerMm = size / std::max(paper.widthMm, paper.heightMm);
  const int width = std::clamp(static_cast<int>(std::lround(paper.widthMm * pixelsPerMm)), 1, size);
  const int height = std::clamp(static_cast<int>(std::lround(paper.heightMm * pixelsPerMm)), 1, size);
  QImage image(width, height, QImage::Format_ARGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(pixelsPerMm * 1000)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(pixelsPerMm * 1000)));
  image.fill(Qt::white);
  return image;
}

}  // namespace

int RunThumbnail(const Arguments& args) {
  const auto parse = ParseThumbnailOptions(args);
  if (!parse.options) return RefuseArguments(ThumbnailSyntax(), parse.error);
  const std::optional<ThumbnailOptions>& options = parse.options;
  CliServices services;
  auto doc = services.Open(options->input);
  if (!doc) return 1;
  const PrintableSize paper = PaperOf(*doc);
  if (!(paper.widthMm > 0) || !(paper.heightMm > 0) || !std::isfinite(paper.widthMm + paper.heightMm)) {
    std::cerr << PrintableText(options->input) << ": the drawing has no paper to draw\n";
    return 1;
  }
  QImage image = PaperImage(paper, options->size);
  {
    RasterSurface surface(image, services.Codec());
    PrintWholeSheet(*doc, surface, &services.Messages());
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    std::cerr << PrintableText(options->output) << ": the thumbnail could not be made\n";
    return 1;
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  return ReportWrite(
      options->output, "the thumbnail",
      WriteFileSafely(options->output, {data, static_cast<std::size_t>(bytes.size())}, services.OutputRequest()));
}

}  // namespace tarvo::cli
