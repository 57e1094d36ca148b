#include "core/document/PaperSizes.h"

#include <array>

namespace tarvo {
namespace {

struct Paper {
  int longMm;
  std::string_view name;
};

constexpr std::array<Paper, 15> kPapers = {{
    {1189, "A0"},
    {841, "A1"},
    {594, "A2"},
    {420, "A3"},
    {297, "A4"},
    {0, ""},
    {0, ""},
    {0, ""},
    {1682, "2A"},
    {2378, "3A"},
    {3363, "4A"},
    {4756, "5A"},
    {10000, "10m"},
    {50000, "50m"},
    {100000, "100m"},
}};

}  // namespace

int PaperLongMm(std::int32_t paperCode) {
  if (paperCode < 0 || paperCode >= static_cast<std::int32_t>(kPapers.size())) return 0;
  return kPapers[static_cast<std::size_t>(paperCode)].longMm;
}

std::string_view PaperName(std::int32_t paperCode) {
  if (paperCode < 0 || paperCode >= static_cast<std::int32_t>(kPapers.size())) return {};
  return kPapers[static_cast<std::size_t>(paperCode)].name;
}

}  // namespace tarvo
