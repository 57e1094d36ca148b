#include "gui/shell/FrameDocumentCommands.h"

#include <QMdiSubWindow>

#include "core/drawprops/PropertySetApply.h"
#include "core/model/CommandIds.h"
#include "core/shell/ActiveDocumentCommand.h"
#include "core/views/ViewZoom.h"
#include "gui/drawprops/EditDrawProperties.h"
#include "gui/views/CJwView.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo {

using namespace commands;

std::optional<CommandState> FrameDocumentCommands::CommandStateOf(int id) const {
  const CJwView* view = ViewOfWindow(area_.currentSubWindow());
  switch (ActiveDocumentCommandOf(id)) {
    case ActiveDocumentCommand::None:
      return std::nullopt;
    case ActiveDocumentCommand::Copy:
      return CommandState{view != nullptr && view->CanCopy(), false};
    case ActiveDocumentCommand::ViewPrint:
      return CommandState{view != nullptr && view->Printing().CanRun(id), false};
    case ActiveDocumentCommand::Zoom:
      return CommandState{view != nullptr && view->CanZoom(), false};
    case ActiveDocumentCommand::DrawProperties:
    case ActiveDocumentCommand::PropertySet:
      // Pens and sets may be chosen before a drawing is loaded into the window.
      return CommandState{DocumentOfWindow(area_.currentSubWindow()) != nullptr, false};
  }
  return std::nullopt;
}

bool FrameDocumentCommands::RunCommand(int id) {
  const auto state = CommandStateOf(id);
  if (!state) return false;
  if (!state->enabled) return true;
  QMdiSubWindow* window = area_.currentSubWindow();
  switch (ActiveDocumentCommandOf(id)) {
    case ActiveDocumentCommand::None:
      return false;
    case ActiveDocumentCommand::Copy:
      ViewOfWindow(window)->CopyToClipboard();
      return true;
    case ActiveDocumentCommand::ViewPrint:
      ViewOfWindow(window)->Printing().Run(id);
      return true;
    case ActiveDocumentCommand::Zoom:
      if (id == kZoomWholePaper) {
        ViewOfWindow(window)->ShowWholePaper();
      } else {
        ViewOfWindow(window)->ZoomAboutCentre(id == kZoomIn ? kZoomStep : 1 / kZoomStep);
      }
      return true;
    case ActiveDocumentCommand::DrawProperties:
      EditDrawProperties(*DocumentOfWindow(window), services_.settings, services_.codec, services_.prompts,
                         area_.window());
      return true;
    case ActiveDocumentCommand::PropertySet:
      ApplySlot(*DocumentOfWindow(window), PropertySetStore(services_.settings, services_.codec), SlotOfCommand(id));
      return true;
  }
  return false;
}

}  // namespace tarvo
