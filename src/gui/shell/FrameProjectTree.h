#pragma once
// The project tree as the documents keep it: each ordinary document adds its
// drawing's branch when it opens and removes it when it closes. Nothing is
// added while the application runs embedded.
#include <QHash>
#include <QTreeWidgetItem>

#include "core/platform/FrameServices.h"
#include "gui/browser/CProjectTree.h"

namespace tarvo {

class FrameProjectTree final : public ProjectTree {
 public:
  FrameProjectTree(CProjectTree& tree, const EmbeddingState& embedding) : tree_(tree), embedding_(embedding) {}

  ProjectTreeItem AddDrawingToProjectTree(const std::string& path, std::span<const std::uint8_t> groupNames,
                                          std::span<const std::uint8_t> layerNames) override;
  void RemoveDrawingFromProjectTree(ProjectTreeItem item) override;
  const QHash<ProjectTreeItem, QTreeWidgetItem*>& Items() const { return items_; }

 private:
  CProjectTree& tree_;
  const EmbeddingState& embedding_;
  QHash<ProjectTreeItem, QTreeWidgetItem*> items_;
  ProjectTreeItem lastItem_ = 0;
};

}  // namespace tarvo
