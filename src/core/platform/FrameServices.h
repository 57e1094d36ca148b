#pragma once
// What a document asks of the windows around it, one role each, since
// different windows play them: the main window takes commands and keeps the
// project tree; the layer bars are those of the main frame or of an in-place
// frame, whichever is current; whether the application runs embedded is the
// application's. Each role is an interface of its own, so that a window
// implements only what it really offers.
#include <cstdint>
#include <span>
#include <string>

#include "core/model/LayerButtons.h"

namespace tarvo {

class MainWindowCommands {
 public:
  virtual ~MainWindowCommands() = default;
  // Sends a command to the main window (for example kReleaseCommandBar, which makes the
  // active view close its print command bar).
  virtual void SendCommand(int commandId) = 0;
};

// An item the frame added to its project tree; 0 is no item.
using ProjectTreeItem = std::uintptr_t;

class ProjectTree {
 public:
  virtual ~ProjectTree() = default;
  // path is UTF-8; groupNames is 16 x 16 bytes and layerNames 256 x 8 bytes
  // of Shift-JIS names. Returns 0 when nothing was added (running embedded).
  virtual ProjectTreeItem AddDrawingToProjectTree(const std::string& path, std::span<const std::uint8_t> groupNames,
                                                  std::span<const std::uint8_t> layerNames) = 0;
  virtual void RemoveDrawingFromProjectTree(ProjectTreeItem item) = 0;
};

// The current layer-group bar and layer bar, as the layer commands show states on them.
class LayerBarDisplay {
 public:
  virtual ~LayerBarDisplay() = default;
  // n is the group (or layer) 0..15; the button shown is 2 + n.
  virtual void SetLayerGroupButtonState(int n, LayerButtonState state) = 0;
  virtual void SetLayerButtonState(int n, LayerButtonState state) = 0;
};

class EmbeddingState {
 public:
  virtual ~EmbeddingState() = default;
  // True when the application edits a container for another program.
  virtual bool IsRunningEmbedded() const = 0;
};

}  // namespace tarvo
