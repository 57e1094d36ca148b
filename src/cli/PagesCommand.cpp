// tarvo-cli pages FILE [--wizard groups|layers] [--set FILE.BPD] [--json]
#include <cstdio>
#include <iostream>

#include "cli/CliServices.h"
#include "cli/CommandOptions.h"
#include "cli/CommandSyntaxes.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/PrintableText.h"
#include "cli/UsageText.h"

namespace tarvo::cli {
namespace {

enum class Shown { Hidden, DisplayOnly, Editable };

Shown ShownOf(std::uint8_t state) {
  if ((state & kStateVisible) == 0) return Shown::Hidden;
  return (state & kStateEditable) != 0 ? Shown::Editable : Shown::DisplayOnly;
}

const char* WordOf(std::uint8_t state) {
  static const char* const kWords[] = {"hidden", "display-only", "editable"};
  return kWords[static_cast<int>(ShownOf(state))];
}

char LetterOf(std::uint8_t state) { return "-DE"[static_cast<int>(ShownOf(state))]; }

void WriteText(const std::string& path, const PageList& pages, const TextCodec& codec, std::ostream& out) {
  out << PrintableText(path) << ": " << pages.Count() << " pages (- hidden, D display-only, E editable)\n";
  char line[128];
  for (int i = 0; i < pages.Count(); ++i) {
    const Page& page = *pages.At(i);
    out << "  page " << i << ": " << PrintableText(codec.ToUtf8(page.name)) << '\n';
    std::snprintf(line, sizeof line, "    write group %X, write layers", page.writeGroup);
    out << line;
    for (std::uint8_t a : page.groupWriteLayer) {
      std::snprintf(line, sizeof line, " %02X", a);
      out << line;
    }
    out << "\n    groups  ";
    for (std::uint8_t state : page.groupStates) out << LetterOf(state);
    for (int g = 0; g < 16; ++g) {
      out << (g % 4 == 0 ? (g == 0 ? "\n    layers  " : "\n            ") : "  ");
      std::snprintf(line, sizeof line, "%X ", g);
      out << line;
      for (int l = 0; l < 16; ++l) out << LetterOf(page.layerStates[static_cast<std::size_t>(g * 16 + l)]);
    }
    out << '\n';
  }
}

void WriteJson(const std::string& path, const PageList& pages, const TextCodec& codec, std::ostream& out) {
  std::vector<JsonObject> entries;
  for (int i = 0; i < pages.Count(); ++i) {
    const Page& page = *pages.At(i);
    std::vector<std::string> groups, layers;
    for (std::uint8_t state : page.groupStates) groups.push_back(WordOf(state));
    for (std::uint8_t state : page.layerStates) layers.push_back(WordOf(state));
    JsonObject entry;
    entry.Add("index", i)
        .Add("name", codec.ToUtf8(page.name))
        .Add("writeGroup", static_cast<int>(page.writeGroup))
        .AddIntegers("groupWriteLayer", {page.groupWriteLayer.begin(), page.groupWriteLayer.end()})
        .AddStrings("groups", groups)
        .AddStrings("layers", layers);
    entries.push_back(std::move(entry));
  }
  JsonObject o;
  o.Add("path", path).AddObjects("pages", entries);
  o.WriteTo(out);
}

}  // namespace

int RunPages(const Arguments& args) {
  const auto parse = ParsePagesOptions(args);
  if (!parse.options) return RefuseArguments(PagesSyntax(), parse.error);
  const PagesOptions& o = *parse.options;
  CliServices services;
  auto doc = services.Open(o.file);
  if (!doc) return 1;
  if (!UsePageSource(*doc, o.choice, services.PageSets(), services.Messages())) {
    std::cerr << PrintableText(o.choice.setFile) << ": the page set could not be read\n";
    return 1;
  }
  if (o.json) {
    WriteJson(o.file, doc->Pages(), services.Codec(), std::cout);
  } else {
    WriteText(o.file, doc->Pages(), services.Codec(), std::cout);
  }
  return 0;
}

}  // namespace tarvo::cli
