#pragma once
// What the print command bar's widget needs from the drawing view it belongs
// to: the view's screen mapping, the outline drawn over the picture, and the
// commands it sends to the drawing window and the main window.
#include <optional>

#include "core/printing/PrintOutline.h"
#include "core/render/ScreenMapping.h"

namespace tarvo {

class PrintBarOwner {
 public:
  virtual ~PrintBarOwner() = default;
  virtual std::optional<ScreenMapping> BarViewMapping() const = 0;
  // Shows the outline over the view's picture, or takes it away.
  virtual void SetPrintOutline(const std::optional<OutlineWindow>& outline) = 0;
  // A command of the drawing window, carried out at once or from the event loop.
  virtual void SendBarCommand(int commandId) = 0;
  virtual void PostBarCommand(int commandId) = 0;
  virtual void PostMainWindowCommand(int commandId) = 0;
};

}  // namespace tarvo
