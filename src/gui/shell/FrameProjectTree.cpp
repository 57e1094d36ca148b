/*
 * Keeps the tree's branches under running numbers that start at 1, so that 0 can mean nothing was
 * added.
 */
#include "gui/shell/FrameProjectTree.h"

namespace tarvo {

ProjectTreeItem FrameProjectTree::AddDrawingToProjectTree(const std::string& path,
                                                          std::span<const std::uint8_t> groupNames,
                                                          std::span<const std::uint8_t> layerNames) {
  if (embedding_.IsRunningEmbedded()) return 0;
  items_.insert(++lastItem_, tree_.AddDrawing(path, groupNames, layerNames));
  return lastItem_;
}

void FrameProjectTree::RemoveDrawingFromProjectTree(ProjectTreeItem item) {
  if (embedding_.IsRunningEmbedded()) return;
  // take gives null for an unknown or already removed item, which then does nothing.
  if (QTreeWidgetItem* branch = items_.take(item)) tree_.RemoveDrawing(branch);
}

}  // namespace tarvo
