#include "core/drawprops/PropertySetStore.h"

#include <span>

#include "core/drawprops/PropertyValueFormat.h"

namespace tarvo {
namespace {

constexpr char kDefaultSection[] = "DlgLinClrData";
constexpr char kDefaultSelectionValue[] = "DefaultSelection";
constexpr char kTitleValue[] = "Title";

// The text a missing value is read as.
constexpr char kDefaultFace[] = "ＭＳ ゴシック";
constexpr char kDefaultBlackList[] = "0:0:0:0:0:0:0:0:";
constexpr char kDefaultPenWidths[] = "0:0:0:0:0:0";

std::string Indexed(const char* base, int k) { return base + std::to_string(k); }

void ReadColours(const std::string& text, std::array<Colour, kPenCount>& colours) {
  std::array<std::int32_t, kPenCount> values{};
  for (int i = 0; i < kPenCount; ++i) values[i] = static_cast<std::int32_t>(colours[i]);
  const std::size_t count = ParseIntList(text, values);
  for (std::size_t i = 0; i < count; ++i) colours[i] = static_cast<Colour>(values[i]);
}

std::string ColourList(const std::array<Colour, kPenCount>& colours) {
  std::array<std::int32_t, kPenCount> values{};
  for (int i = 0; i < kPenCount; ++i) values[i] = static_cast<std::int32_t>(colours[i]);
  return FormatIntList(values);
}

// The widths of pens 1..6, the part of the pen array a set holds.
template <typename Widths>
auto SetPenWidths(Widths& widths) {
  return std::span(widths).subspan(kFirstSetPen, kLastSetPen - kFirstSetPen + 1);
}

}  // namespace

std::string PropertySetStore::SectionOf(int slot) { return kDefaultSection + std::to_string(slot); }

std::string PropertySetStore::ReadText(const std::string& section, const std::string& name,
                                       std::string_view fallback) const {
  const auto value = settings_.ReadString(section, name);
  return codec_.FromUtf8(value ? std::string_view(*value) : fallback);
}

void PropertySetStore::LoadPropertySet(int slot, DrawPropertySet& set) const {
  if (!IsSlot(slot)) return;
  const std::string section = SectionOf(slot);
  const auto read = [&](const std::string& name, const char* fallback) {
    return settings_.ReadString(section, name).value_or(fallback);
  };
  const auto readDouble = [&](const std::string& name, const char* fallback, double& field) {
    ParseDouble(read(name, fallback), field);
  };
  const auto readInt = [&](const std::string& name, const char* fallback, std::int32_t& field) {
    ParseInt(read(name, fallback), field);
  };

  set.Title = ReadText(section, kTitleValue, "");
  ParseDoubleList(read("PenWidth", kDefaultPenWidths), SetPenWidths(set.PenWidth));
  readDouble("PenZoom", "1.0", set.PenZoom);
  readDouble("StrFutosa", "1.0", set.StrFutosaAll);
  readDouble("StrZoom", "1.0", set.StrZoomAll);
  readInt("LPT_Black", "0", set.LPT_Black);
  readInt("WViewWidthFlag", "0", set.WViewWidthFlag);
  readInt("hozyo7Flag", "0", set.hozyo7Flag);
  readDouble("TenWidth", "1.0", set.TenWidth);
  readDouble("OutZoom", "50.0", set.OutZoom);
  readInt("PrintRect", "1", set.PrintRect);
  ReadColours(read("WPenColor", kDefaultBlackList), set.WPenColor);
  ReadColours(read("PPenColor", kDefaultBlackList), set.PPenColor);
  ReadColours(read("WPenColorWOnly", kDefaultBlackList), set.WPenColorWOnly);
  std::int32_t background = static_cast<std::int32_t>(set.WColorBK);
  if (ParseInt(read("WColorBK", "0"), background)) set.WColorBK = static_cast<Colour>(background);
  for (int k = 0; k < kTextKindCount; ++k) {
    set.FontName[k] = ReadText(section, Indexed("FontName", k), kDefaultFace);
    readDouble(Indexed("StrZoom", k), "1.0", set.StrZoom[k]);
    readInt(Indexed("StrFutosa", k), "400", set.StrFutosa[k]);
    readInt(Indexed("StrItalic", k), "0", set.StrItalic[k]);
  }
}

void PropertySetStore::SavePropertySet(int slot, const DrawPropertySet& set) {
  if (!IsSlot(slot)) return;
  const std::string section = SectionOf(slot);
  const auto write = [&](const std::string& name, const std::string& value) {
    settings_.WriteString(section, name, value);
  };
  write(kTitleValue, codec_.ToUtf8(set.Title));
  write("PenWidth", FormatDoubleList(SetPenWidths(set.PenWidth)));
  write("PenZoom", FormatDouble(set.PenZoom));
  write("StrFutosa", FormatDouble(set.StrFutosaAll));
  write("StrZoom", FormatDouble(set.StrZoomAll));
  write("LPT_Black", FormatInt(set.LPT_Black));
  write("WViewWidthFlag", FormatInt(set.WViewWidthFlag));
  write("hozyo7Flag", FormatInt(set.hozyo7Flag));
  write("TenWidth", FormatDouble(set.TenWidth));
  write("OutZoom", FormatDouble(set.OutZoom));
  write("PrintRect", FormatInt(set.PrintRect));
  write("WPenColor", ColourList(set.WPenColor));
  write("PPenColor", ColourList(set.PPenColor));
  write("WPenColorWOnly", ColourList(set.WPenColorWOnly));
  write("WColorBK", FormatInt(static_cast<std::int32_t>(set.WColorBK)));
  for (int k = 0; k < kTextKindCount; ++k) write(Indexed("FontName", k), codec_.ToUtf8(set.FontName[k]));
  for (int k = 0; k < kTextKindCount; ++k) write(Indexed("StrZoom", k), FormatDouble(set.StrZoom[k]));
  for (int k = 0; k < kTextKindCount; ++k) write(Indexed("StrFutosa", k), FormatInt(set.StrFutosa[k]));
  for (int k = 0; k < kTextKindCount; ++k) write(Indexed("StrItalic", k), FormatInt(set.StrItalic[k]));
  settings_.Flush();
}

std::string PropertySetStore::TitleOf(int slot) const {
  if (!IsSlot(slot)) return {};
  return ReadText(SectionOf(slot), kTitleValue, "");
}

int PropertySetStore::FindSlotByTitle(std::string_view title) const {
  // An unused slot has an empty title, so an empty title would "find" one.
  if (title.empty()) return -1;
  for (int slot = 0; slot < kPropertySetSlotCount; ++slot)
    if (TitleOf(slot) == title) return slot;
  return -1;
}

std::vector<SlotTitle> PropertySetStore::Titles() const {
  std::vector<SlotTitle> titles;
  for (int slot = 0; slot < kPropertySetSlotCount; ++slot) {
    std::string title = TitleOf(slot);
    if (!title.empty()) titles.push_back({slot, std::move(title)});
  }
  return titles;
}

RegisterTarget PropertySetStore::TargetForRegistering(std::string_view title) const {
  RegisterTarget target;
  for (int slot = 0; slot < kPropertySetSlotCount; ++slot) {
    const std::string held = TitleOf(slot);
    if (held == title) return {RegisterTarget::Kind::Existing, slot};
    if (held.empty()) target = {RegisterTarget::Kind::Free, slot};
  }
  return target;
}

std::string PropertySetStore::DefaultSelection() const { return ReadText(kDefaultSection, kDefaultSelectionValue, ""); }

void PropertySetStore::SetDefaultSelection(std::string_view title) {
  settings_.WriteString(kDefaultSection, kDefaultSelectionValue, codec_.ToUtf8(title));
  settings_.Flush();
}

}  // namespace tarvo
