#pragma once
// What a finished both-button gesture does to the view window.
#include "core/document/CJwDoc.h"
#include "core/views/DevicePoints.h"

namespace tarvo {

enum class GestureAction { ZoomToRectangle, WholePaper, Pan, PreviousWindow, ZoomOut, Stay };

GestureAction ActionOfDirection(int direction);

// Computes the new window of a gesture that ended with both buttons used and
// makes it the document's view window (the old one becomes the previous
// window). The whole paper, the previous window and zooming out need no
// mapping and always act. The zoom to a rectangle and the pan need the view's
// last mapping (null while the view could not show its window: they do
// nothing then), and are refused, keeping the window, when the view could
// not show the window they would make.
void ApplyGesture(CJwDoc& document, const ScreenMapping* mapping, int direction, DevicePoint start, DevicePoint end);

// Three times the paper in each direction, centred on it.
DrawingWindow ZoomedOutWindow(const DrawingWindow& frame);
// The window moved so that the device point becomes the client's centre.
DrawingWindow PannedWindow(const ScreenMapping& mapping, const DrawingWindow& view, DevicePoint point);

}  // namespace tarvo
