#include <gtest/gtest.h>

#include "core/render/RenderFixture.h"
#include "core/render/RenderMessages.h"
#include "core/render/TextRun.h"

namespace tarvo {
namespace {

using fixtures::DrawingFields;
using fixtures::TextFields;
using testing::Calls;
using testing::RenderFixture;

// "漢" "字" and the middle dot "・" in code page 932.
const std::string kKan = "\x8A\xBF", kJi = "\x8E\x9A", kDot = "\x81\x45";
// "ＭＳ 明朝", the face of every text kind at first.
const std::string kMincho = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";

// At scale 10 kind 1 has a font 24 units high and 12 wide (2 mm on A3 paper
// of 518 units).
struct TextPass : RenderFixture {
  explicit TextPass(std::vector<TextFields> texts, DrawingFields described = {}, RenderMode mode = RenderMode::Screen,
                    double scale = 10)
      : RenderFixture({.texts = std::move(texts)}, described) {
    request.scale = scale;
    PreparePass(mode);
    stopped = pass().DrawTexts(nullptr, &harness.prompts);
  }
  Calls TextOuts() const {
    Calls out;
    for (const auto& c : surface.CallsOf("TextOut")) out.push_back(c.Brief());
    return out;
  }
  bool stopped = false;
};

TEST(TextStep, CharactersSpreadEvenlyFromStartToEnd) {
  // g = 2 gaps; the last character starts one half-width (12) before the end.
  EXPECT_EQ(TextPass({{10, 10, 30, 10, "ABC"}}).TextOuts(),
            (Calls{"TextOut 100 100 \"A\"", "TextOut 194 100 \"B\"", "TextOut 288 100 \"C\""}));
}

TEST(TextStep, OneCharacterIsDrawnAtTheStartPointOnly) {
  TextPass p({{10, 10, 37, 21, "X"}});
  EXPECT_EQ(p.TextOuts(), (Calls{"TextOut 100 100 \"X\""}));
  EXPECT_EQ(p.surface.CallsOf("SetTextAlign")[0].args[0], kAlignLeft | kAlignBottom);
}

TEST(TextStep, SuperscriptIsRaisedInTheSingleByteMarkFont) {
  TextPass p({{10, 10, 30, 10, "m^u2"}});
  EXPECT_EQ(p.TextOuts(), (Calls{"TextOut 100 100 \"m\"", "TextOut 288 109 \"2\""}));
  const auto outs = p.surface.CallsOf("TextOut");
  EXPECT_EQ(outs[0].font.height, 24);
  EXPECT_EQ(outs[1].font.height, 24 / 10 + 24 / 2);
  EXPECT_EQ(outs[1].font.width, 12);
  EXPECT_EQ(outs[1].font.weight, 400);
}

TEST(TextStep, SubscriptDoubleByteCharacterSitsOnTheBaselineAtHalfWidth) {
  TextPass p({{10, 10, 30, 10, "X^d" + kKan}});
  EXPECT_EQ(p.TextOuts(), (Calls{"TextOut 100 100 \"X\"", "TextOut 276 100 \"" + kKan + "\""}));
  EXPECT_EQ(p.surface.CallsOf("TextOut")[1].font.width, 6);
}

TEST(TextStep, TrailingMiddleDotIsLeftOutUnlessAlone) {
  EXPECT_EQ(TextPass({{10, 10, 30, 10, kKan + kJi + kDot}}).TextOuts(),
            (Calls{"TextOut 100 100 \"" + kKan + "\"", "TextOut 276 100 \"" + kJi + "\""}));
  EXPECT_EQ(TextPass({{10, 10, 30, 10, kDot}}).TextOuts(), (Calls{"TextOut 100 100 \"" + kDot + "\""}));
}

TEST(TextStep, VerticalTextRunningDownGetsTheAtFaceAndEscapement900) {
  TextPass p({{10, 30, 10, 10, kKan + kJi, 1, 0, kTextFlagVertical}});
  const auto outs = p.surface.CallsOf("TextOut");
  ASSERT_EQ(outs.size(), 2u);
  EXPECT_EQ(std::string(outs[0].font.face.data()), "@" + kMincho);
  EXPECT_EQ(outs[0].font.escapement, 900);
  EXPECT_EQ(outs[0].font.orientation, 900);
  // Down the baseline: the second character starts two half-widths above the end.
  EXPECT_EQ(p.TextOuts(), (Calls{"TextOut 100 300 \"" + kKan + "\"", "TextOut 100 124 \"" + kJi + "\""}));
}

TEST(TextStep, EscapementFollowsTheBaselineAngle) {
  struct Case {
    TextFields text;
    std::int32_t escapement;
  };
  for (const Case& c : {Case{{10, 10, 30, 10, "A"}, 0}, Case{{30, 10, 10, 10, "A"}, 1800},
                        Case{{10, 10, 10, 30, "A"}, 2700}, Case{{10, 30, 10, 10, "A"}, 900},
                        // 45 degrees is 449.99... tenths, truncated.
                        Case{{10, 10, 20, 0, "A"}, 449}, Case{{10, 10, 20, 20, "A"}, 3151}}) {
    TextPass p({c.text});
    ASSERT_EQ(p.surface.CallsOf("TextOut").size(), 1u);
    EXPECT_EQ(p.surface.CallsOf("TextOut")[0].font.escapement, c.escapement) << c.text.x2 << " " << c.text.y2;
  }
}

TEST(TextStep, FontsAreKeptWhileKindAndDirectionStay) {
  // The step's first font, then one per change of kind or direction.
  TextPass p({{10, 10, 30, 10, "A"}, {10, 20, 30, 20, "B"}, {10, 30, 10, 50, "C"}, {10, 60, 30, 60, "D", 2}});
  EXPECT_EQ(p.surface.CallsOf("CreateFont").size(), 4u);
  EXPECT_EQ(p.surface.LiveFonts(), 0);
  EXPECT_EQ(p.surface.State().font, 0);
}

TEST(TextStep, TooSmallTextIsItsOutlineInTheKindsPen) {
  // At scale 1 the font of kind 1 is 2 units high: below 3 on screen.
  TextPass screen({{10, 10, 30, 10, "ABC"}}, {}, RenderMode::Screen, 1);
  EXPECT_TRUE(screen.TextOuts().empty());
  EXPECT_EQ(screen.surface.Drawn(),
            (Calls{"MoveTo 10 10", "LineTo 30 10", "LineTo 30 12", "LineTo 10 12", "LineTo 10 10"}));
  EXPECT_EQ(screen.surface.State().pen.colour, Rgb(0, 255, 255));
  // In print only a font below 1 unit is an outline.
  EXPECT_EQ(TextPass({{10, 10, 30, 10, "ABC"}}, {}, RenderMode::Printer, 1).TextOuts().size(), 3u);
  EXPECT_TRUE(TextPass({{10, 10, 30, 10, "ABC"}}, {}, RenderMode::Printer, 0.5).TextOuts().empty());
}

TEST(TextStep, KindsWithPenSevenArePrintedOnlyWithTheFlag) {
  DrawingFields described;
  described.textKindPen[3] = 7;
  const std::vector<TextFields> texts = {{10, 10, 30, 10, "A", 3}};
  EXPECT_EQ(TextPass(texts, described).TextOuts().size(), 1u);
  EXPECT_TRUE(TextPass(texts, described, RenderMode::Printer).TextOuts().empty());
  RenderFixture flagged({.texts = texts}, described);
  flagged.display().hozyo7Flag = 1;
  flagged.request.scale = 10;
  flagged.PreparePass(RenderMode::Printer);
  flagged.pass().DrawTexts(nullptr, nullptr);
  EXPECT_EQ(flagged.surface.CallsOf("TextOut").size(), 1u);
}

TEST(TextStep, TextColourComesFromTheKindsPenWhateverItsValue) {
  DrawingFields described;
  described.textKindPen[1] = -5;   // a signed header field: drawn with pen 0
  described.textKindPen[2] = 300;  // drawn with pen 7
  described.layerEditable[0x11] = 0;
  TextPass p({{10, 10, 30, 10, "A", 1}, {10, 20, 30, 20, "B", 2}, {10, 30, 30, 30, "C", 2, 0x11}}, described);
  const auto outs = p.surface.CallsOf("TextOut");
  ASSERT_EQ(outs.size(), 3u);
  EXPECT_EQ(outs[0].textColour, Rgb(255, 64, 64));
  EXPECT_EQ(outs[1].textColour, Rgb(100, 100, 130));
  EXPECT_EQ(outs[2].textColour, Rgb(150, 150, 150));
}

TEST(TextStep, OtherKindsCulledAndAddresslessTextsAreNotDrawn) {
  TextPass p({{10, 10, 30, 10, "A", 0},
              {10, 10, 30, 10, "B", 11},
              {-40, 10, -20, 10, "C"},                   // left of the window
              {10, 400, 30, 400, "D"},                   // above it
              {10, 10, 30, 10, "E", 1, 0, 0, 0x0FFFFu},  // string address outside the pool
              {10, 10, 30, 10, "F"}});
  EXPECT_EQ(p.TextOuts(), (Calls{"TextOut 100 100 \"F\""}));
}

TEST(TextStep, FirstFontFailureShowsTheMessageOnceAndStopsThePass) {
  RenderFixture f({.texts = {{10, 10, 30, 10, "A"}, {10, 20, 30, 20, "B"}}, .points = {{50, 50}}});
  f.surface.fontsBeforeFailure = 0;
  f.Render();
  EXPECT_EQ(f.harness.prompts.shown, (std::vector<std::string>{messages::kTextFontFailed}));
  EXPECT_TRUE(f.surface.CallsOf("TextOut").empty());
  EXPECT_TRUE(f.surface.CallsOf("Ellipse").empty());  // no points after it
}

TEST(TextStep, LaterFontFailureLeavesThatTextOutSilently) {
  RenderFixture f({.texts = {{10, 10, 30, 10, "A"}, {10, 20, 30, 20, "B"}}, .points = {{50, 50}}});
  f.request.scale = 10;
  f.surface.fontsBeforeFailure = 1;  // only the step's first font can be made
  f.Render();
  EXPECT_TRUE(f.harness.prompts.shown.empty());
  EXPECT_TRUE(f.surface.CallsOf("TextOut").empty());
  EXPECT_EQ(f.surface.CallsOf("Ellipse").size(), 1u);
}

TEST(TextRun, NeverReadsPastItsString) {
  // The bytes after the view are not part of the text.
  const std::string buffer = "^dX" + kDot + "ZZ" + "A\x8A" + "ZZ";
  fixtures::RecordingSurface surface;
  FontSlots fonts(surface);
  for (const std::string_view text : {std::string_view(buffer).substr(0, 5), std::string_view(buffer).substr(7, 2)}) {
    TextRun run;
    run.x2 = 100;
    run.wx = 10;
    run.text = text;
    run.measure = MeasureText(text);
    ASSERT_TRUE(fonts.CreateNeeded(run.measure.singleByteMarks, run.measure.doubleByteMarks));
    DrawTextRun(surface, fonts, run);
  }
  Calls drawn;
  for (const auto& c : surface.CallsOf("TextOut")) drawn.push_back(c.text);
  EXPECT_EQ(drawn, (Calls{"X", kDot, "A", "\x8A"}));
}

}  // namespace
}  // namespace tarvo
