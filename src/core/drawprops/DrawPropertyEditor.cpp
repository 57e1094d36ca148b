#include "core/drawprops/DrawPropertyEditor.h"

#include "core/drawprops/DrawPropsControls.h"
#include "core/drawprops/DrawPropsMessages.h"
#include "core/model/ShiftJis.h"

namespace tarvo {
namespace {

namespace ids = drawprops_controls;

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True when text begins with prefix, single-byte letters compared without
// case; the bytes of double-byte characters are compared as they are.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (IsShiftJisLeadByte(static_cast<std::uint8_t>(prefix[i]))) {
      if (i + 1 >= prefix.size() || text[i] != prefix[i] || text[i + 1] != prefix[i + 1]) return false;
      ++i;
    } else if (FoldAscii(text[i]) != FoldAscii(prefix[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

DrawPropertyEditor::DrawPropertyEditor(PropertySetStore& store, Prompts& prompts, DrawPropertySet set)
    : store_(store), prompts_(prompts), set_(std::move(set)) {
  set_.Title.clear();
  for (const std::string& entry : BoxEntries()) {
    if (StartsWithIgnoringCase(entry, set_.currentSetName)) {
      boxText_ = entry;
      break;
    }
  }
  sizeField_ = set_.StrZoom[0];
  TransferToControls();
}

std::vector<std::string> DrawPropertyEditor::BoxEntries() const {
  std::vector<std::string> entries;
  for (SlotTitle& t : store_.Titles()) entries.push_back(std::move(t.title));
  return entries;
}

void DrawPropertyEditor::SetEditText(int controlId, std::string text) { controls_.edits[controlId] = std::move(text); }

bool DrawPropertyEditor::EditSizeField(std::string text) {
  controls_.edits[ids::kSizeField] = std::move(text);
  if (!TransferFromControlsChecked()) return false;
  set_.StrZoom[tab_] = sizeField_;
  return true;
}

void DrawPropertyEditor::ClickLptBlack(bool on) {
  set_.LPT_Black = on ? 1 : 0;
  controls_.lptBlack = on;
}

void DrawPropertyEditor::ClickHozyo7(bool on) {
  set_.hozyo7Flag = on ? 1 : 0;
  controls_.hozyo7 = on;
}

Colour DrawPropertyEditor::SwatchColourOf(int controlId) const {
  const auto swatch = SwatchOf(controlId);
  return swatch ? SwatchColour(set_, *swatch) : Colour{0};
}

bool DrawPropertyEditor::IsSwatchActiveFor(int controlId) const {
  const auto swatch = SwatchOf(controlId);
  return swatch && IsSwatchActive(set_, *swatch);
}

void DrawPropertyEditor::ChooseSwatchColour(int controlId, Colour colour) {
  const auto swatch = SwatchOf(controlId);
  if (swatch && IsSwatchActive(set_, *swatch)) SetSwatchColour(set_, *swatch, colour);
}

void DrawPropertyEditor::SelectTab(int tab) {
  if (tab < 0 || tab >= kTextKindCount) return;
  tab_ = tab;
  TransferFromControlsChecked();
  sizeField_ = set_.StrZoom[tab_];
  TransferToControls();
}

FontChoice DrawPropertyEditor::FontDialogStart() const {
  return {std::string(CutShiftJis(set_.FontName[tab_], kFontNameLength - 1)), set_.StrFutosa[tab_],
          set_.StrItalic[tab_] != 0};
}

void DrawPropertyEditor::ChooseFont(const FontChoice& font) {
  std::string_view face = font.face;
  if (!face.empty() && face.front() == '@') face.remove_prefix(1);
  set_.FontName[tab_] = std::string(face);
  set_.StrFutosa[tab_] = font.weight;
  set_.StrItalic[tab_] = font.italic ? 1 : 0;
}

void DrawPropertyEditor::AllCopy() {
  if (prompts_.Show(messages::kAllCopyQuestion, PromptButtons::OkCancel, PromptIcon::Question) != PromptAnswer::Ok)
    return;
  for (int k = 0; k < kTextKindCount; ++k) {
    set_.FontName[k] = set_.FontName[tab_];
    set_.StrZoom[k] = set_.StrZoom[tab_];
    set_.StrFutosa[k] = set_.StrFutosa[tab_];
    set_.StrItalic[k] = set_.StrItalic[tab_];
  }
}

bool DrawPropertyEditor::Accept() {
  set_.currentSetName = boxText_;
  return TransferFromControlsChecked();
}

void DrawPropertyEditor::Reject() { set_.currentSetName = boxText_; }

bool DrawPropertyEditor::TransferFromControlsChecked() {
  const auto failure = TransferFromControls(controls_, set_, sizeField_);
  failedControl_ = failure ? failure->controlId : 0;
  if (failure) Inform(failure->message);
  return !failure;
}

void DrawPropertyEditor::TransferToControls() { tarvo::TransferToControls(set_, sizeField_, controls_); }

bool DrawPropertyEditor::AskYesNo(const std::string& text) {
  return prompts_.Show(text, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes;
}

void DrawPropertyEditor::Inform(const std::string& text) {
  prompts_.Show(text, PromptButtons::Ok, PromptIcon::Warning);
}

}  // namespace tarvo
