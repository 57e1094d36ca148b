#pragma once
// Command identifiers the drawing document sends or handles.

namespace tarvo::commands {

// Sent to the main window before a drawing is replaced: the active view
// closes its print command bar.
inline constexpr int kReleaseCommandBar = 33056;

inline constexpr int kLayerGroupFirst = 33018;  // group 0 .. 33033 group F
inline constexpr int kLayerGroupLast = 33033;
inline constexpr int kAllLayerGroups = 33034;
inline constexpr int kLayerFirst = 33035;  // layer 0 .. 33050 layer F
inline constexpr int kLayerLast = 33050;
inline constexpr int kAllLayers = 33051;

inline constexpr int kScalePane = 59143;
inline constexpr int kOutputZoomPane = 59144;

}  // namespace tarvo::commands
