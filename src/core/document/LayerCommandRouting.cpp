#include "core/document/LayerCommandRouting.h"

#include "core/model/CommandIds.h"

namespace tarvo {

using namespace commands;

bool IsLayerCommand(int commandId) { return commandId >= kLayerGroupFirst && commandId <= kAllLayers; }

bool RunLayerCommand(CJwDoc& document, int commandId, MouseButton pressed) {
  if (!IsLayerCommand(commandId)) return false;
  if (commandId == kAllLayerGroups) {
    document.Layers().OnAllLayerGroupsCommand();
  } else if (commandId == kAllLayers) {
    document.Layers().OnAllLayersCommand();
  } else if (commandId <= kLayerGroupLast) {
    document.Layers().OnLayerGroupCommand(commandId, pressed);
  } else {
    document.Layers().OnLayerCommand(commandId, pressed);
  }
  return true;
}

CommandState LayerCommandState(const CJwDoc* document, int commandId) {
  return document != nullptr ? document->Layers().UpdateLayerCommand(commandId) : CommandState{};
}

}  // namespace tarvo
