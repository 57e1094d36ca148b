#pragma once
// The menu of property set titles: the document menu's set menu and the
// drop-down of tool button kDrawProperties list the titles in slot order; the action
// of slot i carries the command id kDrawPropertySetFirst + i as its data. Choosing one is
// the command ApplySlot(document, store, SlotOfCommand(id)) handles.
#include "core/drawprops/PropertySetStore.h"

class QMenu;

namespace tarvo {

// Replaces the menu's actions with one per titled slot, read from the
// settings now. Call it each time the menu is about to show.
void FillPropertySetMenu(QMenu& menu, const PropertySetStore& store);

}  // namespace tarvo
