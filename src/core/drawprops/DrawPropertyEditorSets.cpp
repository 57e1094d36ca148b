// The draw property dialog's actions on the sets in the settings.
#include <algorithm>

#include "core/drawprops/DrawPropertyEditor.h"
#include "core/drawprops/DrawPropsMessages.h"

namespace tarvo {

void DrawPropertyEditor::RefreshBox() {
  const std::vector<std::string> entries = BoxEntries();
  if (std::find(entries.begin(), entries.end(), boxText_) == entries.end()) boxText_.clear();
}

void DrawPropertyEditor::LoadSetIntoDialog(int slot) {
  store_.LoadPropertySet(slot, set_);
  tab_ = 0;
  sizeField_ = set_.StrZoom[0];
  TransferToControls();
}

void DrawPropertyEditor::ChooseSet(const std::string& title) {
  boxText_ = title;
  const int slot = store_.FindSlotByTitle(title);
  if (PropertySetStore::IsSlot(slot)) LoadSetIntoDialog(slot);
}

void DrawPropertyEditor::Register(const TitleAsker& askTitle) {
  std::string asked = boxText_;
  while (const auto title = askTitle(asked)) {
    asked = *title;
    const RegisterTarget target = store_.TargetForRegistering(*title);
    if (target.kind == RegisterTarget::Kind::None) {
      Inform(messages::kNoFreeSlot);
      continue;
    }
    if (target.kind == RegisterTarget::Kind::Existing &&
        !AskYesNo(store_.Codec().ToUtf8(*title) + messages::kOverwriteSuffix))
      continue;
    set_.Title = *title;
    // Values that fail their check are not registered; the message says why.
    if (TransferFromControlsChecked()) store_.SavePropertySet(target.slot, set_);
    return;
  }
}

void DrawPropertyEditor::Delete() {
  if (boxText_.empty()) {
    Inform(messages::kSelectItemFirst);
    return;
  }
  if (!AskYesNo(store_.Codec().ToUtf8(boxText_) + messages::kDeleteSuffix)) return;
  const int slot = store_.FindSlotByTitle(boxText_);
  set_.Title.clear();
  boxText_.clear();
  // A title that left the settings meanwhile has no slot to free.
  if (PropertySetStore::IsSlot(slot)) store_.SavePropertySet(slot, set_);
  TransferToControls();
}

void DrawPropertyEditor::SetAsDefault() {
  if (boxText_.empty()) {
    Inform(messages::kSelectItemFirst);
    return;
  }
  if (!AskYesNo(store_.Codec().ToUtf8(boxText_) + messages::kSetDefaultSuffix)) return;
  store_.SetDefaultSelection(boxText_);
  set_.currentSetName = boxText_;
}

}  // namespace tarvo
