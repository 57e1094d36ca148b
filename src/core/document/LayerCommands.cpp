#include "core/document/LayerCommands.h"

#include "core/document/CJwDoc.h"
#include "core/model/CommandIds.h"
#include "core/model/LayerCounts.h"

namespace tarvo {

void LayerCommands::StoreIntoCurrentPage() {
  for (DocumentExtensions* extension : extensions_) extension->StoreIntoCurrentPage(document_);
}

void LayerCommands::Finish() { document_.RefreshViews(kChangeLayerStates); }

void LayerCommands::OnLayerGroupCommand(int commandId, MouseButton pressed) {
  if (!document_.IsLoaded() || commandId < commands::kLayerGroupFirst || commandId > commands::kLayerGroupLast) return;
  const LayerStateArrays& layers = document_.Drawing().LayerStates();
  const int writeGroup = document_.Display().writeGroup;
  const int g = commandId - commands::kLayerGroupFirst;
  if (pressed == MouseButton::Right && g != writeGroup) {
    bars_.SetLayerGroupButtonState(writeGroup, LayerButtonState::Editable);
    layers.groupEditable[g] = 1;
    layers.groupVisible[g] = 1;
    document_.Display().writeGroup = g;
    bars_.SetLayerGroupButtonState(g, LayerButtonState::Write);
    RefreshLayerBar();
  } else {
    if (g == writeGroup) return;
    bars_.SetLayerGroupButtonState(g, CycleFlags(layers.groupVisible[g], layers.groupEditable[g]));
    StoreIntoCurrentPage();
  }
  Finish();
}

void LayerCommands::OnLayerCommand(int commandId, MouseButton pressed) {
  if (!document_.IsLoaded() || commandId < commands::kLayerFirst || commandId > commands::kLayerLast) return;
  const LayerStateArrays& layers = document_.Drawing().LayerStates();
  const std::int32_t writeGroup = document_.Display().writeGroup;
  const int l = commandId - commands::kLayerFirst;
  const int a = writeGroup * kLayersPerGroup + l;
  std::uint8_t& writeLayer = layers.groupWriteLayer[writeGroup];
  if (pressed == MouseButton::Right && a != writeLayer) {
    bars_.SetLayerButtonState(writeLayer % kLayersPerGroup, LayerButtonState::Editable);
    writeLayer = static_cast<std::uint8_t>(a);
    layers.layerEditable[a] = 1;
    layers.layerVisible[a] = 1;
    bars_.SetLayerButtonState(l, LayerButtonState::Write);
  } else {
    if (a == writeLayer) return;
    bars_.SetLayerButtonState(l, CycleFlags(layers.layerVisible[a], layers.layerEditable[a]));
    StoreIntoCurrentPage();
  }
  Finish();
}

void LayerCommands::OnAllLayerGroupsCommand() {
  if (!document_.IsLoaded()) return;
  const LayerStateArrays& layers = document_.Drawing().LayerStates();
  const int writeGroup = document_.Display().writeGroup;
  const int reference = writeGroup == 0 ? 1 : 0;
  const LayerButtonState s = NextStateForAll(layers.groupVisible[reference], layers.groupEditable[reference]);
  for (int g = 0; g < kGroupCount; ++g) {
    if (g == writeGroup) continue;
    SetFlagsForState(s, layers.groupVisible[g], layers.groupEditable[g]);
    bars_.SetLayerGroupButtonState(g, s);
  }
  StoreIntoCurrentPage();
  Finish();
}

void LayerCommands::OnAllLayersCommand() {
  if (!document_.IsLoaded()) return;
  const LayerStateArrays& layers = document_.Drawing().LayerStates();
  const int writeGroup = document_.Display().writeGroup;
  const int base = writeGroup * kLayersPerGroup;
  const int writeLayer = layers.groupWriteLayer[writeGroup];
  const int reference = writeLayer == base ? base + 1 : base;
  const LayerButtonState s = NextStateForAll(layers.layerVisible[reference], layers.layerEditable[reference]);
  for (int l = 0; l < kLayersPerGroup; ++l) {
    const int a = base + l;
    if (a == writeLayer) continue;
    SetFlagsForState(s, layers.layerVisible[a], layers.layerEditable[a]);
    bars_.SetLayerButtonState(l, s);
  }
  StoreIntoCurrentPage();
  Finish();
}

CommandState LayerCommands::UpdateLayerCommand(int commandId) const {
  const bool loaded = document_.IsLoaded();
  CommandState state{loaded, false};
  if (!loaded) return state;
  const LayerStateArrays& layers = document_.Drawing().LayerStates();
  const int writeGroup = document_.Display().writeGroup;
  if (commandId >= commands::kLayerGroupFirst && commandId <= commands::kLayerGroupLast) {
    state.checked = commandId - commands::kLayerGroupFirst == writeGroup;
  } else if (commandId >= commands::kLayerFirst && commandId <= commands::kLayerLast) {
    state.checked =
        writeGroup * kLayersPerGroup + (commandId - commands::kLayerFirst) == layers.groupWriteLayer[writeGroup];
  }
  return state;
}

void LayerCommands::RefreshGroupBar() {
  if (!document_.IsLoaded()) return;
  const LayerStateArrays& layers = document_.Drawing().LayerStates();
  const int writeGroup = document_.Display().writeGroup;
  for (int g = 0; g < kGroupCount; ++g) {
    const LayerButtonState s =
        g == writeGroup ? LayerButtonState::Write : ButtonStateOf(layers.groupVisible[g], layers.groupEditable[g]);
    bars_.SetLayerGroupButtonState(g, s);
  }
}

void LayerCommands::RefreshLayerBar() {
  if (!document_.IsLoaded()) return;
  const LayerStateArrays& layers = document_.Drawing().LayerStates();
  const int writeGroup = document_.Display().writeGroup;
  const int base = writeGroup * kLayersPerGroup;
  const int writeLayer = layers.groupWriteLayer[writeGroup];
  for (int l = 0; l < kLayersPerGroup; ++l) {
    const int a = base + l;
    const LayerButtonState s =
        a == writeLayer ? LayerButtonState::Write : ButtonStateOf(layers.layerVisible[a], layers.layerEditable[a]);
    bars_.SetLayerButtonState(l, s);
  }
}

}  // namespace tarvo
