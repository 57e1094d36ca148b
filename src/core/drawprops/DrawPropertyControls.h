#pragma once
// The values of the draw property dialog's controls as the dialog holds them,
// and the two transfers between them and a property set: to the controls,
// and from the controls with the range check of every number field.
#include <map>
#include <optional>
#include <string>

#include "core/drawprops/DrawPropertySet.h"

namespace tarvo {

struct DrawPropertyControls {
  // Number fields by control id: the pen widths, the multipliers, the size
  // field, output magnification and point diameter (UTF-8 text).
  std::map<int, std::string> edits;
  int printRectIndex = -1;  // 1001; -1 when nothing is selected
  bool lptBlack = false;    // 1004
  bool hozyo7 = false;      // 1065
  bool viewWidth = false;   // 1063
};

// The text a number field shows for value (up to 15 significant digits).
std::string NumberText(double value);

// sizeField is the size field's own value (it reaches StrZoom[tab] only when
// that field is edited).
void TransferToControls(const DrawPropertySet& set, double sizeField, DrawPropertyControls& controls);

struct TransferFailure {
  int controlId = 0;
  std::string message;  // UTF-8
};
// Takes the controls into set and sizeField, field by field; at the first
// field that is not a number or out of its range it stops (the fields before
// it are taken) and returns what to tell the user.
std::optional<TransferFailure> TransferFromControls(const DrawPropertyControls& controls, DrawPropertySet& set,
                                                    double& sizeField);

}  // namespace tarvo
