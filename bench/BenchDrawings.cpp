#include "BenchDrawings.h"

#include <random>

#include "fixtures/DrawingBuilder.h"

namespace tarvo::bench {

std::vector<std::uint8_t> LoaderDrawing() {
  std::mt19937 random(42);
  std::uniform_real_distribution<float> x(0, 518), y(0, 368);
  tarvo::fixtures::DrawingFields s;
  auto& e = s.entities;
  e.lines.resize(1'000'000);
  for (auto& l : e.lines) {
    l = {x(random),
         y(random),
         x(random),
         y(random),
         static_cast<std::uint8_t>(1 + random() % 3),
         static_cast<std::uint8_t>(random() % 8),
         static_cast<std::uint8_t>(random() % 256)};
  }
  e.arcs.resize(100'000);
  for (auto& a : e.arcs) a = {x(random), y(random), 1 + y(random) / 20};
  e.texts.resize(20'000);
  for (auto& t : e.texts) t = {x(random), y(random), x(random), y(random), "TEXT 123", 3};
  e.points.resize(20'000);
  for (auto& p : e.points) p = {x(random), y(random)};
  return tarvo::fixtures::BuildDrawing(s);
}

namespace {

// Short lines (one in ten dashed), circles, arcs and tilted ellipses, texts and
// points spread over the A3 paper.
tarvo::fixtures::DrawingFields ScatteredDrawing(unsigned seed, std::size_t lines, std::size_t arcs, std::size_t texts,
                                                std::size_t points) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> x(0, 518), y(0, 368), d(-20, 20), r(0.5f, 30);
  tarvo::fixtures::DrawingFields s;
  auto& e = s.entities;
  e.lines.resize(lines);
  for (std::size_t i = 0; i < e.lines.size(); ++i) {
    const float x1 = x(random), y1 = y(random);
    const auto type = static_cast<std::uint8_t>(i % 10 == 0 ? 2 + i % 7 : 1);  // one line in ten dashed
    e.lines[i] = {x1,
                  y1,
                  x1 + d(random),
                  y1 + d(random),
                  type,
                  static_cast<std::uint8_t>(i % 8),
                  static_cast<std::uint8_t>(i % 64)};
  }
  e.arcs.resize(arcs);
  for (std::size_t i = 0; i < e.arcs.size(); ++i) {
    const bool partial = i % 3 == 0;
    e.arcs[i] = {x(random),
                 y(random),
                 r(random),
                 static_cast<std::uint16_t>(i % 5 == 0 ? 6000 : 10000),
                 0,
                 partial ? 90 * 65536 : 0,
                 static_cast<std::int32_t>(i % 5 == 0 ? 30 * 65536 : 0),
                 1,
                 static_cast<std::uint8_t>(i % 8)};
  }
  e.texts.resize(texts);
  for (std::size_t i = 0; i < e.texts.size(); ++i) {
    const float x1 = x(random), y1 = y(random);
    e.texts[i] = {x1, y1, x1 + 20, y1, "TARVO 123", static_cast<std::uint8_t>(1 + i % 5)};
  }
  e.points.resize(points);
  for (auto& p : e.points) p = {x(random), y(random)};
  return s;
}

}  // namespace

fixtures::DrawingFields ScaledDrawingFields(std::size_t lines) {
  return ScatteredDrawing(11, lines, lines / 10, lines / 100, lines / 100);
}

std::vector<std::uint8_t> ScaledDrawing(std::size_t lines) {
  return fixtures::BuildDrawing(ScaledDrawingFields(lines));
}

std::vector<std::string> JisLevel1Kanji() {
  // Lead bytes 0x88 (from trail 0x9F) to 0x98 (up to trail 0x72), trail
  // bytes 0x40 to 0xFC without 0x7F.
  std::vector<std::string> kanji;
  for (int lead = 0x88; lead <= 0x98; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F || (lead == 0x88 && trail < 0x9F) || (lead == 0x98 && trail > 0x72)) continue;
      kanji.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    }
  }
  return kanji;
}

std::vector<std::uint8_t> JapaneseTextDrawing(std::size_t lines) {
  const std::vector<std::string> kanji = JisLevel1Kanji();
  constexpr std::size_t kPerText = 8;
  fixtures::DrawingFields drawing = ScaledDrawingFields(lines);
  std::size_t next = 0;
  for (fixtures::TextFields& text : drawing.entities.texts) {
    text.text.clear();
    for (std::size_t i = 0; i < kPerText; ++i) text.text += kanji[next++ % kanji.size()];
  }
  return fixtures::BuildDrawing(drawing);
}

std::vector<std::uint8_t> RenderDrawing() { return ScaledDrawing(300'000); }

std::vector<std::uint8_t> TypicalDrawing() {
  return fixtures::BuildDrawing(ScatteredDrawing(12, 20'000, 2'000, 1'000, 500));
}

fixtures::DrawingFields SearchDrawingFields() {
  fixtures::DrawingFields drawing = ScatteredDrawing(13, 20'000, 2'000, 200, 200);
  for (fixtures::TextFields& text : drawing.entities.texts) text.text.assign(kSearchTextLength, '#');
  return drawing;
}

std::vector<std::uint8_t> GridDrawing(unsigned seed) {
  return fixtures::BuildDrawing(ScatteredDrawing(100 + seed, 30'000, 0, 0, 0));
}

}  // namespace tarvo::bench
