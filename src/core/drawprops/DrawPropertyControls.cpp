#include "core/drawprops/DrawPropertyControls.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>

#include "core/drawprops/DrawPropsControls.h"
#include "core/drawprops/DrawPropsMessages.h"

namespace tarvo {
namespace {

namespace ids = drawprops_controls;

// A number field, its range and the value it edits.
struct NumberField {
  int controlId;
  double lowest;
  double highest;
  std::function<double&(DrawPropertySet&, double& sizeField)> value;
};

const std::array<NumberField, 12>& NumberFields() {
  static const std::array<NumberField, 12> fields = [] {
    std::array<NumberField, 12> f;
    for (int pen = kFirstSetPen; pen <= kLastSetPen; ++pen)
      f[pen - kFirstSetPen] = {ids::kPenWidthFirst + pen - kFirstSetPen, 0, 10,
                               [pen](DrawPropertySet& s, double&) -> double& { return s.PenWidth[pen]; }};
    f[6] = {ids::kPenZoom, 0.1, 5, [](DrawPropertySet& s, double&) -> double& { return s.PenZoom; }};
    f[7] = {ids::kSizeField, 0, 100, [](DrawPropertySet&, double& size) -> double& { return size; }};
    f[8] = {ids::kStrFutosaAll, 0.1, 10, [](DrawPropertySet& s, double&) -> double& { return s.StrFutosaAll; }};
    f[9] = {ids::kStrZoomAll, 0.1, 10, [](DrawPropertySet& s, double&) -> double& { return s.StrZoomAll; }};
    f[10] = {ids::kOutZoom, 1, 2000, [](DrawPropertySet& s, double&) -> double& { return s.OutZoom; }};
    f[11] = {ids::kTenWidth, 0, 10, [](DrawPropertySet& s, double&) -> double& { return s.TenWidth; }};
    return f;
  }();
  return fields;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A whole field of text as one finite number, white space around it allowed.
std::optional<double> ParseField(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string NumberText(double value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
  return std::string(text, result.ptr);
}

void TransferToControls(const DrawPropertySet& set, double sizeField, DrawPropertyControls& controls) {
  DrawPropertySet source = set;
  for (const NumberField& field : NumberFields())
    controls.edits[field.controlId] = NumberText(field.value(source, sizeField));
  controls.printRectIndex = set.PrintRect >= 0 && set.PrintRect <= 2 ? set.PrintRect : -1;
  controls.lptBlack = set.LPT_Black != 0;
  controls.hozyo7 = set.hozyo7Flag != 0;
  controls.viewWidth = set.WViewWidthFlag != 0;
}

std::optional<TransferFailure> TransferFromControls(const DrawPropertyControls& controls, DrawPropertySet& set,
                                                    double& sizeField) {
  for (const NumberField& field : NumberFields()) {
    const auto text = controls.edits.find(field.controlId);
    const auto value = ParseField(text == controls.edits.end() ? std::string_view() : std::string_view(text->second));
    if (!value) return TransferFailure{field.controlId, messages::kNotANumber};
    if (*value < field.lowest || *value > field.highest)
      return TransferFailure{field.controlId, NumberText(field.lowest) + messages::kRangeMiddle +
                                                  NumberText(field.highest) + messages::kRangeEnd};
    field.value(set, sizeField) = *value;
  }
  set.PrintRect = controls.printRectIndex;
  set.LPT_Black = controls.lptBlack ? 1 : 0;
  set.hozyo7Flag = controls.hozyo7 ? 1 : 0;
  set.WViewWidthFlag = controls.viewWidth ? 1 : 0;
  return std::nullopt;
}

}  // namespace tarvo
