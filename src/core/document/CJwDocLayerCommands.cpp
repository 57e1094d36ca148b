// The layer group and layer commands of a drawing document, their update
// rules, the two bars' button states and the status panes.
#include "core/document/CJwDoc.h"
#include "core/model/CommandIds.h"

namespace tarvo {

void CJwDoc::FinishLayerCommand() { RefreshViews(kChangeLayerStates); }

void CJwDoc::OnLayerGroupCommand(int commandId, MouseButton pressed) {
  if (!isLoaded_ || commandId < commands::kLayerGroupFirst || commandId > commands::kLayerGroupLast) return;
  const int g = commandId - commands::kLayerGroupFirst;
  const int writeGroup = display_.writeGroup;
  if (pressed == MouseButton::Right && g != writeGroup) {
    env_.layerBars->SetLayerGroupButtonState(writeGroup, LayerButtonState::Editable);
    layers_.groupEditable[g] = 1;
    layers_.groupVisible[g] = 1;
    display_.writeGroup = g;
    env_.layerBars->SetLayerGroupButtonState(g, LayerButtonState::Write);
    RefreshLayerBar();
  } else {
    if (g == writeGroup) return;
    env_.layerBars->SetLayerGroupButtonState(g, CycleFlags(layers_.groupVisible[g], layers_.groupEditable[g]));
    ForEachExtension([this](DocumentExtensions& e) { e.StoreIntoCurrentPage(*this); });
  }
  FinishLayerCommand();
}

void CJwDoc::OnLayerCommand(int commandId, MouseButton pressed) {
  if (!isLoaded_ || commandId < commands::kLayerFirst || commandId > commands::kLayerLast) return;
  const int l = commandId - commands::kLayerFirst;
  const int a = display_.writeGroup * 16 + l;
  std::uint8_t& writeLayer = layers_.groupWriteLayer[display_.writeGroup];
  if (pressed == MouseButton::Right && a != writeLayer) {
    env_.layerBars->SetLayerButtonState(writeLayer % 16, LayerButtonState::Editable);
    writeLayer = static_cast<std::uint8_t>(a);
    layers_.layerEditable[a] = 1;
    layers_.layerVisible[a] = 1;
    env_.layerBars->SetLayerButtonState(l, LayerButtonState::Write);
  } else {
    if (a == writeLayer) return;
    env_.layerBars->SetLayerButtonState(l, CycleFlags(layers_.layerVisible[a], layers_.layerEditable[a]));
    ForEachExtension([this](DocumentExtensions& e) { e.StoreIntoCurrentPage(*this); });
  }
  FinishLayerCommand();
}

void CJwDoc::OnAllLayerGroupsCommand() {
  if (!isLoaded_) return;
  const int writeGroup = display_.writeGroup;
  const int reference = writeGroup == 0 ? 1 : 0;
  const LayerButtonState s = NextStateForAll(layers_.groupVisible[reference], layers_.groupEditable[reference]);
  for (int g = 0; g < 16; ++g) {
    if (g == writeGroup) continue;
    SetFlagsForState(s, layers_.groupVisible[g], layers_.groupEditable[g]);
    env_.layerBars->SetLayerGroupButtonState(g, s);
  }
  ForEachExtension([this](DocumentExtensions& e) { e.StoreIntoCurrentPage(*this); });
  FinishLayerCommand();
}

void CJwDoc::OnAllLayersCommand() {
  if (!isLoaded_) return;
  const int base = display_.writeGroup * 16;
  const int writeLayer = layers_.groupWriteLayer[display_.writeGroup];
  const int reference = writeLayer == base ? base + 1 : base;
  const LayerButtonState s = NextStateForAll(layers_.layerVisible[reference], layers_.layerEditable[reference]);
  for (int l = 0; l < 16; ++l) {
    const int a = base + l;
    if (a == writeLayer) continue;
    SetFlagsForState(s, layers_.layerVisible[a], layers_.layerEditable[a]);
    env_.layerBars->SetLayerButtonState(l, s);
  }
  ForEachExtension([this](DocumentExtensions& e) { e.StoreIntoCurrentPage(*this); });
  FinishLayerCommand();
}

CommandState CJwDoc::UpdateLayerCommand(int commandId) const {
  CommandState state{isLoaded_, false};
  if (!isLoaded_) return state;
  if (commandId >= commands::kLayerGroupFirst && commandId <= commands::kLayerGroupLast) {
    state.checked = commandId - commands::kLayerGroupFirst == display_.writeGroup;
  } else if (commandId >= commands::kLayerFirst && commandId <= commands::kLayerLast) {
    state.checked =
        display_.writeGroup * 16 + (commandId - commands::kLayerFirst) == layers_.groupWriteLayer[display_.writeGroup];
  }
  return state;
}

void CJwDoc::RefreshGroupBar() {
  if (!isLoaded_) return;
  for (int g = 0; g < 16; ++g) {
    const LayerButtonState s = g == display_.writeGroup
                                   ? LayerButtonState::Write
                                   : ButtonStateOf(layers_.groupVisible[g], layers_.groupEditable[g]);
    env_.layerBars->SetLayerGroupButtonState(g, s);
  }
}

void CJwDoc::RefreshLayerBar() {
  if (!isLoaded_) return;
  const int base = display_.writeGroup * 16;
  const int writeLayer = layers_.groupWriteLayer[display_.writeGroup];
  for (int l = 0; l < 16; ++l) {
    const int a = base + l;
    const LayerButtonState s =
        a == writeLayer ? LayerButtonState::Write : ButtonStateOf(layers_.layerVisible[a], layers_.layerEditable[a]);
    env_.layerBars->SetLayerButtonState(l, s);
  }
}

PaneUpdate CJwDoc::UpdateScalePane() const {
  return ScalePaneText(isLoaded_, paperCode_, fileKind_ == jwc::kKindSymbol, groupScale_[display_.writeGroup]);
}

PaneUpdate CJwDoc::UpdateOutputZoomPane() const { return OutputZoomPaneText(isLoaded_, paperCode_, display_.OutZoom); }

}  // namespace tarvo
