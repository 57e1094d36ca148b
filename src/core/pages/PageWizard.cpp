#include "core/pages/PageWizard.h"

#include <cstdio>

#include "core/document/JwcFormat.h"
#include "core/model/LayerCounts.h"
#include "core/pages/DocumentPages.h"
#include "core/pages/PageTexts.h"

namespace tarvo {
namespace {

std::string WizardName(const char* format, int number, std::string_view name, std::size_t nameBytes) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, format, number);
  return prefix + std::string(name.substr(0, nameBytes));
}

Page GroupPage(const CJwDoc& doc, const Page& current, int group, bool displayOnlyOnAllPages) {
  const LayerStateArrays& layers = doc.Drawing().LayerStates();
  Page page = current;
  page.name = WizardName("P-%01X)  ", group, doc.Drawing().GroupName(group), jwc::kGroupNameSize);
  page.writeGroup = static_cast<std::uint8_t>(group);
  for (int g = 0; g < kGroupCount; ++g) {
    const bool displayOnly = layers.groupVisible[g] != 0 && layers.groupEditable[g] == 0;
    page.groupStates[g] = g == group ? kStateShownEditable : (displayOnlyOnAllPages && displayOnly ? kStateVisible : 0);
  }
  return page;
}

Page LayerPage(const CJwDoc& doc, const Page& current, int layer) {
  const int group = layer / kLayersPerGroup;
  Page page;
  page.name = WizardName("P-%02X)  ", layer, doc.Drawing().LayerName(layer), jwc::kLayerNameSize);
  page.writeGroup = static_cast<std::uint8_t>(group);
  page.groupWriteLayer = current.groupWriteLayer;
  page.groupWriteLayer[group] = static_cast<std::uint8_t>(layer);
  page.groupStates[group] = kStateShownEditable;
  page.layerStates[layer] = kStateShownEditable;
  return page;
}

void AppendWizardPages(CJwDoc& doc, const PageWizardChoice& choice) {
  EnsureBasePage(doc, false);
  for (Page& page : WizardPages(doc, choice)) doc.Pages().Append(std::move(page));
  doc.PagesChanged();
}

// The base page's states come back and the list is emptied.
void ReturnToBasePage(CJwDoc& doc) {
  ApplyPage(doc, 0, true);
  doc.Pages().Clear();
  doc.PagesChanged();
}

}  // namespace

std::vector<Page> WizardPages(const CJwDoc& doc, const PageWizardChoice& choice) {
  const Page current = CapturePage(doc);
  std::vector<Page> pages;
  if (choice.mode == PageWizardMode::Groups) {
    for (int g = 0; g < kGroupCount; ++g) pages.push_back(GroupPage(doc, current, g, choice.displayOnlyOnAllPages));
  } else {
    for (int l = 0; l < kLayerCount; ++l) pages.push_back(LayerPage(doc, current, l));
  }
  return pages;
}

void RunPageWizard(CJwDoc& doc, Prompts& prompts, PageDialogs& dialogs) {
  if (!doc.IsLoaded()) return;
  if (!doc.Pages().Empty()) {
    if (prompts.Show(pagetexts::kRebuildText, PromptButtons::YesNo, PromptIcon::Question, pagetexts::kRebuildCaption) !=
        PromptAnswer::Yes) {
      return;
    }
    ReturnToBasePage(doc);
  }
  const std::optional<PageWizardChoice> choice = dialogs.AskPageWizard();
  if (!choice) return;
  AppendWizardPages(doc, *choice);
}

void RebuildPagesWithWizard(CJwDoc& doc, const PageWizardChoice& choice) {
  if (!doc.IsLoaded()) return;
  if (!doc.Pages().Empty()) ReturnToBasePage(doc);
  AppendWizardPages(doc, choice);
}

}  // namespace tarvo
