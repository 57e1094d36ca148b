#pragma once
// How the application opens a drawing document into a window: an MDI child
// of the main frame's area, or, for a container edited for another program,
// the in-place frame, a window of its own. The window owns the document from
// then on.
#include <QRect>
#include <memory>

#include "gui/widgets/ViewPrintCommands.h"

class QMdiArea;
class QMdiSubWindow;

namespace tarvo {

class CJwDoc;
class CJwInPlaceFrame;
class CJwView;
class InPlaceHost;

struct DrawingWindowOptions {
  bool browseWindow = false;  // a browse window (single or grid browse)
  bool maximised = false;
  // A window of the browse grid: its cell number, and where the cell stands
  // in the MDI area now. -1 for every other window.
  int gridCell = -1;
  QRect cellGeometry;
};

// Creates the window, shows it and returns it; the window deletes the
// document when it closes. printing makes its view's print bar and commands.
QMdiSubWindow* CreateDrawingWindow(QMdiArea& area, std::unique_ptr<CJwDoc> document,
                                   const DrawingWindowOptions& options, const ViewPrintingFactory& printing = {});

// The document shown in a window made by CreateDrawingWindow, or null.
CJwDoc* DocumentOfWindow(const QMdiSubWindow* window);
// The view of such a window, or null.
CJwView* ViewOfWindow(const QMdiSubWindow* window);

// Creates and shows the in-place frame of an embedded container; it deletes
// itself (and the document) when it closes. The application keeps it as its
// InPlaceFrame().
CJwInPlaceFrame* CreateInPlaceFrame(InPlaceHost& host, std::unique_ptr<CJwDoc> document,
                                    const ViewPrintingFactory& printing);

}  // namespace tarvo
