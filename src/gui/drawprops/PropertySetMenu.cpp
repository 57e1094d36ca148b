#include "gui/drawprops/PropertySetMenu.h"

#include <QAction>
#include <QMenu>

#include "core/drawprops/DrawPropsCommands.h"

namespace tarvo {

void FillPropertySetMenu(QMenu& menu, const PropertySetStore& store) {
  menu.clear();
  for (const SlotTitle& t : store.Titles()) {
    QAction* action = menu.addAction(QString::fromStdString(store.Codec().ToUtf8(t.title)));
    action->setData(commands::kPropertySetFirst + t.slot);
  }
}

}  // namespace tarvo
