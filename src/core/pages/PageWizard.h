#pragma once
// The page wizard: one page per layer group, or one page per layer, made
// from the document's layer states and names. It does not look at the
// entities, and it applies no page.
#include <vector>

#include "core/document/CJwDoc.h"
#include "core/model/Page.h"
#include "core/platform/PageDialogs.h"
#include "core/platform/Prompts.h"

namespace tarvo {

// The pages the wizard appends after the base page: 16 or 256.
std::vector<Page> WizardPages(const CJwDoc& doc, const PageWizardChoice& choice);

// Command kPageWizard: asks before rebuilding existing pages, then asks for the
// mode and appends the base page and the wizard's pages.
void RunPageWizard(CJwDoc& doc, Prompts& prompts, PageDialogs& dialogs);

// Without questions (batch work): the base page's states come back, the
// list is emptied and made again by the wizard. Nothing without a drawing.
void RebuildPagesWithWizard(CJwDoc& doc, const PageWizardChoice& choice);

}  // namespace tarvo
