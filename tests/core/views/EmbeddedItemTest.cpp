#include <gtest/gtest.h>

#include "core/views/EmbeddedItem.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "fixtures/RecordingSurface.h"

namespace tarvo {
namespace {

TEST(EmbeddedItem, ExtentOfAnA3WindowAtSeventyPercent) {
  EXPECT_EQ(ContentExtent({0, 300, 500, 0}, 420.0 / 518.0 * 10.0, 0.7), (ItemExtent{28378, 17027}));
}

TEST(EmbeddedItem, MappingFitsTheWindowIntoTheExtent) {
  const auto m = ComputeItemMapping({100, 300, 500, 100}, {40000, 10000});
  ASSERT_TRUE(m);
  EXPECT_DOUBLE_EQ(m->scale, 5.0);  // min(4000 / 400, 1000 / 200)
  EXPECT_EQ(m->surface.mode, Mapping::Mode::Anisotropic);
  EXPECT_EQ((std::array{m->surface.windowOrgX, m->surface.windowOrgY}), (std::array{500, 1500}));
  EXPECT_EQ((std::array{m->surface.windowExtX, m->surface.windowExtY}), (std::array{4000, -1000}));
  EXPECT_FALSE(ComputeItemMapping({0, 0, 10, 0}, {100, 100}));
  EXPECT_FALSE(ComputeItemMapping({0, 10, 10, 0}, {9, 100}));
}

TEST(EmbeddedItem, UnloadedDocumentDrawsNothing) {
  fixtures::DocumentHarness h;
  fixtures::RecordingSurface surface;
  EXPECT_EQ(DrawEmbeddedItem(*h.doc, surface), ItemExtent{});
  EXPECT_TRUE(surface.Calls().empty());
}

// The item is drawn in metafile mode at its own scale, without the paper
// outline of the screen, in black; the document is left as it was.
TEST(EmbeddedItem, DrawsTheViewWindowInMetafileMode) {
  fixtures::DocumentHarness h;
  fixtures::DrawingFields described;
  described.entities.lines.push_back({10, 10, 100, 10});
  ASSERT_TRUE(h.Load(fixtures::BuildDrawing(described)));
  const DrawingWindow view{0, 368, 518, 0};
  h.doc->ViewWindows().SetViewWindow(view);
  const DisplayState before = h.doc->Display();
  fixtures::RecordingSurface surface;
  const ItemExtent extent = DrawEmbeddedItem(*h.doc, surface);
  EXPECT_EQ(extent, ContentExtent(view, h.doc->Drawing().TenthMmPerUnit(), before.OutZoom));
  const double f = std::min(extent.cx / 10 / 518.0, extent.cy / 10 / 368.0);
  EXPECT_EQ(surface.GetMapping().windowExtX, extent.cx / 10);
  const auto lines = surface.CallsOf("LineTo");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().Brief(),
            "LineTo " + std::to_string(static_cast<int>(100 * f)) + " " + std::to_string(static_cast<int>(10 * f)));
  EXPECT_EQ(lines.back().pen.colour, Rgb(0, 0, 0));  // printer colours, black by default
  EXPECT_TRUE(surface.CallsOf("Rectangle").empty());
  EXPECT_EQ(h.doc->ViewWindows().ViewWindow(), view);
  EXPECT_EQ(h.doc->ViewWindows().LastScreenClip(), DrawingWindow{}) << "no screen clip is made up for the item";
}

}  // namespace
}  // namespace tarvo
