#include "core/drawprops/PropertySetApply.h"

#include <algorithm>
#include <cmath>

#include "core/drawprops/DrawPropsMessages.h"
#include "core/model/CommandIds.h"
#include "core/model/ShiftJis.h"

namespace tarvo {
namespace {

void LoadFreshAndApply(CJwDoc& doc, const PropertySetStore& store, int slot) {
  DrawPropertySet set;
  store.LoadPropertySet(slot, set);
  ApplyPropertySet(doc, set);
}

}  // namespace

bool IsApplicableOutZoom(double percent) {
  return std::isfinite(percent) && percent >= kOutZoomLowest && percent <= kOutZoomHighest;
}

void ApplyPropertySet(CJwDoc& doc, const DrawPropertySet& set) {
  DisplayState& c = doc.Display();
  for (int pen = kFirstSetPen; pen <= kLastSetPen; ++pen) c.PenWidth[pen] = set.PenWidth[pen];
  c.PenZoom = set.PenZoom;
  c.StrFutosaAll = set.StrFutosaAll;
  c.StrZoomAll = set.StrZoomAll;
  c.LPT_Black = set.LPT_Black;
  c.WViewWidthFlag = set.WViewWidthFlag;
  c.hozyo7Flag = set.hozyo7Flag;
  c.TenWidth = set.TenWidth;
  if (IsApplicableOutZoom(set.OutZoom)) c.OutZoom = set.OutZoom * 0.01;
  c.PrintRect = set.PrintRect;
  c.WPenColor = set.WPenColor;
  c.PPenColor = set.PPenColor;
  c.WPenColorWOnly = set.WPenColorWOnly;
  c.WColorBK = set.WColorBK;
  for (int k = 0; k < kTextKindCount; ++k) {
    const std::string_view face = CutShiftJis(set.FontName[k], kFontNameLength - 1);
    c.FontName[k].fill(0);
    std::copy(face.begin(), face.end(), c.FontName[k].begin());
  }
  c.StrZoom = set.StrZoom;
  c.StrFutosa = set.StrFutosa;
  c.StrItalic = set.StrItalic;
  doc.SetDefaultPropertySetName(set.currentSetName);
}

void ReadPropertySet(const CJwDoc& doc, DrawPropertySet& set) {
  ReadDisplayProperties(doc.Display(), set);
  set.currentSetName = doc.DefaultPropertySetName();
}

void ReadDisplayProperties(const DisplayState& c, DrawPropertySet& set) {
  for (int pen = kFirstSetPen; pen <= kLastSetPen; ++pen) set.PenWidth[pen] = c.PenWidth[pen];
  set.PenZoom = c.PenZoom;
  set.StrFutosaAll = c.StrFutosaAll;
  set.StrZoomAll = c.StrZoomAll;
  set.LPT_Black = c.LPT_Black;
  set.WViewWidthFlag = c.WViewWidthFlag;
  set.hozyo7Flag = c.hozyo7Flag;
  set.TenWidth = c.TenWidth;
  set.OutZoom = c.OutZoom * 100.0;
  set.PrintRect = c.PrintRect;
  set.WPenColor = c.WPenColor;
  set.PPenColor = c.PPenColor;
  set.WPenColorWOnly = c.WPenColorWOnly;
  set.WColorBK = c.WColorBK;
  for (int k = 0; k < kTextKindCount; ++k)
    set.FontName[k] =
        std::string(FieldText(reinterpret_cast<const std::uint8_t*>(c.FontName[k].data()), kFontNameLength));
  set.StrZoom = c.StrZoom;
  set.StrFutosa = c.StrFutosa;
  set.StrItalic = c.StrItalic;
}

void SelectDefaultPropertySet(CJwDoc& doc, const PropertySetStore& store) {
  doc.SetDefaultPropertySetName(store.DefaultSelection());
  if (doc.DefaultPropertySetName().empty()) return;
  const int slot = store.FindSlotByTitle(doc.DefaultPropertySetName());
  if (PropertySetStore::IsSlot(slot)) LoadFreshAndApply(doc, store, slot);
}

int SlotOfCommand(int commandId) {
  if (commandId < commands::kDrawPropertySetFirst || commandId > commands::kDrawPropertySetLast) return -1;
  return commandId - commands::kDrawPropertySetFirst;
}

bool ApplySlot(CJwDoc& doc, const PropertySetStore& store, int slot) {
  if (!PropertySetStore::IsSlot(slot)) return false;
  LoadFreshAndApply(doc, store, slot);
  doc.RefreshViews(kChangePrintSettings);
  return true;
}

bool ApplyByTitle(CJwDoc& doc, const PropertySetStore& store, Prompts& prompts, std::string_view title) {
  const int slot = store.FindSlotByTitle(title);
  if (slot >= 0) return ApplySlot(doc, store, slot);
  // The standard set is there from the start, until a stored set takes its title.
  if (!title.empty() && title == store.Codec().FromUtf8(kStandardSetTitle)) {
    DrawPropertySet standard;
    ReadDisplayProperties(DisplayState{}, standard);
    standard.currentSetName = std::string(title);
    ApplyPropertySet(doc, standard);
    doc.RefreshViews(kChangePrintSettings);
    return true;
  }
  prompts.Show(messages::kSetNotFoundPrefix + store.Codec().ToUtf8(title) + messages::kSetNotFoundSuffix,
               PromptButtons::Ok, PromptIcon::Warning);
  return false;
}

}  // namespace tarvo
