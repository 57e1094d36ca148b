#include "core/pages/DocumentPages.h"

#include "core/document/DerivedValues.h"
#include "core/model/LayerCounts.h"
#include "core/pages/PageTexts.h"

namespace tarvo {

std::uint8_t StateByteOf(std::uint8_t visible, std::uint8_t editable) {
  return static_cast<std::uint8_t>((editable != 0 ? kStateEditable : 0) | (visible != 0 ? kStateVisible : 0));
}

Page CapturePage(const CJwDoc& doc) {
  const LayerStateArrays& layers = doc.Drawing().LayerStates();
  Page page;
  for (int g = 0; g < kGroupCount; ++g) {
    page.groupStates[g] = StateByteOf(layers.groupVisible[g], layers.groupEditable[g]);
    page.groupWriteLayer[g] = layers.groupWriteLayer[g];
  }
  for (int a = 0; a < kLayerCount; ++a)
    page.layerStates[a] = StateByteOf(layers.layerVisible[a], layers.layerEditable[a]);
  page.writeGroup = static_cast<std::uint8_t>(doc.Display().writeGroup);
  return page;
}

bool EnsureBasePage(CJwDoc& doc, bool force) {
  if (!doc.Pages().Empty() || !(doc.IsLoaded() || force)) return false;
  Page base = CapturePage(doc);
  base.name = pagetexts::kBasePageName;
  doc.Pages().Append(std::move(base));
  return true;
}

bool ApplyPage(CJwDoc& doc, int index, bool refresh) {
  PageList& pages = doc.Pages();
  if (!pages.SetCurrent(index)) return false;
  const Page& page = *pages.Current();
  const LayerStateArrays& layers = doc.Drawing().LayerStates();
  // A page read from a file may name any byte as its write group; the
  // document's arrays have sixteen.
  doc.Display().writeGroup = SanitizeWriteGroup(page.writeGroup);
  for (int g = 0; g < kGroupCount; ++g) {
    layers.groupWriteLayer[g] = page.groupWriteLayer[g];
    layers.groupVisible[g] = page.groupStates[g] & kStateVisible;
    layers.groupEditable[g] = (page.groupStates[g] & kStateEditable) != 0 ? 1 : 0;
  }
  for (int a = 0; a < kLayerCount; ++a) {
    layers.layerVisible[a] = page.layerStates[a] & kStateVisible;
    layers.layerEditable[a] = (page.layerStates[a] & kStateEditable) != 0 ? 1 : 0;
  }
  if (refresh) {
    doc.Layers().RefreshGroupBar();
    doc.Layers().RefreshLayerBar();
    doc.RefreshViews(kChangeLayerStates);
  }
  return true;
}

void StoreIntoCurrentPage(CJwDoc& doc) {
  Page* current = doc.Pages().Current();
  if (current == nullptr) return;
  std::string name = std::move(current->name);
  *current = CapturePage(doc);
  current->name = std::move(name);
}

}  // namespace tarvo
