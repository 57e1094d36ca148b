#pragma once
// The arithmetic of every change to the window a drawing view shows: the
// wheel about the cursor, the keys and the View menu about the client's
// centre, a middle-button drag that moves the drawing with the cursor, and the
// both-button gestures' pan and zoom out. The windows and their history are
// the document's ViewWindows; a window that the view could not show (its
// logical coordinates would leave the 32-bit range) is refused and the view
// keeps the one it has.
#include <cstdint>

#include "core/model/DrawingWindow.h"
#include "core/model/ViewWindows.h"
#include "core/views/DevicePoints.h"

namespace tarvo {

// One wheel notch or key press zooms by this factor.
inline constexpr double kZoomStep = 1.25;

// The factor of a wheel turn of angleDelta eighths of a degree (120 a notch;
// a touchpad sends small parts of one), above 1 to zoom in.
double WheelZoomFactor(int angleDelta);

// The visible area shown factor times larger, the drawing point under
// `about` staying under it.
DrawingWindow ZoomedAbout(const ScreenMapping& mapping, DevicePoint about, double factor);
// The view window moved with a drag from `from` to `to`, so that the drawing
// point under `from` comes under `to`.
DrawingWindow DraggedWindow(const ScreenMapping& mapping, const DrawingWindow& view, DevicePoint from, DevicePoint to);
// The view window moved so that the device point becomes the client's centre.
DrawingWindow PannedWindow(const ScreenMapping& mapping, const DrawingWindow& view, DevicePoint point);
// Three times the paper in each direction, centred on it.
DrawingWindow ZoomedOutWindow(const DrawingWindow& frame);

// Whether a client area of that size can show the window.
bool CanShow(const DrawingWindow& window, std::int32_t clientWidth, std::int32_t clientHeight);

// Shows window (the old one becomes the previous one) when the view's client
// area can show it; false, changing nothing, when it cannot.
bool ShowWindow(ViewWindows& windows, const DrawingWindow& window, std::int32_t clientWidth, std::int32_t clientHeight);

}  // namespace tarvo
