#include <gtest/gtest.h>

#include "core/render/Extents.h"
#include "core/render/RenderFixture.h"

namespace tarvo {
namespace {

using fixtures::EntityLists;
using testing::RenderFixture;

struct ExtentsCase {
  const char* what;
  EntityLists entities;
  DrawingWindow box;
};

constexpr DrawingWindow kEmpty{999999, -999999, -999999, 999999};

class ExtentsCases : public ::testing::TestWithParam<ExtentsCase> {};

TEST_P(ExtentsCases, BoxTheVisibleEntities) {
  RenderFixture f(GetParam().entities);
  EXPECT_EQ(ComputeExtents(f.request.source), GetParam().box) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtentsCases,
    ::testing::Values(
        ExtentsCase{"nothing", {}, kEmpty},
        ExtentsCase{"a line beyond the frame stops at it", {.lines = {{10, 10, 600, 20}}}, {10, 20, 518, 10}},
        ExtentsCase{"coordinates beyond 100000 are ignored", {.lines = {{-200000, 5, 50, 5}}}, {50, 5, 50, 5}},
        ExtentsCase{"auxiliary lines and arcs do not count",
                    {.lines = {{10, 10, 20, 20, 9}}, .arcs = {{100, 100, 30, 10000, 0, 0, 0, 9}}},
                    kEmpty},
        ExtentsCase{"an arc by its radius", {.arcs = {{100, 100, 30, 5000, 0, 0, 1000}}}, {70, 130, 130, 70}},
        ExtentsCase{
            "a text with its height above the baseline", {.texts = {{100, 100, 120, 100, "A"}}}, {100, 102, 120, 100}},
        ExtentsCase{
            "a text running left has its top below", {.texts = {{120, 100, 100, 100, "A"}}}, {100, 100, 120, 98}},
        ExtentsCase{
            "a text running up has its top to the left", {.texts = {{100, 100, 100, 120, "A"}}}, {98, 120, 100, 100}},
        ExtentsCase{"a point", {.points = {{30, 40}}}, {30, 40, 30, 40}}));

TEST(Extents, HiddenEntitiesAndTextsOfPenSevenWithoutTheFlagDoNotCount) {
  fixtures::DrawingFields described;
  described.textKindPen[2] = 7;
  described.layerVisible[0x20] = 0;
  RenderFixture f({.lines = {{1, 1, 2, 2, 1, 1, 0x20}}, .texts = {{100, 100, 120, 100, "A", 2}}}, described);
  EXPECT_EQ(ComputeExtents(f.request.source), kEmpty);
  f.display().hozyo7Flag = 1;
  EXPECT_EQ(ComputeExtents(f.request.source).xmax, 120);
}

}  // namespace
}  // namespace tarvo
