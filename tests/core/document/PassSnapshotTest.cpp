// What a pass draws from: a snapshot of the document taken when the pass
// begins, which nothing the document does afterwards may change.
#include <gtest/gtest.h>

#include "core/model/CommandIds.h"
#include "core/render/RenderPass.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "fixtures/RecordingSurface.h"

namespace tarvo {
namespace {

using fixtures::BuildDrawing;
using fixtures::DocumentHarness;

// Lines of growing length on groups 0 and 1, so that the sort reverses them.
std::vector<std::uint8_t> Lines(int count) {
  fixtures::DrawingFields s;
  for (int i = 0; i < count; ++i) {
    s.entities.lines.push_back({0, float(i % 300), float(1 + i % 200), float(i % 300), 1, 1,
                                static_cast<std::uint8_t>(i % 2 == 0 ? 0x00 : 0x10)});
  }
  return BuildDrawing(s);
}

std::vector<std::string> Drawn(const DrawingSnapshot& snapshot) {
  fixtures::RecordingSurface surface;
  Render(MakeRenderRequest(snapshot, RenderMode::Printer, 1.0, {0, 368, 518, 0}), surface, nullptr, nullptr);
  return surface.Drawn();
}

TEST(PassSnapshot, KeepsWhatItCopiedWhileTheDocumentChanges) {
  DocumentHarness h;
  ASSERT_TRUE(h.Load(Lines(20'000)));
  const DrawingSnapshot taken = h.doc->SnapshotForPass();
  const std::vector<std::string> before = Drawn(taken);

  h.doc->Layers().OnLayerGroupCommand(commands::kLayerGroupFirst + 1, MouseButton::Left);  // hides group 1
  h.doc->Display().LPT_Black = 0;
  while (h.doc->SortLineOrderStep(-1) != 0) {
  }
  ASSERT_EQ(h.doc->Drawing().LayerStates().groupVisible[1], 0);
  ASSERT_NE(std::vector<std::int32_t>(h.doc->LineOrder().begin(), h.doc->LineOrder().end()),
            std::vector<std::int32_t>(taken.lineOrder.begin(), taken.lineOrder.end()));

  EXPECT_NE(taken.layers.groupVisible[1], 0);
  EXPECT_EQ(taken.display.LPT_Black, 1);
  EXPECT_EQ(Drawn(taken), before) << "the pass draws what the document held when it began";
  EXPECT_NE(Drawn(h.doc->SnapshotForPass()), before);
}

TEST(PassSnapshot, OutlivesTheReadThatReplacesItsDrawing) {
  DocumentHarness h;
  ASSERT_TRUE(h.Load(Lines(300)));
  const DrawingSnapshot taken = h.doc->SnapshotForPass();
  const std::vector<std::string> before = Drawn(taken);
  ASSERT_TRUE(h.Load(Lines(5), "other.jwc"));
  EXPECT_EQ(h.doc->Drawing().Tables().lines.size(), 5);
  EXPECT_EQ(taken.drawing->lines.size(), 300);
  EXPECT_EQ(Drawn(taken), before);
}

// The first pass after a read is the first paint; taking its snapshot ends it.
TEST(PassSnapshot, OnlyTheFirstAfterAReadIsTheFirstPaint) {
  DocumentHarness h;
  ASSERT_TRUE(h.Load(Lines(3)));
  EXPECT_FALSE(h.doc->SnapshotForPass().firstPaintDone);
  EXPECT_TRUE(h.doc->FirstPaintDone());
  EXPECT_TRUE(h.doc->SnapshotForPass().firstPaintDone);
  ASSERT_TRUE(h.Load(Lines(3)));
  EXPECT_FALSE(h.doc->SnapshotForPass().firstPaintDone);
}

}  // namespace
}  // namespace tarvo
