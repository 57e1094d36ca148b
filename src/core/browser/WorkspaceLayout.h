#pragma once
// The workspace bar's measures: the width of its tabs, the split between the
// folder tree and the file list, and how narrow the bar may become.

namespace tarvo {

inline constexpr int kWorkspaceTabCount = 3;
inline constexpr int kWorkspaceTabHeight = 18;
// How far the tab control stands inside the bar on each side (it is 8
// pixels narrower than the bar).
inline constexpr int kWorkspaceTabInset = 4;
// The bar's edge drag stops at this width.
inline constexpr int kMinimumWorkspaceBarWidth = 10;
// The gap between the folder tree and the file list, where the split is dragged.
inline constexpr int kWorkspaceSplitGap = 3;

// The width of one tab of a tab control this wide: 80 pixels, or an equal
// share when that is narrower, less 3 for the tab's edges.
int WorkspaceTabWidth(int tabControlWidth, int tabCount = kWorkspaceTabCount);

// The folder tree's height when the pane area is area pixels high and the
// tree and the list were tree and list pixels high: the same proportion, but
// never leaving either of them under 5 pixels.
int FolderTreeHeight(int area, int tree, int list);

}  // namespace tarvo
