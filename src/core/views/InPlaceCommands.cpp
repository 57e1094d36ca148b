#include "core/views/InPlaceCommands.h"

#include "core/document/LayerCommandRouting.h"
#include "core/model/CommandIds.h"

namespace tarvo {

using namespace commands;

CommandState InPlaceCommandState(const CJwDoc& document, int commandId) {
  if (IsLayerCommand(commandId)) return LayerCommandState(&document, commandId);
  switch (commandId) {
    case kEditCopy:
      return {document.IsLoaded(), false};
    case kAppAbout:
      return {true, false};
    default:
      return {};
  }
}

}  // namespace tarvo
