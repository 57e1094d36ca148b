#pragma once
// The layer-group and layer commands (the two layer bars' buttons) as every
// window that carries the bars routes them: to the document the window shows.
#include "core/document/CJwDoc.h"

namespace tarvo {

bool IsLayerCommand(int commandId);
// Runs a layer command on the document, pressed by the given mouse button;
// false when id is no layer command.
bool RunLayerCommand(CJwDoc& document, int commandId, MouseButton pressed);
// The button's update rule; disabled without a document.
CommandState LayerCommandState(const CJwDoc* document, int commandId);

}  // namespace tarvo
