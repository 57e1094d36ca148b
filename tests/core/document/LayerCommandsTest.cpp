#include <gtest/gtest.h>

#include "core/model/CommandIds.h"
#include "fixtures/ChangeLog.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using fixtures::DocumentHarness;
using S = LayerButtonState;

constexpr int Group(int g) { return commands::kLayerGroupFirst + g; }
constexpr int Layer(int l) { return commands::kLayerFirst + l; }

// A drawing whose write group is 0 (write layer 0x00) and whose group 4 and
// layer 0x03 start hidden.
struct LayerHarness : DocumentHarness {
  LayerHarness() {
    fixtures::DrawingFields s;
    s.groupVisible[4] = 0;
    s.groupEditable[4] = 0;
    s.layerVisible[0x03] = 0;
    s.layerEditable[0x03] = 0;
    EXPECT_TRUE(Load(fixtures::BuildDrawing(s)));
  }
  const LayerStateArrays& L() const { return doc->Drawing().LayerStates(); }
};

TEST(LayerCommands, ThreeLeftPressesCycleAHiddenGroupBackToHidden) {
  LayerHarness h;
  std::vector<S> shown;
  for (int i = 0; i < 3; ++i) {
    h.doc->Layers().OnLayerGroupCommand(Group(4), MouseButton::Left);
    shown.push_back(h.frame.groupButtons[4]);
  }
  EXPECT_EQ(shown, (std::vector<S>{S::DisplayOnly, S::Editable, S::Hidden}));
  EXPECT_EQ(h.L().groupVisible[4], 0);
  EXPECT_EQ(h.L().groupEditable[4], 0);
  EXPECT_EQ(h.extensions.pageStores, 3);
}

TEST(LayerCommands, PressesOnTheWriteGroupDoNothing) {
  LayerHarness h;
  for (MouseButton b : {MouseButton::Left, MouseButton::Right}) {
    const int calls = h.frame.buttonCalls;
    h.doc->Layers().OnLayerGroupCommand(Group(0), b);
    EXPECT_EQ(h.frame.buttonCalls, calls);
  }
  EXPECT_EQ(h.extensions.pageStores, 0);
}

TEST(LayerCommands, RightPressMakesAHiddenGroupTheWriteGroup) {
  LayerHarness h;
  h.doc->Layers().OnLayerGroupCommand(Group(4), MouseButton::Right);
  EXPECT_EQ(h.doc->Display().writeGroup, 4);
  EXPECT_EQ(h.L().groupVisible[4], 1);
  EXPECT_EQ(h.L().groupEditable[4], 1);
  EXPECT_EQ(h.frame.groupButtons[4], S::Write);
  EXPECT_EQ(h.frame.groupButtons[0], S::Editable);  // the former write group keeps its flags
  EXPECT_EQ(h.frame.layerButtons[0], S::Write);     // the layer bar now shows group 4 (write layer 0x40)
  EXPECT_EQ(h.extensions.pageStores, 0);
  // Layer buttons now address group 4: button 5 is LayerAddress 0x45.
  h.doc->Layers().OnLayerCommand(Layer(5), MouseButton::Left);
  EXPECT_EQ(h.L().layerVisible[0x45], 0);
  EXPECT_EQ(h.L().layerVisible[0x05], 1);
}

TEST(LayerCommands, AllGroupsCyclesEveryGroupButTheWriteGroup) {
  LayerHarness h;
  // Reference group 1 is editable, so everything but group 0 is hidden first.
  const std::vector<S> expected = {S::Hidden, S::DisplayOnly, S::Editable};
  for (S state : expected) {
    h.doc->Layers().OnAllLayerGroupsCommand();
    for (int g = 1; g < 16; ++g) {
      ASSERT_EQ(h.frame.groupButtons[g], state) << g;
      ASSERT_EQ(h.L().groupVisible[g] != 0, state != S::Hidden);
      ASSERT_EQ(h.L().groupEditable[g] != 0, state == S::Editable);
    }
    EXPECT_EQ(h.L().groupVisible[0], 1);
  }
}

