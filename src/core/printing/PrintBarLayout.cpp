#include "core/printing/PrintBarLayout.h"

namespace tarvo::printbar {
namespace {

constexpr BarControl kControls[] = {
    {kPrinterSetupButton, ControlKind::Button, "① ﾌﾟﾘﾝﾀ設定..."},
    {kPreviewButton, ControlKind::Button, "③ プレビュー"},
    {kPrintButton, ControlKind::Button, "④ 印刷"},
    {kNoId, ControlKind::Label, "分割 横"},
    {kAcrossEdit, ControlKind::Edit, ""},
    {kAcrossSpin, ControlKind::Spin, "", kAcrossEdit},
    {kNoId, ControlKind::Label, "x縦"},
    {kDownEdit, ControlKind::Edit, ""},
    {kDownSpin, ControlKind::Spin, "", kDownEdit},
    {kNoId, ControlKind::Label, "倍率"},
    {kPercentEdit, ControlKind::Edit, ""},
    {kPercentSpin, ControlKind::Spin, "", kPercentEdit},
    {kNoId, ControlKind::Label, "(%)"},
    {kNoId, ControlKind::Label, "精度"},
    {kPrecisionList, ControlKind::DropDownList, ""},
    {kNoId, ControlKind::Label, "範囲"},
    {kRangeList, ControlKind::DropDownList, ""},
    {kAnchorPicker, ControlKind::AnchorPicker, ""},
    {kNoId, ControlKind::Picture, ""},
    {kAnchorLabel, ControlKind::Label, "範囲"},
    {kContinuousButton, ControlKind::Button, "⑤ ﾌｧｲﾙ連続"},
};

}  // namespace

std::span<const BarControl> BarControls() { return kControls; }

std::string_view ControlText(int id) {
  for (const BarControl& c : kControls) {
    if (c.id == id && id != kNoId) return c.text;
  }
  return {};
}

}  // namespace tarvo::printbar
