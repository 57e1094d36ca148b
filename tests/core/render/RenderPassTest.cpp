#include <gtest/gtest.h>

#include <limits>

#include "core/render/PassInterruption.h"
#include "core/render/RenderFixture.h"

namespace tarvo {
namespace {

using fixtures::EntityLists;
using fixtures::LineFields;
using testing::Calls;
using testing::RenderFixture;
using testing::ScriptedInput;

struct ColourCase {
  RenderMode mode;
  std::int32_t black;
  Colour pen0Ordinary, pen0DisplayOnly;
};

TEST(RenderPass, ColourPairsPerModeAndBlackPrinting) {
  for (const ColourCase& c : {ColourCase{RenderMode::Screen, 1, Rgb(255, 64, 64), Rgb(150, 150, 150)},
                              ColourCase{RenderMode::Printer, 1, 0, 0}, ColourCase{RenderMode::Metafile, 1, 0, 0},
                              ColourCase{RenderMode::Printer, 0, Rgb(140, 0, 0), Rgb(140, 0, 0)},
                              ColourCase{RenderMode::Metafile, 0, Rgb(140, 0, 0), Rgb(140, 0, 0)}}) {
    RenderRequest request;
    request.mode = c.mode;
    request.source.display.LPT_Black = c.black;
    BuildColorPairs(request);
    EXPECT_EQ(request.colorPair[0][0], c.pen0Ordinary);
    EXPECT_EQ(request.colorPair[0][1], c.pen0DisplayOnly);
  }
}

struct PenWidthCase {
  const char* what;
  RenderMode mode;
  std::int32_t widthFlag, twips;
  double penWidth;
  std::int32_t width;
};

TEST(RenderPass, PenWidthsPerMode) {
  // Scale 10 on A3 (1.2333 units per mm), OutZoom 0.7.
  for (const PenWidthCase& c : {
           PenWidthCase{"screen without widths", RenderMode::Screen, 0, 0, 0.5, 0},
           PenWidthCase{"screen with widths", RenderMode::Screen, 1, 0, 0.5, 6},
           PenWidthCase{"screen, flag not exactly 1", RenderMode::Screen, 2, 0, 0.5, 0},
           PenWidthCase{"printer in 0.1 mm", RenderMode::Printer, 0, 0, 0.5, 3},
           PenWidthCase{"printer in twips", RenderMode::Printer, 0, 1, 0.5, 19},
           PenWidthCase{"metafile ignores twips", RenderMode::Metafile, 0, 1, 0.5, 3},
           PenWidthCase{"no width from a broken value", RenderMode::Printer, 0, 0,
                        std::numeric_limits<double>::quiet_NaN(), 0},
           PenWidthCase{"a negative width is the thinnest", RenderMode::Printer, 0, 0, -4, 0},
           PenWidthCase{"a huge width saturates", RenderMode::Printer, 0, 0, 1e300,
                        std::numeric_limits<std::int32_t>::max()},
       }) {
    RenderFixture f({});
    f.request.scale = 10;
    f.display().WViewWidthFlag = c.widthFlag;
    f.request.twipsPrecision = c.twips;
    f.display().PenWidth.fill(c.penWidth);
    f.PreparePass(c.mode);
    for (const auto& pair : f.request.pens) {
      EXPECT_EQ(pair[0].width, c.width) << c.what;
      EXPECT_EQ(pair[1].width, c.width) << c.what;
      EXPECT_EQ(pair[0].style, PenStyle::Solid) << c.what;
    }
  }
}

TEST(RenderPass, ScreenPassDrawsThePaperOutlineFirstAndRestoresThePen) {
  RenderFixture f({.lines = {{10, 10, 20, 10}}});
  f.request.scale = 2;
  const PenSpec before{PenStyle::Solid, 3, Rgb(1, 1, 1)};
  f.surface.SelectPen(before);
  f.surface.Clear();
  f.Render();
  const Calls all = f.surface.Briefs();
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all[0], "SetBkMode 0");
  EXPECT_EQ(all[1], "SetROP2 0");
  const auto rect = f.surface.CallsOf("Rectangle").at(0);
  EXPECT_EQ(rect.Brief(), "Rectangle 0 736 1036 0");
  EXPECT_EQ(rect.pen, (PenSpec{PenStyle::Dot, 0, Rgb(255, 0, 0)}));
  EXPECT_EQ(rect.brush.kind, BrushSpec::Kind::Hollow);
  EXPECT_EQ(f.surface.Drawn().at(0), "Rectangle 0 736 1036 0");
  EXPECT_EQ(f.surface.State().pen, before);
}

TEST(RenderPass, SymbolGetsItsAxesAndPrintingNoOrientationAid) {
  RenderFixture symbol({.lines = {{10, 10, 20, 10}}});
  symbol.tables().isSymbol = true;
  symbol.request.clientRect = {-50, 40, 60, -30};
  symbol.Render();
  const Calls drawn = symbol.surface.Drawn();
  EXPECT_EQ(Calls(drawn.begin(), drawn.begin() + 4),
            (Calls{"MoveTo -50 0", "LineTo 60 0", "MoveTo 0 -30", "LineTo 0 40"}));

  RenderFixture printed({.lines = {{10, 10, 20, 10}}});
  printed.request.mode = RenderMode::Printer;
  printed.Render();
  EXPECT_EQ(printed.surface.Drawn(), (Calls{"MoveTo 10 10", "LineTo 20 10"}));
}

TEST(RenderPass, ScaleThatMapsNothingDrawsNothing) {
  for (const double scale :
       {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    RenderFixture f({.lines = {{10, 10, 20, 10}}, .points = {{5, 5}}});
    f.request.scale = scale;
    f.Render();
    EXPECT_TRUE(f.surface.Drawn().empty()) << scale;
  }
}

struct InputCase {
  const char* what;
  bool firstPaintDone;
  std::set<PendingInput> pending;
  bool interrupts;
};

TEST(PassInterruption, FirstPaintIsStoppedOnlyByButtonPresses) {
  using P = PendingInput;
  for (const InputCase& c : {
           InputCase{"nothing", false, {}, false},
           InputCase{"release left over from opening", false, {P::LeftButtonUp}, false},
           InputCase{"double click left over", false, {P::LeftButtonDoubleClick}, false},
           InputCase{"left press", false, {P::LeftButtonDown}, true},
           InputCase{"right press", false, {P::RightButtonDown}, true},
           InputCase{"key", false, {P::KeyDown}, true},
           InputCase{"a release hides a key on the first paint", false, {P::LeftButtonUp, P::KeyDown}, false},
           InputCase{"later: release", true, {P::LeftButtonUp}, true},
           InputCase{"later: double click", true, {P::LeftButtonDoubleClick}, true},
           InputCase{"later: key", true, {P::KeyDown}, true},
           InputCase{"later: nothing", true, {}, false},
       }) {
    ScriptedInput input;
    input.pending = c.pending;
    EXPECT_EQ(InputInterrupts(input, c.firstPaintDone), c.interrupts) << c.what;
  }
}

EntityLists Many(std::size_t lines, std::size_t arcs, std::size_t texts) {
  EntityLists e;
  for (std::size_t i = 0; i < lines; ++i) e.lines.push_back({1, 1, 50, 1});
  for (std::size_t i = 0; i < arcs; ++i) e.arcs.push_back({100, 25, 5});
  for (std::size_t i = 0; i < texts; ++i) e.texts.push_back({10, 10, 30, 10, "A"});
  return e;
}

struct TestPointCase {
  const char* what;
  EntityLists entities;
  int keyPressAtTest;  // the test before the pass is the first
  std::size_t lineTos, ellipses, textOuts;
};

TEST(PassInterruption, StepsTestAfterThe1stAnd1025thLineAndThe1stAnd17thArcOrText) {
  for (const TestPointCase& c : {
           TestPointCase{"a key waiting before the pass: one line", Many(3, 1, 0), 1, 1, 0, 0},
           TestPointCase{"lines: first test", Many(3, 1, 0), 2, 1, 0, 0},
           TestPointCase{"lines: second test after 1025", Many(1100, 1, 0), 3, 1025, 0, 0},
           TestPointCase{"arcs: first test", Many(0, 3, 0), 2, 0, 1, 0},
           TestPointCase{"arcs: second test after 17", Many(0, 40, 0), 3, 0, 17, 0},
           TestPointCase{"texts: second test after 17", Many(0, 0, 40), 3, 0, 0, 17},
           TestPointCase{"no key press: everything", Many(1100, 40, 40), 0, 1100, 40, 40},
       }) {
    RenderFixture f(c.entities);
    f.request.scale = 10;
    f.request.clipWindow = {0, 50, 200, 0};
    ScriptedInput input;
    input.keyPressAtTest = c.keyPressAtTest;
    f.Render(&input);
    EXPECT_EQ(f.surface.CallsOf("LineTo").size(), c.lineTos) << c.what;
    EXPECT_EQ(f.surface.CallsOf("Ellipse").size(), c.ellipses) << c.what;
    EXPECT_EQ(f.surface.CallsOf("TextOut").size(), c.textOuts) << c.what;
  }
}

TEST(PassInterruption, HiddenClippedAndFillEntitiesAreNotCounted) {
  fixtures::DrawingFields described;
  described.groupVisible[1] = 0;
  EntityLists e;
  for (int i = 0; i < 20; ++i) e.texts.push_back({10, 10, 30, 10, "$PaintS"});
  for (int i = 0; i < 20; ++i) e.texts.push_back({10, 10, 30, 10, "A", 1, 0x10});
  for (int i = 0; i < 20; ++i) e.texts.push_back({-90, 10, -70, 10, "A"});
  for (int i = 0; i < 20; ++i) e.texts.push_back({10, 10, 30, 10, "A"});
  RenderFixture f(e, described);
  f.request.scale = 10;
  ScriptedInput input;
  input.keyPressAtTest = 3;
  f.Render(&input);
  EXPECT_EQ(f.surface.CallsOf("TextOut").size(), 17u);
}

TEST(PassInterruption, ClickThatStoppedTheLastPassIsDroppedAndPrintersNeverAsk) {
  RenderFixture later(Many(2, 0, 0));
  later.request.source.firstPaintDone = true;
  ScriptedInput input;
  input.pending = {PendingInput::LeftButtonDown};
  later.Render(&input);
  EXPECT_EQ(input.discards, 1);
  EXPECT_EQ(later.surface.CallsOf("LineTo").size(), 2u);

  RenderFixture printer(Many(2, 0, 0));
  printer.surface = fixtures::RecordingSurface(true);
  printer.request.mode = RenderMode::Printer;
  ScriptedInput ignored;
  ignored.pending = {PendingInput::KeyDown};
  printer.Render(&ignored);
  EXPECT_EQ(ignored.questions, 0);
  EXPECT_EQ(printer.surface.CallsOf("LineTo").size(), 2u);
}

}  // namespace
}  // namespace tarvo