TEST(LayerCommands, AllLayersSkipsTheWriteLayerAndUsesTheNextReference) {
  LayerHarness h;
  h.doc->Layers().OnAllLayersCommand();  // write layer 0x00, so layer 0x01 (editable) is the reference
  EXPECT_EQ(h.L().layerVisible[0x00], 1);
  for (int a = 1; a < 16; ++a) EXPECT_EQ(h.L().layerVisible[a], 0) << a;
  EXPECT_EQ(h.L().layerVisible[0x10], 1);  // other groups untouched
}

TEST(LayerCommands, RightPressOnALayerMakesItTheWriteLayer) {
  LayerHarness h;
  h.doc->Layers().OnLayerCommand(Layer(3), MouseButton::Right);
  EXPECT_EQ(h.L().groupWriteLayer[0], 0x03);
  EXPECT_EQ(h.L().layerVisible[0x03], 1);
  EXPECT_EQ(h.frame.layerButtons[3], S::Write);
  EXPECT_EQ(h.frame.layerButtons[0], S::Editable);
  EXPECT_TRUE(h.doc->Layers().UpdateLayerCommand(Layer(3)).checked);
  EXPECT_FALSE(h.doc->Layers().UpdateLayerCommand(Layer(0)).checked);
}

TEST(LayerCommands, StatesLiveInTheHeaderBytesThatAreSaved) {
  LayerHarness h;
  h.doc->Layers().OnLayerGroupCommand(Group(4), MouseButton::Left);  // hidden → display-only
  const auto saved = h.doc->Drawing().PlainJwcBytes();
  EXPECT_EQ(saved[jwc::LayerOffsets(false).groupVisible + 4], 1);
  EXPECT_EQ(saved[jwc::LayerOffsets(false).groupEditable + 4], 0);
}

TEST(LayerCommands, NothingHappensWithoutADrawing) {
  DocumentHarness h;
  h.doc->Layers().OnLayerGroupCommand(Group(3), MouseButton::Left);
  h.doc->Layers().OnAllLayersCommand();
  EXPECT_EQ(h.frame.buttonCalls, 0);
  EXPECT_EQ(h.doc->Layers().UpdateLayerCommand(Group(3)), (CommandState{false, false}));
  EXPECT_EQ(h.doc->Layers().UpdateLayerCommand(commands::kAllLayers), (CommandState{false, false}));
}

TEST(LayerCommands, EmbeddedDocumentIsMarkedModified) {
  LayerHarness h;
  h.frame.embedded = true;
  h.doc->Layers().OnLayerGroupCommand(Group(4), MouseButton::Left);
  EXPECT_TRUE(h.doc->Shell().IsModified());
}

// Observers learn that the layer states changed (the page list and the bars
// pull them); a press that changes nothing reports nothing.
TEST(LayerCommands, ChangesAreReportedToTheObservers) {
  LayerHarness h;
  fixtures::ChangeLog log;
  h.doc->AddObserver(&log);
  h.doc->Layers().OnLayerGroupCommand(Group(0), MouseButton::Left);  // the write group
  EXPECT_TRUE(log.reports.empty());
  h.doc->Layers().OnLayerGroupCommand(Group(4), MouseButton::Left);
  h.doc->Layers().OnLayerCommand(Layer(3), MouseButton::Right);
  h.doc->Layers().OnAllLayerGroupsCommand();
  h.doc->Layers().OnAllLayersCommand();
  EXPECT_EQ(log.Count(kChangeRedraw | kChangeEmbeddedPresentation | kChangeLayerStates), 4);
  EXPECT_EQ(log.reports.size(), 4u);
  h.doc->RemoveObserver(&log);
}

TEST(LayerCommands, RefreshShowsEveryButtonState) {
  LayerHarness h;
  EXPECT_EQ(h.frame.groupButtons[0], S::Write);
  EXPECT_EQ(h.frame.groupButtons[4], S::Hidden);
  EXPECT_EQ(h.frame.groupButtons[5], S::Editable);
  EXPECT_EQ(h.frame.layerButtons[3], S::Hidden);
  EXPECT_TRUE(h.doc->Layers().UpdateLayerCommand(Group(0)).checked);
}

}  // namespace
}  // namespace tarvo
