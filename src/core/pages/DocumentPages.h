#pragma once
// Pages and a document's layer states: taking a snapshot, making the base
// page, putting a page into effect and following the user's layer edits.
#include "core/document/CJwDoc.h"
#include "core/model/Page.h"

namespace tarvo {

// The state byte of a pair of flags.
std::uint8_t StateByteOf(std::uint8_t visible, std::uint8_t editable);

// A page (with no name) of the layer states in effect.
Page CapturePage(const CJwDoc& doc);

// When the list is empty and a drawing is loaded (or force), appends the
// snapshot named " (基本ページ)" and returns true; otherwise changes nothing.
bool EnsureBasePage(CJwDoc& doc, bool force);

// Makes page index the current one and puts its states into effect; with
// refresh, the layer bars and the views follow. False, nothing changed, for
// an index outside the list.
bool ApplyPage(CJwDoc& doc, int index, bool refresh);

// Copies the layer states in effect into the current page (its name stays);
// nothing while the list is empty. The layer commands call it after a change.
void StoreIntoCurrentPage(CJwDoc& doc);

}  // namespace tarvo
