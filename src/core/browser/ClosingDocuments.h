#pragma once
// Before the application closes every open document (to open a container in
// their place), unsaved changes are asked about: a container whose layer
// states changed may be saved, discarded, or the whole step cancelled.
// Documents without changes close without a question.
#include <vector>

#include "core/document/CJwDoc.h"
#include "core/platform/Prompts.h"

namespace tarvo {

// False when the user cancelled or a save failed: then nothing may close.
bool SaveChangesBeforeClosingAll(const std::vector<CJwDoc*>& documents, Prompts& prompts);

}  // namespace tarvo
