#include "core/pages/PagesExtension.h"

#include "core/pages/DocumentPages.h"
#include "core/pages/PageTextCommands.h"

namespace tarvo {

void PagesExtension::RunTextCommands(CJwDoc& document) {
  tarvo::RunTextCommands(document, pages_, propertySets_, prompts_);
}

void PagesExtension::StoreIntoCurrentPage(CJwDoc& document) { tarvo::StoreIntoCurrentPage(document); }

}  // namespace tarvo
