#include "gui/drawprops/PropertySetMenu.h"

#include <QAction>
#include <QMenu>

#include "core/model/CommandIds.h"

namespace tarvo {

void FillPropertySetMenu(QMenu& menu, const PropertySetStore& store) {
  menu.clear();
  for (const SlotTitle& t : store.Titles()) {
    QAction* action = menu.addAction(QString::fromStdString(store.Codec().ToUtf8(t.title)));
    action->setData(commands::kDrawPropertySetFirst + t.slot);
  }
}

}  // namespace tarvo
