#include "gui/browser/ItemMenu.h"

#include <QMenu>

namespace tarvo {

std::optional<ItemCommand> ChooseItemCommand(const std::vector<ItemMenuEntry>& entries, QWidget* owner,
                                             const QPoint& globalPosition) {
  if (entries.empty()) return std::nullopt;
  QMenu menu(owner);
  menu.setObjectName(QStringLiteral("ItemMenu"));
  for (const ItemMenuEntry& entry : entries) {
    menu.addAction(QString::fromUtf8(entry.text))->setData(static_cast<int>(entry.command));
  }
  const QAction* chosen = menu.exec(globalPosition);
  if (chosen == nullptr) return std::nullopt;
  return static_cast<ItemCommand>(chosen->data().toInt());
}

}  // namespace tarvo
