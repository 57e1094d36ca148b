#pragma once
// The print command bar's controls (template 110, 324 x 31 dialog units), in
// their order, with their ids and texts, and the lists' entries.
#include <array>
#include <span>
#include <string_view>

namespace tarvo::printbar {

inline constexpr int kPrinterSetupButton = 1005;
inline constexpr int kPrecisionList = 1006;
inline constexpr int kAcrossEdit = 1022;
inline constexpr int kAcrossSpin = 1023;
inline constexpr int kDownSpin = 1024;
inline constexpr int kPrintButton = 1025;
inline constexpr int kPreviewButton = 1026;
inline constexpr int kDownEdit = 1027;
inline constexpr int kPercentEdit = 1028;
inline constexpr int kPercentSpin = 1029;
inline constexpr int kRangeList = 1030;
inline constexpr int kContinuousButton = 1031;
inline constexpr int kAnchorPicker = 1033;
inline constexpr int kAnchorLabel = 1044;
inline constexpr int kNoId = -1;

inline constexpr int kFewestSheets = 1, kMostSheets = 16;
inline constexpr double kLowestPercent = 1, kHighestPercent = 2000;

enum class ControlKind { Button, Label, Edit, Spin, DropDownList, AnchorPicker, Picture };

struct BarControl {
  int id;
  ControlKind kind;
  std::string_view text;  // the caption of a button or label; empty otherwise
  int buddy = kNoId;      // the edit a spin steps
};

// Every control, left to right as the template orders them.
std::span<const BarControl> BarControls();
// The text of the control with this id; empty for an id of none.
std::string_view ControlText(int id);

// The entries of the precision list (index = precision) and the range list
// (index = print range mode).
inline constexpr std::array<std::string_view, 2> kPrecisionEntries = {"0.1 mm", "1440dpi"};
inline constexpr std::array<std::string_view, 3> kRangeEntries = {"ユーザー設定", "枠線に合せる", "自動"};

// The size of the bar in dialog units.
inline constexpr int kBarWidthDlu = 324, kBarHeightDlu = 31;

}  // namespace tarvo::printbar
