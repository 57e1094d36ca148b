#pragma once
// How the application opens a drawing document into a window of the main
// frame's MDI area: the child frame and its drawing view are made here, and
// the frame owns the document from then on.
#include <memory>

class QMdiArea;
class QMdiSubWindow;

namespace tarvo {

class CJwDoc;
class FrameServices;

struct DrawingWindowOptions {
  bool browseWindow = false;  // a browse window (single or grid browse)
  bool maximised = false;
  bool embedded = false;      // the in-place frame of an embedded container
};

// Creates the window, shows it and returns it; the window deletes the
// document when it closes.
QMdiSubWindow* CreateDrawingWindow(QMdiArea& area, std::unique_ptr<CJwDoc> document,
                                   const DrawingWindowOptions& options);

// The document shown in a window made by CreateDrawingWindow, or null.
CJwDoc* DocumentOfWindow(const QMdiSubWindow* window);

}  // namespace tarvo
