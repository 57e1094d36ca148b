#include "cli/CommandSyntaxes.h"

#include <cstdio>

#include "cli/CommandOptions.h"
#include "core/printing/ContinuousPrinting.h"
#include "core/printing/PrintBarLayout.h"

namespace tarvo::cli {
namespace {

// "from 1 to 2000": the range a message names is the range checked.
std::string FromTo(double lowest, double highest) {
  char text[64];
  std::snprintf(text, sizeof text, "from %g to %g", lowest, highest);
  return text;
}

CommandSyntax Converting(const char* name, const char* output) {
  return {name, {}, {{"IN", output}, 2, 2, "expects IN and OUT", "expects IN and OUT"}};
}

}  // namespace

const CommandSyntax& InfoSyntax() {
  static const CommandSyntax syntax{
      "info", {Flag({"--json"})}, {{"FILE..."}, 1, kAnyNumberOfOperands, "no file given"}};
  return syntax;
}

const CommandSyntax& SaveTvoSyntax() {
  static const CommandSyntax syntax = Converting("save-tvo", "OUT.tvo");
  return syntax;
}

const CommandSyntax& ExportJwcSyntax() {
  static const CommandSyntax syntax = Converting("export-jwc", "OUT.jwc");
  return syntax;
}

const CommandSyntax& RenderSyntax() {
  static const CommandSyntax syntax{
      "render",
      {Required(NonEmptyTextOption({"-o"}, "OUT.png|OUT.svg|OUT.pdf", "-o names the picture file to write"),
                "needs FILE and -o OUT"),
       WholeNumberOption({"--width"}, "W", 1, kLargestRenderSide,
                         "--width takes a whole number of pixels " + FromTo(1, kLargestRenderSide)),
       WholeNumberOption({"--height"}, "H", 1, kLargestRenderSide,
                         "--height takes a whole number of pixels " + FromTo(1, kLargestRenderSide)),
       WindowOption({"--window"}, "XMIN,YMAX,XMAX,YMIN",
                    "--window takes four numbers XMIN,YMAX,XMAX,YMIN with XMAX > XMIN and YMAX > YMIN"),
       WordOption({"--mode"}, {"screen", "print", "metafile"}, "--mode is screen, print or metafile"),
       TextOption({"--property-set"}, "TITLE"),
       WholeNumberOption({"--png-level"}, "LEVEL", kLowestPngLevel, kHighestPngLevel,
                         "--png-level takes a level " + FromTo(kLowestPngLevel, kHighestPngLevel))},
      {{"FILE"}, 1, 1, "needs FILE and -o OUT", "one drawing at a time"},
      true};
  return syntax;
}

const CommandSyntax& ThumbnailSyntax() {
  static const CommandSyntax syntax{
      "thumbnail",
      {WholeNumberOption({"-s", "--size"}, "SIZE", 1, kLargestThumbnailSize,
                         "-s takes a size in pixels " + FromTo(1, kLargestThumbnailSize))},
      {{"IN", "OUT.png"}, 2, 2, "expects IN and OUT", "expects IN and OUT"}};
  return syntax;
}

const CommandSyntax& PagesSyntax() {
  static const CommandSyntax syntax{
      "pages",
      {Once(WordOption({"--wizard"}, {"groups", "layers"}, "--wizard takes groups or layers")),
       Once(NonEmptyTextOption({"--set"}, "FILE.BPD", "--set names a page set file")), Flag({"--json"})},
      {{"FILE"}, 1, 1, "expects one FILE", "expects one FILE"},
      true};
  return syntax;
}

const CommandSyntax& PrintSyntax() {
  using namespace printbar;
  static const CommandSyntax syntax{
      "print",
      {OneOf(NonEmptyTextOption({"-o"}, "OUT.pdf", "-o names the PDF file to write"),
             "needs either -o OUT.pdf or --printer QUEUE"),
       OneOf(NonEmptyTextOption({"--printer"}, "QUEUE", "--printer names a print queue")),
       NumberOption({"--zoom"}, "PERCENT", kLowestPercent, kHighestPercent,
                    "--zoom takes a magnification in percent " + FromTo(kLowestPercent, kHighestPercent)),
       NumberPairOption(
           {"--sheets"}, "ACROSSxDOWN", kFewestSheets, kMostSheets,
           "--sheets takes ACROSSxDOWN, each " + FromTo(kFewestSheets, kMostSheets) + " (for example 2x3)"),
       WordOption({"--range"}, {"user", "frame", "auto"}, "--range is user, frame or auto"),
       WordOption({"--precision"}, {"0.1mm", "1440dpi"}, "--precision is 0.1mm or 1440dpi"),
       InAnyCase(WordOption({"--paper"}, {"A4", "A3", "A2", "A1", "A0"}, "--paper is A4, A3, A2, A1 or A0")),
       WordOption({"--orientation"}, {"portrait", "landscape"}, "--orientation is portrait or landscape"),
       WordOrFileOption({"--pages"}, {"wizard-groups", "wizard-layers"}, "SET.BPD", ".BPD",
                        "--pages is wizard-groups, wizard-layers or a page set file ending in .BPD"),
       WholeNumberOption({"--copies"}, "N", kFewestCopies, kMostCopies,
                         "--copies takes a whole number " + FromTo(kFewestCopies, kMostCopies)),
       TextOption({"--property-set"}, "TITLE"), Flag({"--active-settings"})},
      {{"FILE..."}, 1, kAnyNumberOfOperands, "needs at least one FILE"},
      true};
  return syntax;
}

const CommandSyntax& RemoteSyntax() {
  static const CommandSyntax syntax{"remote",
                                    {},
                                    {{}, 1, kAnyNumberOfOperands, "names no command"},
                                    false,
                                    {{"view", {"FILE"}},
                                     {"close-all", {}},
                                     {"print-active", {}},
                                     {"draw-property", {"TITLE", "DOCUMENT"}},
                                     {"quit", {}}}};
  return syntax;
}

const CommandSyntax& FindSyntax() {
  static const CommandSyntax syntax{"find",
                                    {Flag({"--recursive"}), Flag({"--json"})},
                                    {{"FOLDER", "TEXT..."}, 2, kAnyNumberOfOperands, "expects FOLDER and TEXT"},
                                    true};
  return syntax;
}

std::vector<const CommandSyntax*> AllCommandSyntaxes() {
  return {&InfoSyntax(),  &SaveTvoSyntax(), &ExportJwcSyntax(), &RenderSyntax(), &ThumbnailSyntax(),
          &PagesSyntax(), &PrintSyntax(),   &FindSyntax(),      &RemoteSyntax()};
}

}  // namespace tarvo::cli
