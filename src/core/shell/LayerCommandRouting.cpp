#include "core/shell/LayerCommandRouting.h"

#include "core/document/CommandIds.h"

namespace tarvo {

using namespace commands;

bool IsLayerCommand(int commandId) { return commandId >= kLayerGroupFirst && commandId <= kAllLayers; }

bool RunLayerCommand(CJwDoc& document, int commandId) {
  if (!IsLayerCommand(commandId)) return false;
  if (commandId == kAllLayerGroups) {
    document.OnAllLayerGroupsCommand();
  } else if (commandId == kAllLayers) {
    document.OnAllLayersCommand();
  } else if (commandId <= kLayerGroupLast) {
    document.OnLayerGroupCommand(commandId);
  } else {
    document.OnLayerCommand(commandId);
  }
  return true;
}

CommandState LayerCommandState(const CJwDoc* document, int commandId) {
  return document != nullptr ? document->UpdateLayerCommand(commandId) : CommandState{};
}

}  // namespace tarvo
