#pragma once
// What a drawing view asks of the printing attached to it: the print command
// bar while it is open (the view hands it the mouse, the keys and its timer),
// the outline the bar shows over the picture, and the view's print commands
// (kPrint, kReleaseCommandBar, kFilePrint, kFilePrintDirect,
// kFilePrintPreview). The application attaches the printing when it makes a
// drawing window; a view without it prints nothing.
#include <functional>
#include <memory>
#include <optional>

#include "core/printing/PrintCommandBar.h"
#include "core/printing/PrintOutline.h"
#include "core/render/ScreenMapping.h"

class QWidget;

namespace tarvo {

class CJwDoc;

class ViewPrintCommands {
 public:
  virtual ~ViewPrintCommands() = default;
  // The bar's decisions while it is open; null otherwise.
  virtual PrintCommandBar* Bar() const = 0;
  // The outline the bar shows, in drawing units; nothing while it shows none.
  virtual const std::optional<OutlineWindow>& OutlineShape() const = 0;
  // Whether a print command can run now, and running it.
  virtual bool CanRun(int commandId) const = 0;
  virtual void Run(int commandId) = 0;
};

// Makes the printing of a view that shows doc; mapping gives the view's
// latest screen mapping.
using ViewPrintingFactory = std::function<std::unique_ptr<ViewPrintCommands>(
    QWidget& view, CJwDoc& doc, std::function<std::optional<ScreenMapping>()> mapping)>;

}  // namespace tarvo
