// The commands of the active drawing document that the main frame carries
// out itself: copy to the clipboard, the draw property dialog and choosing a
// property set from the set menus.
#include <QMdiSubWindow>

#include "core/drawprops/PropertySetApply.h"
#include "core/model/CommandIds.h"
#include "gui/drawprops/EditDrawProperties.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/views/CJwView.h"

namespace tarvo {

using namespace commands;

namespace {

bool IsPropertySetCommand(int id) {
  return id >= kDrawPropertySetFirst && id < kDrawPropertySetFirst + kDrawPropertySetCount;
}

CJwView* ViewOf(QMdiSubWindow* window) {
  return window != nullptr ? qobject_cast<CJwView*>(window->widget()) : nullptr;
}

}  // namespace

std::optional<CommandState> CMainFrame::DocumentCommandState(int id) const {
  if (id != kEditCopy && id != kDrawProperties && !IsPropertySetCommand(id)) return std::nullopt;
  if (id == kEditCopy) {
    const CJwView* view = ViewOf(mdi_->activeSubWindow());
    return CommandState{view != nullptr && view->CanCopy(), false};
  }
  // Pens and sets may be chosen before a drawing is loaded into the window.
  return CommandState{ActiveDocument() != nullptr, false};
}

bool CMainFrame::RunDocumentCommand(int id) {
  const auto state = DocumentCommandState(id);
  if (!state) return false;
  if (!state->enabled) return true;
  if (id == kEditCopy) {
    ViewOf(mdi_->activeSubWindow())->CopyToClipboard();
    return true;
  }
  CJwDoc& document = *ActiveDocument();
  if (id == kDrawProperties) {
    EditDrawProperties(document, app_.Settings(), app_.Codec(), app_.Messages(), this);
  } else {
    ApplySlot(document, PropertySetStore(app_.Settings(), app_.Codec()), SlotOfCommand(id));
  }
  return true;
}

}  // namespace tarvo
