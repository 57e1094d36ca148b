// The commands of the active drawing document that the main frame carries
// out itself: copy to the clipboard, the draw property dialog, choosing a
// property set from the set menus, the view's printing commands and the View
// menu's zooms.
#include <QMdiSubWindow>

#include "core/drawprops/PropertySetApply.h"
#include "core/model/CommandIds.h"
#include "core/views/ViewZoom.h"
#include "gui/drawprops/EditDrawProperties.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/views/CJwView.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo {

using namespace commands;

namespace {

bool IsPropertySetCommand(int id) {
  return id >= kDrawPropertySetFirst && id < kDrawPropertySetFirst + kDrawPropertySetCount;
}

bool IsViewPrintCommand(int id) {
  return id == kPrint || id == kReleaseCommandBar || id == kFilePrint || id == kFilePrintDirect ||
         id == kFilePrintPreview;
}

bool IsZoomCommand(int id) { return id == kZoomIn || id == kZoomOut || id == kZoomWholePaper; }

}  // namespace

std::optional<CommandState> CMainFrame::DocumentCommandState(int id) const {
  if (id != kEditCopy && id != kDrawProperties && !IsPropertySetCommand(id) && !IsViewPrintCommand(id) &&
      !IsZoomCommand(id)) {
    return std::nullopt;
  }
  const CJwView* view = ViewOfWindow(mdi_->currentSubWindow());
  if (id == kEditCopy) return CommandState{view != nullptr && view->CanCopy(), false};
  if (IsViewPrintCommand(id)) return CommandState{view != nullptr && view->Printing().CanRun(id), false};
  if (IsZoomCommand(id)) return CommandState{view != nullptr && view->CanZoom(), false};
  // Pens and sets may be chosen before a drawing is loaded into the window.
  return CommandState{ActiveDocument() != nullptr, false};
}

bool CMainFrame::RunDocumentCommand(int id) {
  const auto state = DocumentCommandState(id);
  if (!state) return false;
  if (!state->enabled) return true;
  if (id == kEditCopy) {
    ViewOfWindow(mdi_->currentSubWindow())->CopyToClipboard();
    return true;
  }
  if (IsViewPrintCommand(id)) {
    ViewOfWindow(mdi_->currentSubWindow())->Printing().Run(id);
    return true;
  }
  if (IsZoomCommand(id)) {
    CJwView& view = *ViewOfWindow(mdi_->currentSubWindow());
    if (id == kZoomWholePaper) {
      view.ShowWholePaper();
    } else {
      view.ZoomAboutCentre(id == kZoomIn ? kZoomStep : 1 / kZoomStep);
    }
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
