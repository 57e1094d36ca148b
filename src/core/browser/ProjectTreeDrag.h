#pragma once
// The project tree's drag and drop: where an item may land, and when the
// tree scrolls or opens an item under the pointer while one is dragged.
#include <vector>

namespace tarvo {

inline constexpr int kDragScrollMargin = 10;
inline constexpr int kDragHoverDelayMs = 500;
inline constexpr int kDragScrollIntervalMs = 200;

enum class ProjectDrop { Move, OntoParent, OntoChild };

// targetChain: the drop target and the items above it, target first.
ProjectDrop JudgeProjectDrop(const void* dragged, const void* draggedParent,
                             const std::vector<const void*>& targetChain);

enum class DragScroll { None, Up, Down };

// Within 10 pixels of the top or the bottom of a view height pixels high.
DragScroll DragScrollAt(int y, int height);

// Whether the pointer waits (500 ms) to scroll or to open the item under it.
bool DragHoverWaits(int y, int height, bool overClosedItemWithChildren);

}  // namespace tarvo
