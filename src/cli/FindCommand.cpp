// tarvo-cli find FOLDER TEXT... [--recursive] [--json]: the drawings of a
// folder whose title, group or layer names or texts hold every word, each
// with what held them and, for texts, where they stand. The exit status is
// grep's: 0 when a drawing was found, 1 when none was, 2 for an error.
#include <algorithm>
#include <iostream>

#include "cli/CommandOptions.h"
#include "cli/CommandSyntaxes.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/PrintableText.h"
#include "cli/UsageText.h"
#include "core/browser/FolderSearch.h"
#include "core/platform/SharedWorkPool.h"
#include "core/shell/ApplicationState.h"
#include "platform/ApplicationPool.h"
#include "platform/FileSystemNamespace.h"
#include "platform/GsfCompoundFile.h"
#include "platform/IconvTextCodec.h"
#include "platform/PosixFileAccess.h"

namespace tarvo::cli {
namespace {

std::string Join(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

std::string LayerCode(int layerAddress) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[layerAddress >> 4], kDigits[layerAddress & 15]};
}

void WriteText(const SearchHit& hit, const TextCodec& codec, std::ostream& out) {
  out << PrintableText(hit.path) << '\n';
  if (!hit.title.empty()) out << "  title: " << PrintableText(codec.ToUtf8(hit.title)) << '\n';
  for (const auto& [group, name] : hit.groupNames)
    out << "  group " << group << ": " << PrintableText(codec.ToUtf8(name)) << '\n';
  for (const auto& [layer, name] : hit.layerNames) {
    out << "  layer " << LayerCode(layer) << ": " << PrintableText(codec.ToUtf8(name)) << '\n';
  }
  for (const FoundText& found : hit.texts) {
    const DrawingText& t = found.text;
    out << "  text at (" << JsonNumber(t.x1) << ", " << JsonNumber(t.y1)
        << "): " << PrintableText(codec.ToUtf8(t.string)) << '\n';
  }
}

JsonObject JsonOf(const SearchHit& hit, const TextCodec& codec) {
  std::vector<JsonObject> groups, layers, texts;
  for (const auto& [group, name] : hit.groupNames)
    groups.push_back(JsonObject().Add("group", group).Add("name", codec.ToUtf8(name)));
  for (const auto& [layer, name] : hit.layerNames) {
    layers.push_back(JsonObject().Add("layer", LayerCode(layer)).Add("name", codec.ToUtf8(name)));
  }
  for (const FoundText& found : hit.texts) {
    const DrawingText& t = found.text;
    texts.push_back(JsonObject()
                        .Add("index", found.index)
                        .Add("text", codec.ToUtf8(t.string))
                        .AddNumbers("start", {t.x1, t.y1})
                        .AddNumbers("end", {t.x2, t.y2})
                        .Add("layer", LayerCode(t.layer)));
  }
  JsonObject o;
  o.Add("path", hit.path).Add("folder", hit.subFolder).Add("name", hit.name);
  if (!hit.title.empty()) o.Add("title", codec.ToUtf8(hit.title));
  return o.AddObjects("groups", groups).AddObjects("layers", layers).AddObjects("texts", texts);
}

}  // namespace

int RunFind(const Arguments& args) {
  const auto parse = ParseFindOptions(args);
  if (!parse.options) return RefuseArguments(FindSyntax(), parse.error);
  const FindOptions& options = *parse.options;
  FileSystemNamespace folders;
  std::vector<FolderEntry> probe;
  if (!folders.List(options.folder, EntryKinds::Files, probe)) {
    std::cerr << "tarvo-cli find: " << PrintableText(options.folder) << " is no folder that can be read\n";
    return 2;
  }
  const IconvTextCodec codec;
  SearchRequest request{options.folder, options.recursive, kFilterAll,
                        SearchQuery::FromTyped(Join(options.words), codec)};
  if (request.query.Empty()) return RefuseArguments(FindSyntax(), "expects FOLDER and TEXT");
  PosixFileAccess files;
  GsfCompoundFile compoundFiles;
  std::vector<SearchHit> hits;
  SharedWorkPool pool(ApplicationPool());
  SearchFolder(request, {folders, files, compoundFiles}, pool, {},
               [&hits](SearchHit&& hit) { hits.push_back(std::move(hit)); });
  // Scripts get the same order every time.
  std::sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) { return a.path < b.path; });
  if (options.json) {
    std::vector<JsonObject> matches;
    for (const SearchHit& hit : hits) matches.push_back(JsonOf(hit, codec));
    JsonObject()
        .Add("folder", options.folder)
        .AddStrings("words", options.words)
        .AddObjects("matches", matches)
        .WriteTo(std::cout);
  } else {
    for (const SearchHit& hit : hits) WriteText(hit, codec, std::cout);
  }
  return hits.empty() ? 1 : 0;
}

}  // namespace tarvo::cli
