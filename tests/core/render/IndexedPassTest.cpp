// A pass of a window visits only what the drawing's index finds near it; the
// surface must see exactly the calls of a pass that visits every entity.
#include <gtest/gtest.h>

#include <latch>
#include <random>

#include "core/render/RenderFixture.h"
#include "core/tasks/TaskPool.h"

namespace tarvo {
namespace {

using testing::Calls;
using testing::RenderFixture;
using testing::ScriptedInput;

// Lines, arcs and points over the A3 sheet, of every length and line type.
fixtures::EntityLists Scattered(int lines = 6000) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> x(-20, 540), y(-20, 390), unit(0, 1);
  fixtures::EntityLists e;
  for (int i = 0; i < lines; ++i) {
    const float x1 = x(random), y1 = y(random);
    const float reach = unit(random) < 0.05f ? 500 : 8;
    const auto type = static_cast<std::uint8_t>(unit(random) < 0.2f ? 2 : 1);
    const auto pen = static_cast<std::uint8_t>(1 + i % 5);
    e.lines.push_back({x1, y1, x1 + (unit(random) - 0.5f) * reach, y1 + (unit(random) - 0.5f) * reach, type, pen});
  }
  for (int i = 0; i < 800; ++i) e.arcs.push_back({x(random), y(random), unit(random) * 30, 10000, 0, 0, 0, 1, 2});
  for (int i = 0; i < 800; ++i) e.points.push_back({x(random), y(random)});
  return e;
}

// The drawing's index is built on the pool after the read.
void WaitForTheIndex() { TaskPool::Shared().WaitIdle(); }

// The calls of a whole pass of the window, with the drawing's index or
// without it.
Calls Pass(RenderFixture& f, const DrawingWindow& window, bool indexed, InterruptTest* input = nullptr) {
  f.surface.Clear();
  f.request.clipWindow = window;
  f.request.scale = 3;
  if (!indexed) f.tables().index = nullptr;
  f.Render(input);
  return f.surface.Drawn();
}

TEST(IndexedPass, DrawsWhatTheFullPassDrawsInItsOrder) {
  const DrawingWindow windows[] = {
      {100, 200, 140, 170}, {-30, 20, 20, -30}, {500, 400, 560, 360}, {250, 184, 250, 184}};
  for (const bool sorted : {false, true}) {
    for (const DrawingWindow& w : windows) {
      RenderFixture f(Scattered());
      WaitForTheIndex();
      if (sorted) {
        // The longest-first order, part way: lines no longer in file order.
        for (int i = 0; i < 20; ++i) f.harness.doc->SortLineOrderStep(-1);
        f.request.source = f.harness.doc->SnapshotForPass();
        ASSERT_FALSE(f.request.source.lineOrderIsFileOrder);
      }
      ASSERT_NE(f.request.source.drawing->index.Get(), nullptr);
      const Calls indexed = Pass(f, w, true);
      EXPECT_GT(indexed.size(), 10u) << "the window shows something";
      EXPECT_EQ(indexed, Pass(f, w, false)) << "sorted " << sorted << " window " << w.xmin << "," << w.ymin;
    }
  }
}

TEST(IndexedPass, StopsWhereTheFullPassStops) {
  // A key press arrives at the second or third look at the input (after the
  // 1025th or 2049th line drawn): the pass stops after the same line either way.
  for (const int look : {2, 3}) {
    RenderFixture f(Scattered(80'000));
    WaitForTheIndex();
    ScriptedInput withIndex, without;
    withIndex.keyPressAtTest = without.keyPressAtTest = look;
    const DrawingWindow w{100, 250, 250, 100};
    const Calls indexed = Pass(f, w, true, &withIndex);
    EXPECT_EQ(indexed, Pass(f, w, false, &without));
    EXPECT_EQ(withIndex.questions, without.questions);
  }
}

TEST(IndexedPass, ADrawingReadAgainIsNotDrawnWithTheIndexOfTheOneBefore) {
  // Two drawings of as many lines, arcs and points, in other places: while
  // the second's index is still queued behind busy workers, its passes visit
  // every entity, never the first drawing's index.
  RenderFixture f(Scattered());
  WaitForTheIndex();
  fixtures::EntityLists moved = Scattered();
  for (auto& l : moved.lines) l.x1 = l.x2 = 518 - l.x1;
  for (auto& p : moved.points) p.x = 518 - p.x;
  for (auto& a : moved.arcs) a.cx = 518 - a.cx;

  TaskPool& pool = TaskPool::Shared();
  if (pool.Threads() == 0) GTEST_SKIP() << "no worker threads: the index is built during the read";
  std::latch release(1);
  for (int i = 0; i < pool.Threads(); ++i) pool.Post([&] { release.wait(); });
  fixtures::DrawingFields described;
  described.entities = moved;
  ASSERT_TRUE(f.harness.Load(fixtures::BuildDrawing(described)));
  f.request.source = f.harness.doc->SnapshotForPass();
  EXPECT_EQ(f.request.source.drawing->index.Get(), nullptr);
  const DrawingWindow w{100, 200, 140, 170};
  const Calls early = Pass(f, w, true);
  release.count_down();
  WaitForTheIndex();
  ASSERT_NE(f.request.source.drawing->index.Get(), nullptr);
  const Calls indexed = Pass(f, w, true);
  EXPECT_EQ(early, indexed);
  EXPECT_EQ(indexed, Pass(f, w, false));
}

}  // namespace
}  // namespace tarvo
