#include "cli/DocumentReport.h"

#include <cstdio>
#include <ostream>

#include "cli/JsonWriter.h"
#include "cli/PrintableText.h"
#include "core/document/PaperSizes.h"

namespace tarvo::cli {
namespace {

const char* KindName(int fileKind) {
  switch (fileKind) {
    case jwc::kKindDrawing:
      return "drawing";
    case jwc::kKindExtendedDrawing:
      return "extended drawing";
    case jwc::kKindSymbol:
      return "symbol";
    default:
      return "unreadable";
  }
}

char StateLetter(bool visible, bool editable) { return !visible ? '-' : (editable ? 'E' : 'D'); }

}  // namespace

DocumentReport ReportOf(const std::string& path, const CJwDoc& doc, const TextCodec& codec) {
  DocumentReport r;
  const DrawingTables& c = doc.Drawing().Tables();
  const LayerStateArrays& layers = doc.Drawing().LayerStates();
  r.path = path;
  r.fileKind = doc.Drawing().FileKind();
  r.isContainer = doc.Drawing().IsContainer();
  r.headerLength = static_cast<long long>(doc.Drawing().JwcHeaderLength());
  r.lineCount = c.lines.size();
  r.arcCount = c.arcs.size();
  r.textCount = c.texts.size();
  r.pointCount = c.points.size();
  r.paperCode = doc.Drawing().PaperCode();
  r.paperName = std::string(PaperName(doc.Drawing().PaperCode()));
  r.paperUnitsLong = doc.Drawing().PaperUnitsLong();
  r.paperUnitsShort = doc.Drawing().PaperUnitsShort();
  r.unitsPerMm = doc.Drawing().UnitsPerMm();
  r.tenthMmPerUnit = doc.Drawing().TenthMmPerUnit();
  r.title = codec.ToUtf8(doc.Drawing().DrawingTitle());
  r.writeGroup = doc.Display().writeGroup;
  r.groupScale.assign(doc.Drawing().GroupScale().begin(), doc.Drawing().GroupScale().end());
  for (int g = 0; g < 16; ++g) {
    r.groupNames.push_back(codec.ToUtf8(doc.Drawing().GroupName(g)));
    r.groupVisible.push_back(layers.groupVisible[g] != 0);
    r.groupEditable.push_back(layers.groupEditable[g] != 0);
    r.groupWriteLayer.push_back(layers.groupWriteLayer[g]);
  }
  for (int a = 0; a < 256; ++a) {
    r.layerNames.push_back(codec.ToUtf8(doc.Drawing().LayerName(a)));
    r.layerVisible.push_back(layers.layerVisible[a] != 0);
    r.layerEditable.push_back(layers.layerEditable[a] != 0);
  }
  for (std::int32_t i = 0; i < c.texts.size(); ++i) r.strings.push_back(codec.ToUtf8(doc.Drawing().TextString(i)));
  return r;
}

void WriteJson(const DocumentReport& r, std::ostream& out) {
  JsonObject o;
  o.Add("path", r.path)
      .Add("fileKind", r.fileKind)
      .Add("isContainer", r.isContainer)
      .Add("headerLength", r.headerLength)
      .Add("lineCount", r.lineCount)
      .Add("arcCount", r.arcCount)
      .Add("textCount", r.textCount)
      .Add("pointCount", r.pointCount)
      .Add("paperCode", r.paperCode)
      .Add("paperName", r.paperName)
      .Add("paperUnitsLong", r.paperUnitsLong)
      .Add("paperUnitsShort", r.paperUnitsShort)
      .Add("unitsPerMm", r.unitsPerMm)
      .Add("tenthMmPerUnit", r.tenthMmPerUnit)
      .Add("title", r.title)
      .Add("writeGroup", r.writeGroup)
      .AddNumbers("groupScale", r.groupScale)
      .AddStrings("groupNames", r.groupNames)
      .AddStrings("layerNames", r.layerNames)
      .AddBools("groupVisible", r.groupVisible)
      .AddBools("groupEditable", r.groupEditable)
      .AddBools("layerVisible", r.layerVisible)
      .AddBools("layerEditable", r.layerEditable)
      .AddIntegers("groupWriteLayer", r.groupWriteLayer)
      .AddStrings("strings", r.strings);
  o.WriteTo(out);
}

void WriteText(const DocumentReport& r, std::ostream& out) {
  char line[256];
  out << PrintableText(r.path) << '\n';
  out << "  kind:         " << KindName(r.fileKind) << " (" << r.fileKind << ")"
      << (r.isContainer ? ", in a TVO container" : "") << '\n';
  out << "  header:       " << r.headerLength << " bytes\n";
  out << "  entities:     " << r.lineCount << " lines, " << r.arcCount << " arcs, " << r.textCount << " texts, "
      << r.pointCount << " points\n";
  std::snprintf(line, sizeof line, "  paper:        code %d %s, %d x %d units, %.6g units/mm, %.6g tenth-mm/unit\n",
                r.paperCode, r.paperName.empty() ? "(none)" : r.paperName.c_str(), r.paperUnitsLong, r.paperUnitsShort,
                r.unitsPerMm, r.tenthMmPerUnit);
  out << line;
  out << "  title:        " << PrintableText(r.title) << '\n';
  out << "  write group:  " << std::hex << std::uppercase << r.writeGroup << std::dec << '\n';
  out << "  groups (state: - hidden, D display-only, E editable; W marks the write group):\n";
  for (int g = 0; g < 16; ++g) {
    std::string states;
    for (int l = 0; l < 16; ++l) {
      states += StateLetter(r.layerVisible[static_cast<std::size_t>(g * 16 + l)],
                            r.layerEditable[static_cast<std::size_t>(g * 16 + l)]);
    }
    std::snprintf(
        line, sizeof line, "    %X %c%c 1/%-8g write layer %02llX  layers %s  %s\n", g,
        StateLetter(r.groupVisible[static_cast<std::size_t>(g)], r.groupEditable[static_cast<std::size_t>(g)]),
        g == r.writeGroup ? 'W' : ' ', r.groupScale[static_cast<std::size_t>(g)],
        r.groupWriteLayer[static_cast<std::size_t>(g)], states.c_str(),
        PrintableText(r.groupNames[static_cast<std::size_t>(g)]).c_str());
    out << line;
  }
  for (int a = 0; a < 256; ++a) {
    if (!r.layerNames[static_cast<std::size_t>(a)].empty()) {
      std::snprintf(line, sizeof line, "    layer %02X  %s\n", a,
                    PrintableText(r.layerNames[static_cast<std::size_t>(a)]).c_str());
      out << line;
    }
  }
  for (const std::string& s : r.strings) out << "  text: " << PrintableText(s) << '\n';
}

}  // namespace tarvo::cli
