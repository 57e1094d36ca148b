#include <gtest/gtest.h>

#include "core/render/FillCommand.h"
#include "core/render/RenderFixture.h"

namespace tarvo {
namespace {

using fixtures::TextFields;
using testing::Calls;
using testing::RenderFixture;

struct FillPass : RenderFixture {
  FillPass(std::vector<TextFields> texts, RenderMode mode = RenderMode::Screen, bool printer = false)
      : RenderFixture({.texts = std::move(texts)}) {
    surface = fixtures::RecordingSurface(printer);
    surface.unsetPixel = Rgb(7, 7, 7);
    display().WColorBK = Rgb(1, 2, 3);
    PreparePass(mode);
    pass().DrawTexts(nullptr, nullptr);
  }
  std::vector<fixtures::SurfaceCall> Fills() const { return surface.CallsOf("FloodFill"); }
};

TEST(Fill, CrossHatchedFillInItsOwnColourFloodsTheBackgroundFromTheBaselineMidpoint) {
  FillPass p({{10, 10, 31, 21, "$PaintC_0F0"}});
  const auto fills = p.Fills();
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].Brief(), "FloodFill 20 15 " + std::to_string(Rgb(1, 2, 3)));
  EXPECT_EQ(fills[0].brush, (BrushSpec{BrushSpec::Kind::Hatched, HatchStyle::Cross, Rgb(0, 240, 0)}));
  EXPECT_TRUE(p.surface.CallsOf("TextOut").empty());                // the command is no text
  EXPECT_EQ(p.surface.State().brush, SurfaceState::kInitialBrush);  // the brush before it is back
}

TEST(Fill, PrintedFillFloodsTheColourUnderItsStartPoint) {
  FillPass raster({{10, 10, 30, 20, "$PaintS_F00"}}, RenderMode::Printer);
  EXPECT_EQ(raster.surface.CallsOf("GetPixel")[0].Brief(), "GetPixel 10 10");
  EXPECT_EQ(raster.Fills()[0].args[2], Rgb(7, 7, 7));
  // A PDF, SVG or printer page keeps a shadow of its pixels: it is read too.
  FillPass shadowed({{10, 10, 30, 20, "$PaintS_F00"}}, RenderMode::Printer, true);
  ASSERT_EQ(shadowed.surface.CallsOf("GetPixel").size(), 1u);
  EXPECT_EQ(shadowed.surface.CallsOf("GetPixel")[0].Brief(), "GetPixel 10 10");
  EXPECT_EQ(shadowed.Fills()[0].args[2], Rgb(7, 7, 7));
}

// A printer that holds no pixels to read back starts as white paper.
TEST(Fill, APrinterWithoutPixelsFloodsWhitePaper) {
  struct BlankPrinterPass : RenderFixture {
    BlankPrinterPass() : RenderFixture({.texts = {{10, 10, 30, 20, "$PaintS_F00"}}}) {
      surface = fixtures::RecordingSurface(true);
      PreparePass(RenderMode::Printer);
      pass().DrawTexts(nullptr, nullptr);
    }
  } p;
  ASSERT_EQ(p.surface.CallsOf("FloodFill").size(), 1u);
  EXPECT_EQ(p.surface.CallsOf("FloodFill")[0].args[2], Rgb(255, 255, 255));
}

TEST(Fill, OnlyWhenTheStartPointLiesInTheWindow) {
  EXPECT_TRUE(FillPass({{-5, 10, 40, 10, "$PaintS_F00"}}).Fills().empty());
  EXPECT_EQ(FillPass({{0, 0, 40, 10, "$PaintS_F00"}}).Fills().size(), 1u);  // on the edge
}

TEST(Fill, WithoutExplicitColourTheKindsPenColourIsUsed) {
  FillPass p({{10, 10, 30, 20, "$PaintH"}, {10, 10, 30, 20, "$PaintV", 0}, {10, 10, 30, 20, "$PaintV_00F", 0}});
  const auto fills = p.Fills();
  ASSERT_EQ(fills.size(), 2u);  // kind 0 without a colour is not filled
  EXPECT_EQ(fills[0].brush, (BrushSpec{BrushSpec::Kind::Hatched, HatchStyle::Horizontal, Rgb(0, 255, 255)}));
  EXPECT_EQ(fills[1].brush, (BrushSpec{BrushSpec::Kind::Hatched, HatchStyle::Vertical, Rgb(0, 0, 240)}));
}

struct BrushCase {
  std::string command;
  BrushSpec brush;
};

TEST(FillCommand, BrushLettersAndColourDigits) {
  const Colour c = Rgb(5, 5, 5);
  using K = BrushSpec::Kind;
  for (const BrushCase& b : {BrushCase{"$PaintV", {K::Hatched, HatchStyle::Vertical, c}},
                             BrushCase{"$PaintH", {K::Hatched, HatchStyle::Horizontal, c}},
                             BrushCase{"$PaintF", {K::Hatched, HatchStyle::ForwardDiagonal, c}},
                             BrushCase{"$PaintB", {K::Hatched, HatchStyle::BackwardDiagonal, c}},
                             BrushCase{"$PaintC", {K::Hatched, HatchStyle::Cross, c}},
                             BrushCase{"$PaintD", {K::Hatched, HatchStyle::DiagonalCross, c}},
                             BrushCase{"$PaintS", {K::Solid, HatchStyle::Horizontal, c}},
                             BrushCase{"$Paintx", {K::Solid, HatchStyle::Horizontal, c}},
                             BrushCase{"$Paint", {K::Solid, HatchStyle::Horizontal, c}}}) {
    EXPECT_EQ(FillBrushOf(b.command, c), b.brush) << b.command;
  }
  EXPECT_EQ(ExplicitFillColour("$PaintS_a9f"), Rgb(160, 144, 240));
  EXPECT_EQ(ExplicitFillColour("$PaintS_FFF"), Rgb(240, 240, 240));
  // Digits beyond the end of the string count as NUL, which gives 0.
  EXPECT_EQ(ExplicitFillColour("$PaintS_1"), Rgb(16, 0, 0));
  EXPECT_EQ(ExplicitFillColour("$PaintS-123"), std::nullopt);
  EXPECT_EQ(ExplicitFillColour("$Paint"), std::nullopt);
}

}  // namespace
}  // namespace tarvo
