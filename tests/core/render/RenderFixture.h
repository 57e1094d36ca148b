#pragma once
// A loaded drawing ready for one render pass onto a recording surface: the
// entities of a test go through the real loader, the test sets the mode,
// scale and clip window, and reads back the surface calls.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/render/InterruptTest.h"
#include "core/render/RenderPass.h"
#include "core/render/RenderRequest.h"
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
// loaded through the real loader, in a request of scale 1 with the paper
// frame as clip window; the test changes the request, runs a pass or a step
// and reads back the surface calls.
struct RenderFixture {
  explicit RenderFixture(const fixtures::EntityLists& entities, fixtures::DrawingFields described = {}) {
    described.entities = entities;
    EXPECT_TRUE(harness.Load(fixtures::BuildDrawing(described)));
    request.source = harness.doc->SnapshotForPass();
    request.scale = 1.0;
    request.clipWindow = harness.doc->Drawing().FrameRect();
  }

  DisplayState& display() { return request.source.display; }
  // The request's own copy of the tables, to change what a read would set.
  DrawingTables& tables() {
    auto copy = std::make_shared<DrawingTables>(*request.source.drawing);
    request.source.drawing = copy;
    return *copy;
  }

  // The whole pass, as a caller runs it: pens and colours for the request as
  // it is now, then the pass.
  void Render(InterruptTest* input = nullptr) {
    BuildColorPairs(request);
    CreatePens(request);
    tarvo::Render(request, surface, input, &harness.prompts);
  }

  // Sets up colours, pens and the walker of a pass in the mode, without
  // drawing; the steps then run on pass().
  void PreparePass(RenderMode mode) {
    request.mode = mode;
    BuildColorPairs(request);
    CreatePens(request);
    pass_.emplace(request, surface);
    pass_->PrepareWalker();
  }
  RenderPass& pass() { return *pass_; }

  fixtures::DocumentHarness harness;
  RenderRequest request;
  fixtures::RecordingSurface surface;

 private:
  std::optional<RenderPass> pass_;
};

}  // namespace tarvo::testing
