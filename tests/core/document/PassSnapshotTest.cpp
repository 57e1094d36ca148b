// What a pass draws from: a snapshot of the document taken when the pass
// begins, which nothing the document does afterwards may change.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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
  ASSERT_TRUE(taken.lineOrderIsFileOrder);
  ASSERT_FALSE(std::is_sorted(h.doc->LineOrder().begin(), h.doc->LineOrder().end())) << "the sort moved lines";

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

std::vector<std::int32_t> OrderOf(const DrawingSnapshot& snapshot) {
  return {snapshot.lineOrder->begin(), snapshot.lineOrder->end()};
}

// A pass taken while the sort goes on draws the order as it stood then, however
// far the sort goes while the pass holds it; the sort itself ends as it would
// with no pass about.
TEST(PassSnapshot, TakenMidSortKeepsTheOrderOfThatMoment) {
  DocumentHarness alone;
  ASSERT_TRUE(alone.Load(Lines(20'000)));
  while (alone.doc->SortLineOrderStep(-1) != LineOrderSort::kIdle) {
  }

  DocumentHarness h;
  ASSERT_TRUE(h.Load(Lines(20'000)));
  for (int i = 0; i < 5; ++i) h.doc->SortLineOrderStep(-1);
  const std::vector<std::int32_t> then(h.doc->LineOrder().begin(), h.doc->LineOrder().end());
  const DrawingSnapshot taken = h.doc->SnapshotForPass();
  ASSERT_TRUE(taken.hasLineOrder);
  ASSERT_FALSE(taken.lineOrderIsFileOrder);
  EXPECT_EQ(OrderOf(taken), then);

  // The same pass from a copy of the order of that moment.
  DrawingSnapshot copied = taken;
  copied.lineOrder = std::make_shared<const UninitializedVector<std::int32_t>>(then.begin(), then.end());
  const std::vector<std::string> drawnThen = Drawn(copied);

  h.doc->SortLineOrderStep(-1);
  EXPECT_NE(std::vector<std::int32_t>(h.doc->LineOrder().begin(), h.doc->LineOrder().end()), then)
      << "the step moved lines";
  while (h.doc->SortLineOrderStep(-1) != LineOrderSort::kIdle) {
  }
  EXPECT_EQ(OrderOf(taken), then);
  EXPECT_EQ(Drawn(taken), drawnThen);
  EXPECT_EQ(std::vector<std::int32_t>(h.doc->LineOrder().begin(), h.doc->LineOrder().end()),
            std::vector<std::int32_t>(alone.doc->LineOrder().begin(), alone.doc->LineOrder().end()));
}

// Passes hold the document's order, not copies of it: two passes share one
// array, and one taken as the sort ends sees the same array that the next does.
TEST(PassSnapshot, PassesShareTheOrderWithoutACopy) {
  DocumentHarness h;
  ASSERT_TRUE(h.Load(Lines(20'000)));
  for (int i = 0; i < 3; ++i) h.doc->SortLineOrderStep(-1);
  const DrawingSnapshot first = h.doc->SnapshotForPass();
  const DrawingSnapshot second = h.doc->SnapshotForPass();
  ASSERT_NE(first.lineOrder, nullptr);
  EXPECT_EQ(first.lineOrder.get(), second.lineOrder.get());
  EXPECT_EQ(first.lineOrder.get(), &h.doc->LineOrder());

  while (h.doc->SortLineOrderStep(-1) != LineOrderSort::kIdle) {
  }
  EXPECT_NE(&h.doc->LineOrder(), first.lineOrder.get()) << "the sort moved to an array of its own";
  const DrawingSnapshot sorted = h.doc->SnapshotForPass();
  EXPECT_EQ(sorted.lineOrder.get(), &h.doc->LineOrder());
  EXPECT_EQ(h.doc->SnapshotForPass().lineOrder.get(), sorted.lineOrder.get());
}

// Once no pass holds the order, the sort writes in place again.
TEST(PassSnapshot, TheSortWritesInPlaceOnceNoPassHoldsTheOrder) {
  DocumentHarness h;
  ASSERT_TRUE(h.Load(Lines(20'000)));
  for (int i = 0; i < 3; ++i) h.doc->SortLineOrderStep(-1);
  const UninitializedVector<std::int32_t>* array = h.doc->SnapshotForPass().lineOrder.get();
  const std::vector<std::int32_t> before(array->begin(), array->end());
  h.doc->SortLineOrderStep(-1);
  EXPECT_EQ(&h.doc->LineOrder(), array);
  EXPECT_NE(std::vector<std::int32_t>(array->begin(), array->end()), before);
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
