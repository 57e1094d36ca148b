#include "core/render/DashPatterns.h"

namespace tarvo {
namespace {

constexpr std::array<DashPattern, 11> kScreenPatterns{{
    {0, {}},
    {0, {}},
    {2, {20, 20}},
    {2, {40, 40}},
    {2, {60, 20}},
    {4, {100, 20, 20, 20}},
    {4, {270, 20, 20, 20}},
    {6, {80, 20, 10, 20, 10, 20}},
    {6, {240, 20, 10, 20, 10, 20}},
    {2, {0, 50}},
    {6, {250, 20, 30, 20, 10, 20}},
}};

constexpr std::array<DashPattern, 11> kPrintPatterns{{
    {0, {}},
    {0, {}},
    {2, {15, 25}},
    {2, {40, 40}},
    {2, {50, 30}},
    {4, {90, 30, 10, 30}},
    {4, {260, 30, 10, 30}},
    {6, {70, 30, 10, 30, 10, 30}},
    {6, {230, 30, 10, 30, 10, 30}},
    {2, {0, 50}},
    {6, {240, 30, 20, 30, 10, 30}},
}};

}  // namespace

const DashPattern& DashPatternOf(bool printTable, int lineType) {
  return printTable ? kPrintPatterns[lineType] : kScreenPatterns[lineType];
}

}  // namespace tarvo
