#pragma once
// Applying property sets to a drawing document: the copies between a set and
// the document's display state, the start-up default, the set menu and the
// lookup by title that Automation and the command line use.
#include <string_view>

#include "core/document/CJwDoc.h"
#include "core/drawprops/DrawPropertySet.h"
#include "core/drawprops/PropertySetStore.h"
#include "core/platform/Prompts.h"

namespace tarvo {

// The output magnifications (percent) a set may bring into a document. A
// stored set can hold any number, but a zero, negative, huge or non-numeric
// magnification would leave printing without a scale; applying such a set
// keeps the document's magnification.
inline constexpr double kOutZoomLowest = 1.0;
inline constexpr double kOutZoomHighest = 2000.0;
bool IsApplicableOutZoom(double percent);

// Copies set into the document's display state (OutZoom divided by 100,
// faces cut to 31 bytes) and its currentSetName into the document.
void ApplyPropertySet(CJwDoc& doc, const DrawPropertySet& set);
// The reverse copy (OutZoom times 100); set.Title is left as it is.
void ReadPropertySet(const CJwDoc& doc, DrawPropertySet& set);
// The same from display properties alone, without the set's name.
void ReadDisplayProperties(const DisplayState& display, DrawPropertySet& set);

// The title (UTF-8) of the standard set: the display properties a drawing
// has before any set is applied. It is there on a fresh installation,
// without being stored, as long as no stored set has the same title.
inline constexpr char kStandardSetTitle[] = "標準";

// At document creation, called by the application's DocumentExtensions from
// ApplyDefaultPropertySet (the document does not call that hook while Shift
// is held): applies the set named by "DefaultSelection", without a redraw.
void SelectDefaultPropertySet(CJwDoc& doc, const PropertySetStore& store);

// The slot of a set menu command, or -1 for another command.
int SlotOfCommand(int commandId);
// Loads the slot into a fresh set, applies it and redraws. False for a
// number outside 0..39.
bool ApplySlot(CJwDoc& doc, const PropertySetStore& store, int slot);
// Applies the lowest slot titled title (Shift-JIS), or the standard set
// when no slot holds its title, and redraws; otherwise shows the not-found
// message and returns false.
bool ApplyByTitle(CJwDoc& doc, const PropertySetStore& store, Prompts& prompts, std::string_view title);

}  // namespace tarvo
