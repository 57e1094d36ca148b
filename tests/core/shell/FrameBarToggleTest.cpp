#include <gtest/gtest.h>

#include "core/model/CommandIds.h"
#include "core/shell/FrameBarToggle.h"

namespace tarvo {
namespace {

using namespace commands;

TEST(FrameBarToggleTest, EachToggleCommandNamesItsOwnBar) {
  const std::pair<int, FrameBar> toggles[] = {
      {kViewStandardBar, FrameBar::Standard},         {kViewStatusBar, FrameBar::Status},
      {kToggleMultiWindowBar, FrameBar::MultiWindow}, {kToggleLayerBar, FrameBar::Layer},
      {kToggleLayerGroupBar, FrameBar::LayerGroup},   {kToggleWorkspaceBar, FrameBar::Workspace}};
  for (const auto& [id, bar] : toggles) EXPECT_EQ(BarToggledBy(id), bar) << id;
}

TEST(FrameBarToggleTest, OtherCommandsToggleNoBar) {
  // The multi-window bar's own id is that of the bar, not of its View menu command.
  for (int id : {kFullScreen, kSingleExpand, kMultiWindowBarId, kFileOpen})
    EXPECT_EQ(BarToggledBy(id), std::nullopt) << id;
}

}  // namespace
}  // namespace tarvo
