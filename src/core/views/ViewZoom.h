#pragma once
// Zooming and panning a drawing view without the both-button gesture, as a
// desktop user expects: the wheel about the cursor, the keys and the View
// menu about the client's centre, a middle-button drag that moves the
// drawing with the cursor. A window that the view could not show (its
// logical coordinates would leave the 32-bit range) is refused and the view
// keeps the one it has.
#include <cstdint>

#include "core/document/CJwDoc.h"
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

// Whether a client area of that size can show the window.
bool CanShow(const DrawingWindow& window, std::int32_t clientWidth, std::int32_t clientHeight);

// Makes window the document's view window (the old one becomes the previous
// one) when the view's client area can show it; false, changing nothing, when
// it cannot.
bool ShowWindow(CJwDoc& document, const DrawingWindow& window, std::int32_t clientWidth, std::int32_t clientHeight);

}  // namespace tarvo
