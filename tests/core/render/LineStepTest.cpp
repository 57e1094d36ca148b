#include <gtest/gtest.h>

#include <limits>

#include "core/render/RenderFixture.h"

namespace tarvo {
namespace {

using fixtures::EntityLists;
using fixtures::LineFields;
using testing::Calls;
using testing::RenderFixture;

std::string Pixel(int x, int y, Colour c) {
  return "SetPixelV " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(c);
}

TEST(LineStep, SolidLineIsOneSurfaceLineWithTruncatedEndpoints) {
  // Truncation goes toward zero: -0.7 becomes 0, not -1.
  RenderFixture f({.lines = {{-0.7f, 10.9f, 100.6f, -3.9f, 1, 1}}});
  f.request.clipWindow = {-10, 20, 200, -10};
  f.PreparePass(RenderMode::Screen);
  EXPECT_FALSE(f.pass().DrawLines(nullptr));
  EXPECT_EQ(f.surface.Drawn(), (Calls{"MoveTo 0 10", "LineTo 100 -3"}));
  EXPECT_EQ(f.surface.State().pen, (PenSpec{PenStyle::Solid, 0, Rgb(0, 255, 255)}));
}

TEST(LineStep, LineThatTruncatesToOnePointIsOnePixelWhateverItsType) {
  // Long in drawing units, tiny on screen; line type 9 too, and also in print.
  for (const RenderMode mode : {RenderMode::Screen, RenderMode::Printer}) {
    for (const std::uint8_t type : {1, 2, 9}) {
      RenderFixture f({.lines = {{10, 10, 300, 10.5f, type, 2}}});
      f.request.scale = 0.003;
      f.PreparePass(mode);
      f.pass().DrawLines(nullptr);
      const Colour colour = mode == RenderMode::Screen ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
      EXPECT_EQ(f.surface.Drawn(), (Calls{Pixel(0, 0, colour)})) << int(type);
      EXPECT_TRUE(f.surface.CallsOf("SelectPen").empty());
    }
  }
}

TEST(LineStep, OutOfRangeBytesAreClamped) {
  // Pen 12 draws with pen 7; line type 200 with line type 10's pattern.
  RenderFixture f({.lines = {{0, 0, 100, 0, 200, 12}}});
  f.PreparePass(RenderMode::Screen);
  f.pass().DrawLines(nullptr);
  EXPECT_EQ(f.pass().LineStyle().lineType, 10);
  EXPECT_EQ(f.surface.State().pen.colour, Rgb(100, 100, 130));
  // Line type 10 on screen: a dash of 25 pixels first.
  EXPECT_EQ(f.surface.Drawn()[1], "LineTo 25 0");
}

TEST(LineStep, PensAreReselectedOnlyWhenPenOrVariantChanges) {
  fixtures::DrawingFields described;
  described.layerEditable[0x01] = 0;  // layer 1 of group 0 is display-only
  RenderFixture f({.lines = {{0, 0, 10, 0, 1, 1, 0},
                             {0, 5, 10, 5, 1, 1, 0},
                             {0, 9, 10, 9, 1, 1, 0x01},
                             {0, 12, 10, 12, 1, 3, 0x01}}},
                  described);
  f.PreparePass(RenderMode::Screen);
  f.pass().DrawLines(nullptr);
  std::vector<Colour> selected;
  for (const auto& c : f.surface.CallsOf("SelectPen")) selected.push_back(static_cast<Colour>(c.args[2]));
  EXPECT_EQ(selected, (std::vector<Colour>{Rgb(0, 255, 255), Rgb(150, 150, 150), Rgb(150, 150, 150)}));
  EXPECT_EQ(f.surface.CallsOf("LineTo").size(), 4u);
}

TEST(LineStep, SolidLineBetweenDottedLinesOfOnePenKeepsTheDotColourRight) {
  // Dotted with pen 1, solid with pen 2, dotted with pen 2: the dots of the
  // last line are pen 2's, although pen and type match the cache's last
  // dashed values.
  RenderFixture f({.lines = {{0, 0, 20, 0, 9, 1}, {0, 5, 20, 5, 1, 2}, {0, 10, 20, 10, 9, 2}}});
  f.PreparePass(RenderMode::Screen);
  f.pass().DrawLines(nullptr);
  const auto pixels = f.surface.CallsOf("SetPixelV");
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(pixels.front().args[2], Rgb(0, 255, 255));
  EXPECT_EQ(pixels.back().args[1], 10);
  EXPECT_EQ(pixels.back().args[2], Rgb(255, 255, 255));
}

TEST(LineStep, AuxiliaryLinesAreAbsentFromPrintAndMetafile) {
  for (const RenderMode mode : {RenderMode::Printer, RenderMode::Metafile}) {
    RenderFixture f({.lines = {{0, 0, 100, 0, 9, 1}, {0, 10, 100, 10, 2, 1}}});
    f.PreparePass(mode);
    f.pass().DrawLines(nullptr);
    EXPECT_TRUE(f.surface.CallsOf("SetPixelV").empty());
    EXPECT_FALSE(f.surface.CallsOf("LineTo").empty());
  }
}

TEST(LineStep, HiddenClippedAndDamagedLinesAreNotDrawn) {
  fixtures::DrawingFields described;
  described.groupVisible[2] = 0;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  RenderFixture f({.lines = {{0, 0, 10, 0, 1, 1, 0x23},  // hidden group
                             {600, 10, 700, 20},         // right of the window
                             {nan, 0, 10, 0},
                             {0, inf, 10, 0},
                             {5, 5, 6, 6}}},
                  described);
  f.PreparePass(RenderMode::Screen);
  f.pass().DrawLines(nullptr);
  EXPECT_EQ(f.surface.Drawn(), (Calls{"MoveTo 5 5", "LineTo 6 6"}));
}

// Far coordinates are clipped in double precision before they become
// logical units: a line from two billion units left to two billion right
// still crosses the window.
TEST(LineStep, ALineFromFarAwayIsClippedAndDrawn) {
  RenderFixture f({.lines = {{-2e9f, 100, 2e9f, 100}, {3e38f, 50, -3e38f, 50, 2}}});
  f.PreparePass(RenderMode::Screen);
  f.pass().DrawLines(nullptr);
  const Calls drawn = f.surface.Drawn();
  ASSERT_GE(drawn.size(), 3u);
  EXPECT_EQ(drawn[0], "MoveTo 0 100");
  EXPECT_EQ(drawn[1], "LineTo 518 100");
  EXPECT_EQ(f.surface.CallsOf("MoveTo").back().args[1], 50) << "the dashed one too";
}

TEST(LineStep, LinesFollowTheDrawingOrderAndNoneWithoutOne) {
  RenderFixture f({.lines = {{0, 0, 10, 0}, {0, 0, 20, 0}}});
  f.request.source.lineOrder =
      std::make_shared<const UninitializedVector<std::int32_t>>(std::initializer_list<std::int32_t>{1, 0});
  f.request.source.lineOrderIsFileOrder = false;
  f.PreparePass(RenderMode::Screen);
  f.pass().DrawLines(nullptr);
  EXPECT_EQ(f.surface.Drawn(), (Calls{"MoveTo 0 0", "LineTo 20 0", "MoveTo 0 0", "LineTo 10 0"}));

  f.surface.Clear();
  f.request.source.hasLineOrder = false;  // no memory for the order: no lines
  f.pass().DrawLines(nullptr);
  EXPECT_TRUE(f.surface.Drawn().empty());
}

}  // namespace
}  // namespace tarvo
