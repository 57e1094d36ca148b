#pragma once
// The arguments of the commands other than print (PrintOptions), checked
// before anything is read: each parser reads them by its command's syntax
// (CommandSyntaxes) and gives the command's options, or the reason they were
// refused, and prints nothing, so that the same parsers serve the commands
// and the tests that feed them any arguments at all.
#include <optional>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/Commands.h"
#include "core/model/DrawingWindow.h"
#include "core/pages/PageSource.h"
#include "platform/PngWriter.h"

namespace tarvo::cli {

// info [--json] FILE...
struct InfoOptions {
  bool json = false;
  std::vector<std::string> files;  // at least one
};
OptionsParse<InfoOptions> ParseInfoOptions(const Arguments& args);

// save-tvo IN OUT and export-jwc IN OUT, by the syntax of either.
struct ConvertOptions {
  std::string input, output;
};
OptionsParse<ConvertOptions> ParseConvertOptions(const CommandSyntax& syntax, const Arguments& args);

// render FILE -o OUT [--width W] [--height H] [--window XMIN,YMAX,XMAX,YMIN]
//   [--mode screen|print|metafile] [--property-set TITLE] [--png-level LEVEL]
inline constexpr int kLargestRenderSide = 20000;
inline constexpr int kLowestPngLevel = 0, kHighestPngLevel = 9;  // zlib's: none to the smallest file
struct RenderOptions {
  std::string input, output;
  int width = 1600, height = 1131;      // 1 to kLargestRenderSide
  std::optional<DrawingWindow> window;  // finite, xmax > xmin, ymax > ymin
  enum class Mode { Screen, Print, Metafile } mode = Mode::Screen;
  std::optional<std::string> propertySet;  // UTF-8 title of a stored set
  int pngLevel = kFastestPngLevel;         // kLowestPngLevel to kHighestPngLevel
};
OptionsParse<RenderOptions> ParseRenderOptions(const Arguments& args);

// thumbnail [-s SIZE] IN OUT
inline constexpr int kDefaultThumbnailSize = 128;  // the "normal" thumbnail size of file managers
inline constexpr int kLargestThumbnailSize = 1024;
struct ThumbnailOptions {
  int size = kDefaultThumbnailSize;
  std::string input, output;
};
OptionsParse<ThumbnailOptions> ParseThumbnailOptions(const Arguments& args);

// pages FILE [--wizard groups|layers] [--set FILE.BPD] [--json]
struct PagesOptions {
  std::string file;
  PageSourceChoice choice;  // at most one of the two sources
  bool json = false;
};
OptionsParse<PagesOptions> ParsePagesOptions(const Arguments& args);

// find FOLDER TEXT... [--recursive] [--json]
struct FindOptions {
  std::string folder;
  std::vector<std::string> words;  // at least one, UTF-8
  bool recursive = false, json = false;
};
OptionsParse<FindOptions> ParseFindOptions(const Arguments& args);

// remote view FILE | close-all | print-active | draw-property TITLE DOCUMENT | quit
struct RemoteOptions {
  std::string command;
  Arguments operands;  // as many as the command takes
};
OptionsParse<RemoteOptions> ParseRemoteOptions(const Arguments& args);

}  // namespace tarvo::cli
