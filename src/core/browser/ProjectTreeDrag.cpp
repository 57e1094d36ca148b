#include "core/browser/ProjectTreeDrag.h"

#include <algorithm>

namespace tarvo {

ProjectDrop JudgeProjectDrop(const void* dragged, const void* draggedParent,
                             const std::vector<const void*>& targetChain) {
  if (targetChain.empty()) return ProjectDrop::Move;
  const void* target = targetChain.front();
  if (target == dragged || target == draggedParent) return ProjectDrop::OntoParent;
  if (std::find(targetChain.begin() + 1, targetChain.end(), dragged) != targetChain.end())
    return ProjectDrop::OntoChild;
  return ProjectDrop::Move;
}

DragScroll DragScrollAt(int y, int height) {
  if (y < kDragScrollMargin) return DragScroll::Up;
  if (y >= height - kDragScrollMargin) return DragScroll::Down;
  return DragScroll::None;
}

bool DragHoverWaits(int y, int height, bool overClosedItemWithChildren) {
  return DragScrollAt(y, height) != DragScroll::None || overClosedItemWithChildren;
}

}  // namespace tarvo
