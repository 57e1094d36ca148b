#pragma once
// What the draw property dialog decides, without a window: the set being
// edited, the controls' values, the selected text kind, the size field, the
// text of the set box, and every button's action. The dialog shows this
// state and forwards the user's input; registry actions write at once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/drawprops/ColourSwatches.h"
#include "core/drawprops/DrawPropertyControls.h"
#include "core/drawprops/DrawPropertySet.h"
#include "core/drawprops/PropertySetStore.h"
#include "core/platform/Prompts.h"

namespace tarvo {

// The font the font dialog starts from and what it returns; the face is
// Shift-JIS.
struct FontChoice {
  std::string face;
  std::int32_t weight = 400;
  bool italic = false;
};

// Shows the registration dialog starting with the given title (Shift-JIS);
// the title entered, or nothing on Cancel.
using TitleAsker = std::function<std::optional<std::string>(const std::string& title)>;

class DrawPropertyEditor {
 public:
  // set: the document's values (ReadPropertySet), with its currentSetName.
  DrawPropertyEditor(PropertySetStore& store, Prompts& prompts, DrawPropertySet set);

  const DrawPropertySet& Set() const { return set_; }
  const DrawPropertyControls& Controls() const { return controls_; }
  int Tab() const { return tab_; }
  // Box 1066: its text (Shift-JIS, empty when nothing is selected) and its
  // entries, read from the settings each time.
  const std::string& BoxText() const { return boxText_; }
  std::vector<std::string> BoxEntries() const;
  // Field 1112.
  const std::string& FontNameField() const { return set_.FontName[tab_]; }
  // The control id of the field the latest failed check was about, or 0.
  int FailedControl() const { return failedControl_; }

  // --- edits and check boxes ---
  // A number field other than the size field: kept until the next transfer.
  void SetEditText(int controlId, std::string text);
  // The size field: every edit transfers and checks all fields, then the
  // size goes to the selected kind. False after a failed check.
  bool EditSizeField(std::string text);
  void SetPrintRectIndex(int index) { controls_.printRectIndex = index; }
  void SetViewWidth(bool on) { controls_.viewWidth = on; }
  // Check boxes 1004 and 1065 act on the set at once.
  void ClickLptBlack(bool on);
  void ClickHozyo7(bool on);

  // --- colours ---
  Colour SwatchColourOf(int controlId) const;
  bool IsSwatchActiveFor(int controlId) const;
  // The colour chosen for a swatch; ignored while the swatch is inert.
  void ChooseSwatchColour(int controlId, Colour colour);
  void CopyScreenToPrint() { CopyScreenToPrintColours(set_); }
  void CopyPrintToScreen() { CopyPrintToScreenColours(set_); }

  // --- text kinds ---
  void SelectTab(int tab);
  // What the font dialog starts from for the selected kind.
  FontChoice FontDialogStart() const;
  // The font dialog's OK: a leading "@" of the face is dropped.
  void ChooseFont(const FontChoice& font);
  // Asks, then copies the selected kind's font settings to all kinds.
  void AllCopy();

  // --- the sets in the settings ---
  // The box refilled from the settings; a text no longer listed is cleared.
  void RefreshBox();
  // Choosing an entry of the box loads its set into the dialog.
  void ChooseSet(const std::string& title);
  void Register(const TitleAsker& askTitle);
  void Delete();
  void SetAsDefault();

  // --- closing ---
  // OK: the controls taken into the set with checks; false keeps the dialog
  // open (the message was shown). Either way currentSetName := box text.
  bool Accept();
  void Reject();

 private:
  bool TransferFromControlsChecked();
  void TransferToControls();
  void LoadSetIntoDialog(int slot);
  bool AskYesNo(const std::string& text);
  void Inform(const std::string& text);

  PropertySetStore& store_;
  Prompts& prompts_;
  DrawPropertySet set_;
  DrawPropertyControls controls_;
  int tab_ = 0;
  double sizeField_ = 0;
  std::string boxText_;
  int failedControl_ = 0;
};

}  // namespace tarvo
