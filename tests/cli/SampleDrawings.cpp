#include "SampleDrawings.h"

#include <cmath>

#include "fixtures/DrawingBuilder.h"

namespace tarvo::samples {
namespace {

using fixtures::ArcSpec;
using fixtures::DrawingSpec;
using fixtures::LineSpec;
using fixtures::PointSpec;
using fixtures::TextSpec;

constexpr std::int32_t kDegree = 65536;

// Groups of the plan: 0 grid, 1 walls, 2 openings, 3 texts and dimensions, 4 furniture.
constexpr std::uint8_t Layer(int group, int layer) { return static_cast<std::uint8_t>(group * 16 + layer); }

void Rectangle(std::vector<LineSpec>& lines, float x1, float y1, float x2, float y2, std::uint8_t pen,
               std::uint8_t layer, std::uint8_t lineType = 1) {
  lines.push_back({x1, y1, x2, y1, lineType, pen, layer});
  lines.push_back({x2, y1, x2, y2, lineType, pen, layer});
  lines.push_back({x2, y2, x1, y2, lineType, pen, layer});
  lines.push_back({x1, y2, x1, y1, lineType, pen, layer});
}

TextSpec Text(const TextCodec& codec, float x, float y, float length, const char* utf8, std::uint8_t kind,
              std::uint8_t layer, std::uint8_t flags = 0) {
  return {x, y, x + length, y, codec.FromUtf8(utf8), kind, layer, flags};
}

DrawingSpec Plan(const TextCodec& codec) {
  DrawingSpec s;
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
  e.texts.push_back(Text(codec, 130, 250, 60, "居間・食堂", 5, Layer(3, 0)));
  e.texts.push_back(Text(codec, 260, 120, 48, "寝室", 5, Layer(3, 0)));
  e.texts.push_back(Text(codec, 120, 120, 40, "台所", 4, Layer(3, 0)));
  e.texts.push_back(Text(codec, 265, 250, 40, "20.5m^u2", 3, Layer(3, 0)));
  e.texts.push_back({90, 290, 90, 230, codec.FromUtf8("廊下"), 4, Layer(3, 0), 32});
  e.texts.push_back(Text(codec, 150, 330, 30, "3,600", 2, Layer(3, 1)));
  e.texts.push_back(Text(codec, 270, 330, 30, "3,600", 2, Layer(3, 1)));
  e.texts.push_back(Text(codec, 150, 20, 220, "TARVO 見本図面  S=1/100", 7, Layer(3, 0)));
  e.texts.push_back({362, 252, 408, 252, "$PaintC_0F0", 5, Layer(3, 2)});
  e.lines.push_back({100, 325, 340, 325, 1, 1, Layer(3, 1)});
  for (float x : {100.f, 220.f, 340.f}) e.points.push_back({x, 325, Layer(3, 1), 1});
  return s;
}

DrawingSpec Detail(const TextCodec& codec) {
  DrawingSpec s;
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
  e.texts.push_back(Text(codec, 320, 320, 120, "Ａ部詳細 S=1/5", 6, 0x00));
  e.texts.push_back({350, 100, 390, 60, codec.FromUtf8("斜め文字"), 3, 0x00, 0});
  return s;
}

fixtures::SymbolSpec Door(const TextCodec& codec) {
  fixtures::SymbolSpec s;
  s.placementX = 0;
  s.placementY = 0;
  s.divisor = 1;
  s.scale = 50;
  auto& e = s.entities;
  e.lines = {{0, 0, 0, 40, 1, 2}, {0, 0, 40, 0, 1, 2}, {-4, 0, 44, 0, 1, 1}};
  e.arcs = {{0, 0, 40, 10000, 0, 90 * kDegree, 0, 2, 4}};
  e.points = {{0, 0, 0, 3}};
  e.texts = {Text(codec, 5, 5, 30, "片開き戸", 2, 0)};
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

}  // namespace tarvo::samples
