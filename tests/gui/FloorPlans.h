#pragma once
// Generated floor plans that differ from one another, for the pictures a
// person looks at (the browse grid, the thumbnail view).
#include <string>

#include "fixtures/DrawingBuilder.h"

namespace tarvo::testing {

// A floor plan of n x m rooms on an A3 sheet, with a door swing in each room
// and the plan's number written under it, so that each page differs.
inline fixtures::DrawingFields FloorPlan(int number) {
  fixtures::DrawingFields fields;
  fields.title = "PLAN " + std::to_string(number);
  fields.groupScale.fill(100.0);
  const int columns = 2 + number % 4, rows = 1 + number % 3;
  const float left = 60, bottom = 70, width = 400, height = 230;
  auto& lines = fields.entities.lines;
  for (int c = 0; c <= columns; ++c) {
    const float x = left + width * static_cast<float>(c) / static_cast<float>(columns);
    lines.push_back({x, bottom, x, bottom + height, 1, 2, 0});
  }
  for (int r = 0; r <= rows; ++r) {
    const float y = bottom + height * static_cast<float>(r) / static_cast<float>(rows);
    lines.push_back({left, y, left + width, y, 1, 2, 0});
  }
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const float x = left + width * static_cast<float>(c) / static_cast<float>(columns) + 8;
      const float y = bottom + height * static_cast<float>(r) / static_cast<float>(rows) + 8;
      fields.entities.arcs.push_back({x, y, 24, 10000, 0, 23592960 / 4, 0, 1, 3, 1});
      fields.entities.lines.push_back({x, y, x + 24, y, 2, 4, 1});
    }
  }
  // Kind 8: 8 mm characters, half as wide for these half-width ones, on A3.
  const float length = static_cast<float>(fields.title.size()) * 8.0f * (518.0f / 420.0f) * 0.5f;
  fields.entities.texts.push_back({left, 40, left + length, 40, fields.title, 8, 0, 0});
  return fields;
}

}  // namespace tarvo::testing
