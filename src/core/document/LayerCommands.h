#pragma once
// The layer group and layer commands of a drawing document (the buttons of
// the two layer bars), their update rules and the buttons' states. They change
// the document's layer state arrays in place, store the new states into its
// current page and redraw its views.
#include <vector>

#include "core/document/DocumentExtensions.h"
#include "core/model/CommandState.h"
#include "core/model/LayerButtons.h"
#include "core/platform/FrameServices.h"

namespace tarvo {

class CJwDoc;

class LayerCommands {
 public:
  // All three must outlive the commands; the extensions receive the states
  // each command leaves.
  LayerCommands(CJwDoc& document, LayerBarDisplay& bars, const std::vector<DocumentExtensions*>& extensions)
      : document_(document), bars_(bars), extensions_(extensions) {}

  // pressed: the mouse button that pressed the bar button (right makes the
  // group or layer the write one).
  void OnLayerGroupCommand(int commandId, MouseButton pressed);
  void OnLayerCommand(int commandId, MouseButton pressed);
  void OnAllLayerGroupsCommand();
  void OnAllLayersCommand();
  CommandState UpdateLayerCommand(int commandId) const;
  // Shows the states of the document's groups, or of the write group's layers.
  void RefreshGroupBar();
  void RefreshLayerBar();

 private:
  void StoreIntoCurrentPage();
  void Finish();

  CJwDoc& document_;
  LayerBarDisplay& bars_;
  const std::vector<DocumentExtensions*>& extensions_;
};

}  // namespace tarvo
