#include "SampleDrawings.h"

#include <cmath>

#include "fixtures/DrawingBuilder.h"

namespace tarvo::samples {
namespace {

using fixtures::ArcFields;
using fixtures::DrawingFields;
using fixtures::LineFields;
using fixtures::PointFields;
using fixtures::TextFields;

constexpr std::int32_t kDegree = 65536;

// Groups of the plan: 0 grid, 1 walls, 2 openings, 3 texts and dimensions, 4 furniture.
constexpr std::uint8_t Layer(int group, int layer) { return static_cast<std::uint8_t>(group * 16 + layer); }

void Rectangle(std::vector<LineFields>& lines, float x1, float y1, float x2, float y2, std::uint8_t pen,
               std::uint8_t layer, std::uint8_t lineType = 1) {
  lines.push_back({x1, y1, x2, y1, lineType, pen, layer});
  lines.push_back({x2, y1, x2, y2, lineType, pen, layer});
  lines.push_back({x2, y2, x1, y2, lineType, pen, layer});
  lines.push_back({x1, y2, x1, y1, lineType, pen, layer});
}

// The builder's default text kind widths, in 0.1 mm of paper, for kinds 1 to 10.
constexpr float kKindWidth[11] = {0, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};

// The baseline of a text as long as its characters set side by side: a
// half-width character takes half the kind's width. unitsPerMm is the paper's.
float TextLength(const std::string& shiftJis, std::uint8_t kind, float unitsPerMm) {
  return static_cast<float>(shiftJis.size()) * kKindWidth[kind] * 0.1f * unitsPerMm * 0.5f;
}

TextFields Text(const TextCodec& codec, float x, float y, const char* utf8, std::uint8_t kind, std::uint8_t layer,
                float unitsPerMm, std::uint8_t flags = 0) {
  const std::string text = codec.FromUtf8(utf8);
  return {x, y, x + TextLength(text, kind, unitsPerMm), y, text, kind, layer, flags};
}

constexpr float kA3UnitsPerMm = 518.0f / 420.0f;
constexpr float kA4UnitsPerMm = 518.0f / 297.0f;

DrawingFields Plan(const TextCodec& codec) {
  DrawingFields s;
  s.title = codec.FromUtf8("　１階平面図　");
  s.paperCode = 3;
  s.writeLayerCode = Layer(1, 0);
  s.groupScale = {100, 100, 100, 100, 50, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
  const char* groups[] = {"通り芯", "壁", "建具", "文字・寸法", "家具"};
  for (int g = 0; g < 5; ++g) s.groupNames[g] = codec.FromUtf8(groups[g]);
  s.layerNames[Layer(1, 0)] = codec.FromUtf8("外壁");
  s.layerNames[Layer(1, 1)] = codec.FromUtf8("間仕切");
  s.layerNames[Layer(3, 0)] = codec.FromUtf8("室名");
  s.layerNames[Layer(3, 1)] = codec.FromUtf8("寸法");
  s.groupVisible[4] = 1;
  s.groupEditable[4] = 0;  // furniture shown for reference only
  for (int g = 0; g < 16; ++g) s.groupWriteLayer[g] = Layer(g, 0);

  auto& e = s.entities;
  // Grid lines, dot-dash, pen 1.
  for (float x : {100.f, 220.f, 340.f, 420.f}) e.lines.push_back({x, 50, x, 330, 6, 1, Layer(0, 0)});
  for (float y : {70.f, 190.f, 310.f}) e.lines.push_back({80, y, 440, y, 6, 1, Layer(0, 0)});
  // Outer walls (double lines, pen 2) and partitions (pen 3).
  Rectangle(e.lines, 96, 66, 424, 314, 2, Layer(1, 0));
  Rectangle(e.lines, 104, 74, 416, 306, 2, Layer(1, 0));
  e.lines.push_back({220, 74, 220, 160, 1, 3, Layer(1, 1)});
  e.lines.push_back({220, 200, 220, 306, 1, 3, Layer(1, 1)});
  e.lines.push_back({104, 190, 200, 190, 1, 3, Layer(1, 1)});
  e.lines.push_back({240, 190, 416, 190, 1, 3, Layer(1, 1)});
  e.lines.push_back({340, 74, 340, 190, 2, 3, Layer(1, 1)});  // dashed: a sliding screen
  // Openings: door leaves and their swings, a window.
  e.lines.push_back({220, 160, 260, 160, 1, 4, Layer(2, 0)});
  e.arcs.push_back({220, 160, 40, 10000, 0, 90 * kDegree, 0, 1, 4, Layer(2, 0)});
  e.lines.push_back({200, 190, 200, 230, 1, 4, Layer(2, 0)});
  e.arcs.push_back({200, 190, 40, 10000, 270 * kDegree, 360 * kDegree, 0, 3, 4, Layer(2, 0)});
  Rectangle(e.lines, 140, 63, 190, 77, 4, Layer(2, 1));
  // Columns at the grid corners, and a round table and an oval rug as furniture.
  for (float x : {100.f, 420.f}) {
    for (float y : {70.f, 310.f}) e.arcs.push_back({x, y, 4, 10000, 0, 0, 0, 1, 2, Layer(1, 0)});
  }
  e.arcs.push_back({290, 250, 18, 10000, 0, 0, 0, 1, 5, Layer(4, 0)});
  e.arcs.push_back({380, 120, 30, 5000, 0, 0, 30 * kDegree, 2, 5, Layer(4, 0)});
  // A hatched area in the window frame box and a solid one in a small store.
  Rectangle(e.lines, 360, 250, 410, 300, 6, Layer(3, 2));
  // Auxiliary construction line: shown dotted on screen, never printed.
  e.lines.push_back({60, 40, 460, 340, 9, 7, Layer(0, 1)});
  // Texts in several kinds, a vertical one, a superscript, dimensions.
  const float u = kA3UnitsPerMm;
  e.texts.push_back(Text(codec, 130, 250, "居間・食堂", 5, Layer(3, 0), u));
  e.texts.push_back(Text(codec, 270, 120, "寝室", 5, Layer(3, 0), u));
  e.texts.push_back(Text(codec, 130, 120, "台所", 4, Layer(3, 0), u));
  e.texts.push_back(Text(codec, 272, 250, "20.5m^u2", 3, Layer(3, 0), u));
  const std::string hall = codec.FromUtf8("廊下");
  e.texts.push_back({92, 280, 92, 280 - TextLength(hall, 4, u), hall, 4, Layer(3, 0), 32});
  e.texts.push_back(Text(codec, 152, 328, "3,600", 2, Layer(3, 1), u));
  e.texts.push_back(Text(codec, 272, 328, "3,600", 2, Layer(3, 1), u));
  e.texts.push_back(Text(codec, 150, 20, "TARVO 見本図面  S=1/100", 7, Layer(3, 0), u));
  e.texts.push_back({362, 252, 408, 252, "$PaintC_0F0", 5, Layer(3, 2)});
  e.lines.push_back({100, 325, 340, 325, 1, 1, Layer(3, 1)});
  for (float x : {100.f, 220.f, 340.f}) e.points.push_back({x, 325, Layer(3, 1), 1});
  return s;
}

DrawingFields Detail(const TextCodec& codec) {
  DrawingFields s;
  s.extended = true;
  s.title = codec.FromUtf8("窓廻り詳細図");
  s.paperCode = 4;
  s.groupScale.fill(5);
  s.groupScale[1] = 2.5;
  s.groupNames[0] = codec.FromUtf8("詳細");
  s.groupNames[1] = codec.FromUtf8("拡大");
  auto& e = s.entities;
  Rectangle(e.lines, 60, 60, 300, 300, 2, 0x00);
  for (int i = 0; i < 12; ++i) {
    const float y = 80.0f + 18.0f * static_cast<float>(i);
    e.lines.push_back({60, y, 300, y, static_cast<std::uint8_t>(2 + i % 8), static_cast<std::uint8_t>(i % 8), 0x01});
  }
  e.arcs.push_back({400, 180, 80, 10000, 45 * kDegree, 135 * kDegree, 0, 1, 2, 0x10});
  e.arcs.push_back({400, 180, 60, 7000, 200 * kDegree, 340 * kDegree, 15 * kDegree, 4, 3, 0x10});
  e.texts.push_back(Text(codec, 320, 320, "Ａ部詳細 S=1/5", 6, 0x00, kA4UnitsPerMm));
  const std::string slanted = codec.FromUtf8("斜め文字");
  const float run = TextLength(slanted, 3, kA4UnitsPerMm) / std::sqrt(2.0f);
  e.texts.push_back({350, 100, 350 + run, 100 - run, slanted, 3, 0x00, 0});
  return s;
}

fixtures::SymbolFields Door(const TextCodec& codec) {
  // A symbol is drawn in real millimetres; its text kinds are sized at its
  // scale (kind 2: 2.5 mm x 50 = 125 units a double-byte character).
  fixtures::SymbolFields s;
  s.placementX = 0;
  s.placementY = 0;
  s.divisor = 0.1;
  s.scale = 50;
  auto& e = s.entities;
  e.lines = {{0, 0, 0, 800, 1, 2}, {-100, 0, 900, 0, 1, 1}, {800, 0, 900, 0, 1, 2}};
  e.arcs = {{0, 0, 800, 10000, 0, 90 * kDegree, 0, 2, 4}};
  e.points = {{0, 0, 0, 3}};
  const std::string label = codec.FromUtf8("片開き戸");
  e.texts = {{100, 100, 100 + static_cast<float>(label.size()) * 2.5f * 50 * 0.5f, 100, label, 2, 0}};
  return s;
}

}  // namespace

std::vector<SampleFile> SampleFiles(const TextCodec& codec) {
  const auto plan = fixtures::BuildDrawing(Plan(codec));
  return {{"plan-a3.jwc", plan, false},
          {"detail-a4-extended.jwc", fixtures::BuildDrawing(Detail(codec)), false},
          {"door-symbol.jwk", fixtures::BuildSymbol(Door(codec)), false},
          {"plan-a3.tvo", plan, true}};
}

std::vector<std::uint8_t> PrintTargetDrawing(const TextCodec& codec) {
  DrawingFields s;
  s.paperCode = 3;
  s.groupNames[1] = codec.FromUtf8("north");
  s.groupNames[2] = codec.FromUtf8("south");
  // The print tests know these lines by their coordinates; keep them in step
  // with tests/cli/print_test.py.
  s.entities.lines = {
      {50, 100, 250, 100},  // short, horizontal
      {300, 50, 300, 250},  // short, vertical
      {20, 184, 498, 184},  // across the whole frame
      {130, 10, 130, 358},  // down the whole frame
      {30, 30, 488, 338},   // a diagonal
      {400, 300, 480, 300, 1, 1, Layer(1, 0)},
      {400, 60, 480, 60, 1, 1, Layer(2, 0)},
  };
  return BuildDrawing(s);
}

}  // namespace tarvo::samples
