#include <gtest/gtest.h>

#include "core/browser/ProjectTreeDrag.h"
#include "core/browser/ProjectTreeNames.h"
#include "core/browser/WorkspaceLayout.h"
#include "fixtures/AsciiCodec.h"

namespace tarvo {
namespace {

TEST(WorkspaceLayout, TabsAreEightyPixelsOrAnEqualShare) {
  EXPECT_EQ(WorkspaceTabWidth(300 - 8), 77);
  EXPECT_EQ(WorkspaceTabWidth(180 - 8), 54);
  EXPECT_EQ(WorkspaceTabWidth(240), 77) << "exactly 80 each";
}

TEST(WorkspaceLayout, TheSplitKeepsItsProportionAndFiveRowsEitherSide) {
  EXPECT_EQ(FolderTreeHeight(600, 200, 397), 201);
  EXPECT_EQ(FolderTreeHeight(300, 200, 397), 100);
  EXPECT_EQ(FolderTreeHeight(300, 600, 0), 292) << "the list keeps 5 pixels below the 3-pixel gap";
  EXPECT_EQ(FolderTreeHeight(300, 0, 600), 5);
  EXPECT_EQ(FolderTreeHeight(10, 5, 5), 5);
  EXPECT_EQ(FolderTreeHeight(400, 0, 0), 200);
}

TEST(ProjectTreeNames, DrawingsGroupsAndLayers) {
  EXPECT_EQ(ProjectDrawingText("/a/dir/plan.jwc"), "JWC (PLAN)");
  EXPECT_EQ(ProjectDrawingText("/a/dir/x.tvo"), "JWC (X.TVO)");
  EXPECT_EQ(ProjectDrawingText("/a/Dir.jwc/door.JWK"), "JWC (DOOR.JWK)");
  EXPECT_EQ(ProjectDrawingText("/a/\xE5\x9B\xB3\xE9\x9D\xA2.jwc"), "JWC (\xE5\x9B\xB3\xE9\x9D\xA2)");

  std::vector<std::uint8_t> groups(256, 0), layers(2048, 0);
  const std::string longName = "ABCDEFGHIJKLMNOPQ";  // fills the entry, no NUL
  std::copy(longName.begin(), longName.begin() + 16, groups.begin() + 16 * 10);
  const std::string layer = "WALL";
  std::copy(layer.begin(), layer.end(), layers.begin() + 8 * (16 * 10 + 15));
  fixtures::AsciiCodec codec;
  EXPECT_EQ(ProjectGroupText(0, groups, codec), "G-0 ()");
  EXPECT_EQ(ProjectGroupText(10, groups, codec), "G-A (ABCDEFGHIJKLMNOP)");
  EXPECT_EQ(ProjectLayerText(10, 15, layers, codec), "L-F (WALL)");
  EXPECT_EQ(ProjectLayerText(10, 14, layers, codec), "L-E ()");
}

TEST(ProjectTreeDrag, ParentsAndChildrenRefuseTheDrop) {
  int drawing, groupA, groupB, layerA1, layerB1;
  const std::vector<const void*> ontoGroupA{&groupA, &drawing}, ontoLayerA1{&layerA1, &groupA, &drawing},
      ontoGroupB{&groupB, &drawing}, ontoLayerB1{&layerB1, &groupB, &drawing};
  EXPECT_EQ(JudgeProjectDrop(&layerA1, &groupA, ontoGroupA), ProjectDrop::OntoParent);
  EXPECT_EQ(JudgeProjectDrop(&layerA1, &groupA, ontoLayerA1), ProjectDrop::OntoParent) << "onto itself";
  EXPECT_EQ(JudgeProjectDrop(&groupA, &drawing, ontoLayerA1), ProjectDrop::OntoChild);
  EXPECT_EQ(JudgeProjectDrop(&layerA1, &groupA, ontoGroupB), ProjectDrop::Move);
  EXPECT_EQ(JudgeProjectDrop(&groupA, &drawing, ontoLayerB1), ProjectDrop::Move);
}

TEST(ProjectTreeDrag, TheEdgesScrollAndClosedParentsOpen) {
  EXPECT_EQ(DragScrollAt(9, 200), DragScroll::Up);
  EXPECT_EQ(DragScrollAt(10, 200), DragScroll::None);
  EXPECT_EQ(DragScrollAt(189, 200), DragScroll::None);
  EXPECT_EQ(DragScrollAt(190, 200), DragScroll::Down);
  EXPECT_TRUE(DragHoverWaits(100, 200, true));
  EXPECT_FALSE(DragHoverWaits(100, 200, false));
  EXPECT_TRUE(DragHoverWaits(195, 200, false));
}

}  // namespace
}  // namespace tarvo
