#pragma once
// What a finished both-button gesture does to the view window.
#include "core/model/DrawingWindow.h"
#include "core/model/ViewWindows.h"
#include "core/views/DevicePoints.h"

namespace tarvo {

enum class GestureAction { ZoomToRectangle, WholePaper, Pan, PreviousWindow, ZoomOut, Stay };

GestureAction ActionOfDirection(int direction);

// Computes the new window of a gesture that ended with both buttons used and
// shows it (the old one becomes the previous window); paper is the drawing's
// frame. The whole paper, the previous window and zooming out need no mapping
// and always act. The zoom to a rectangle and the pan need the view's last
// mapping (null while the view could not show its window: they do nothing
// then), and are refused, keeping the window, when the view could not show the
// window they would make.
void ApplyGesture(ViewWindows& windows, const DrawingWindow& paper, const ScreenMapping* mapping, int direction,
                  DevicePoint start, DevicePoint end);

}  // namespace tarvo
