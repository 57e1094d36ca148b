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
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "cli/PrintedSheet.h"
#include "platform/RasterSurface.h"
#include "platform/SafeFileWrite.h"

namespace tarvo::cli {
namespace {

constexpr int kDefaultSize = 128;  // the "normal" thumbnail size of file managers
constexpr int kLargestSize = 1024;

struct ThumbnailOptions {
  int size = kDefaultSize;
  std::string input, output;
};

std::optional<int> ParseThumbnailSize(const std::string& text) {
  if (text.empty() || text.size() > 5 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const int size = std::stoi(text);
  if (size < 1 || size > kLargestSize) return std::nullopt;
  return size;
}

std::optional<ThumbnailOptions> ParseThumbnailOptions(const Arguments& args) {
  ThumbnailOptions o;
  std::vector<std::string> files;
  bool optionsEnded = false;  // after "--" every argument is a file name
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (optionsEnded) {
      files.push_back(args[i]);
    } else if (args[i] == "--") {
      optionsEnded = true;
    } else if (args[i] == "-s" || args[i] == "--size") {
      const auto size = i + 1 < args.size() ? ParseThumbnailSize(args[++i]) : std::nullopt;
      if (!size) {
        std::cerr << "tarvo-cli thumbnail: -s takes a size in pixels from 1 to " << kLargestSize << "\n";
        return std::nullopt;
      }
      o.size = *size;
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      std::cerr << "tarvo-cli thumbnail: unknown option " << args[i] << "\n" << kUsage;
      return std::nullopt;
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) {
    std::cerr << "tarvo-cli thumbnail: expects IN and OUT\n" << kUsage;
    return std::nullopt;
  }
  o.input = files[0];
  o.output = files[1];
  return o;
}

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
  const auto options = ParseThumbnailOptions(args);
  if (!options) return 2;
  CliServices services;
  auto doc = services.Open(options->input);
  if (!doc) return 1;
  const PrintableSize paper = PaperOf(*doc);
  if (!(paper.widthMm > 0) || !(paper.heightMm > 0) || !std::isfinite(paper.widthMm + paper.heightMm)) {
    std::cerr << options->input << ": the drawing has no paper to draw\n";
    return 1;
  }
  QImage image = PaperImage(paper, options->size);
  {
    RasterSurface surface(image, services.Codec());
    DrawPrintedSheet(*doc, surface, paper, &services.Messages());
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    std::cerr << options->output << ": the thumbnail could not be made\n";
    return 1;
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  return ReportWrite(
      options->output, "the thumbnail",
      WriteFileSafely(options->output, {data, static_cast<std::size_t>(bytes.size())}, OutputRequest(options->input)));
}

}  // namespace tarvo::cli
