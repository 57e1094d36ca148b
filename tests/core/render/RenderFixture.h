#pragma once
// A loaded drawing ready for one render pass onto a recording surface: the
// entities of a test go through the real loader, the test sets the mode,
// scale and clip window, and reads back the surface calls.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/render/InterruptTest.h"
#include "core/render/RenderContext.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "fixtures/RecordingSurface.h"

namespace tarvo::testing {

// Surface calls in their brief form, "op a b ...".
using Calls = std::vector<std::string>;

// Input that waits for the window, as a test scripts it; counts the questions.
class ScriptedInput : public InterruptTest {
 public:
  bool IsPending(PendingInput input) override {
    ++questions;
    if (input == PendingInput::KeyDown && ++keyQuestions == keyPressAtTest) pending.insert(PendingInput::KeyDown);
    return pending.count(input) != 0;
  }
  void DiscardButtonMessages() override {
    ++discards;
    for (PendingInput b : {PendingInput::LeftButtonDown, PendingInput::LeftButtonUp,
                           PendingInput::LeftButtonDoubleClick, PendingInput::RightButtonDown}) {
      pending.erase(b);
    }
  }
  std::set<PendingInput> pending;
  // A key press arrives just before the test that asks for it this many times
  // (each test without a waiting button asks once); 0: never.
  int keyPressAtTest = 0;
  int keyQuestions = 0;
  int questions = 0;
  int discards = 0;
};

// The A3 drawing of the builder (518 x 368 units) holding the given entities,
// shown at scale 1 with the paper frame as clip window.
struct RenderFixture {
  explicit RenderFixture(const fixtures::EntitySpecs& entities, fixtures::DrawingSpec described = {}) {
    described.entities = entities;
    EXPECT_TRUE(harness.Load(fixtures::BuildDrawing(described)));
    context().scale = 1.0;
    context().clipWindow = context().frameRect;
  }

  RenderContext& context() { return harness.doc->Context(); }

  // The whole pass, as Render runs it.
  void Render(InterruptTest* input = nullptr) { context().Render(surface, input, &harness.prompts); }

  // Sets up colours, pens and the walker as Render does, without drawing.
  void PreparePass(RenderMode mode) {
    context().mode = mode;
    context().BuildColorPairs();
    context().CreatePens();
    const DrawingWindow& c = context().clipWindow;
    const double s = context().scale;
    context().lineStyle.Prepare(surface, {c.xmin * s, c.ymax * s, c.xmax * s, c.ymin * s}, mode != RenderMode::Screen,
                                mode == RenderMode::Screen ? 0.1 : 0.25);
  }

  fixtures::DocumentHarness harness;
  fixtures::RecordingSurface surface;
};

}  // namespace tarvo::testing
