#include "cli/CommandOptions.h"

#include "cli/CommandSyntaxes.h"

namespace tarvo::cli {
namespace {

template <typename Options>
OptionsParse<Options> Refused(std::string why) {
  return {std::nullopt, std::move(why)};
}

}  // namespace

OptionsParse<InfoOptions> ParseInfoOptions(const Arguments& args) {
  const ParsedArguments parsed = ParseArguments(InfoSyntax(), args);
  if (!parsed.error.empty()) return Refused<InfoOptions>(parsed.error);
  return {InfoOptions{parsed.Has("--json"), parsed.operands}, {}};
}

OptionsParse<FindOptions> ParseFindOptions(const Arguments& args) {
  const ParsedArguments parsed = ParseArguments(FindSyntax(), args);
  if (!parsed.error.empty()) return Refused<FindOptions>(parsed.error);
  return {FindOptions{parsed.operands[0],
                      {parsed.operands.begin() + 1, parsed.operands.end()},
                      parsed.Has("--recursive"),
                      parsed.Has("--json")},
          {}};
}

OptionsParse<ConvertOptions> ParseConvertOptions(const CommandSyntax& syntax, const Arguments& args) {
  const ParsedArguments parsed = ParseArguments(syntax, args);
  if (!parsed.error.empty()) return Refused<ConvertOptions>(parsed.error);
  return {ConvertOptions{parsed.operands[0], parsed.operands[1]}, {}};
}

OptionsParse<RenderOptions> ParseRenderOptions(const Arguments& args) {
  const ParsedArguments parsed = ParseArguments(RenderSyntax(), args);
  if (!parsed.error.empty()) return Refused<RenderOptions>(parsed.error);
  // The words of --mode, in the order of the table.
  constexpr RenderOptions::Mode kModes[] = {RenderOptions::Mode::Screen, RenderOptions::Mode::Print,
                                            RenderOptions::Mode::Metafile};
  RenderOptions o;
  o.input = parsed.operands[0];
  o.output = *parsed.Text("-o");
  o.width = parsed.WholeNumber("--width").value_or(o.width);
  o.height = parsed.WholeNumber("--height").value_or(o.height);
  o.window = parsed.Window("--window");
  if (const auto mode = parsed.Word("--mode")) o.mode = kModes[*mode];
  o.propertySet = parsed.Text("--property-set");
  o.pngLevel = parsed.WholeNumber("--png-level").value_or(o.pngLevel);
  return {std::move(o), {}};
}

OptionsParse<ThumbnailOptions> ParseThumbnailOptions(const Arguments& args) {
  const ParsedArguments parsed = ParseArguments(ThumbnailSyntax(), args);
  if (!parsed.error.empty()) return Refused<ThumbnailOptions>(parsed.error);
  ThumbnailOptions o;
  o.size = parsed.WholeNumber("-s").value_or(o.size);
  o.input = parsed.operands[0];
  o.output = parsed.operands[1];
  return {std::move(o), {}};
}

OptionsParse<PagesOptions> ParsePagesOptions(const Arguments& args) {
  const ParsedArguments parsed = ParseArguments(PagesSyntax(), args);
  if (!parsed.error.empty()) return Refused<PagesOptions>(parsed.error);
  PagesOptions o;
  o.file = parsed.operands[0];
  o.json = parsed.Has("--json");
  o.choice.setFile = parsed.Text("--set").value_or("");
  constexpr PageWizardMode kWizards[] = {PageWizardMode::Groups, PageWizardMode::Layers};  // the table's words
  if (const auto wizard = parsed.Word("--wizard")) o.choice.wizard = PageWizardChoice{kWizards[*wizard], true};
  if (!o.choice.setFile.empty() && o.choice.wizard) {
    return Refused<PagesOptions>("--set and --wizard each give all the pages; name one of them");
  }
  return {std::move(o), {}};
}

OptionsParse<RemoteOptions> ParseRemoteOptions(const Arguments& args) {
  const ParsedArguments parsed = ParseArguments(RemoteSyntax(), args);
  if (!parsed.error.empty()) return Refused<RemoteOptions>(parsed.error);
  return {RemoteOptions{parsed.subcommand, parsed.operands}, {}};
}

}  // namespace tarvo::cli
