// tarvo-cli thumbnail [-s SIZE] IN OUT
// The picture a file manager shows for a drawing: its paper fitted into SIZE x
// SIZE pixels, drawn as it prints, as an 8-bit RGBA PNG. File managers call it
// for every drawing they list, so it reads the file once, draws one small
// image and writes nothing unless all of that succeeded. The thumbnail view
// draws its pictures with the same function.
#include <iostream>

#include "cli/CliServices.h"
#include "cli/CommandOptions.h"
#include "cli/CommandSyntaxes.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "cli/PrintableText.h"
#include "cli/UsageText.h"
#include "platform/SafeFileWrite.h"
#include "platform/ThumbnailDrawing.h"

namespace tarvo::cli {

int RunThumbnail(const Arguments& args) {
  const auto parse = ParseThumbnailOptions(args);
  if (!parse.options) return RefuseArguments(ThumbnailSyntax(), parse.error);
  const ThumbnailOptions& options = *parse.options;
  CliServices services;
  auto doc = services.Open(options.input);
  if (!doc) return 1;
  const ThumbnailDrawing drawing = DrawThumbnail(*doc, options.size, services.Codec(), &services.Messages());
  switch (drawing.problem) {
    case ThumbnailDrawing::Problem::None:
      break;
    case ThumbnailDrawing::Problem::NoPaper:
      std::cerr << PrintableText(options.input) << ": the drawing has no paper to draw\n";
      return 1;
    case ThumbnailDrawing::Problem::NotEncoded:
      std::cerr << PrintableText(options.output) << ": the thumbnail could not be made\n";
      return 1;
  }
  return ReportWrite(options.output, "the thumbnail",
                     WriteFileSafely(options.output, drawing.png, services.OutputRequest()));
}

}  // namespace tarvo::cli
