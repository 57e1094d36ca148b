#pragma once
// What a document asks of the main frame: commands sent to the main window,
// project tree items, the layer bars' buttons and how they were pressed.
#include <cstdint>
#include <span>
#include <string>

namespace tarvo {

enum class MouseButton { Left, Right };

// Button states the layer bars show (hidden, display-only, editable, write).
enum class LayerButtonState : int { Hidden = 0, DisplayOnly = 1, Editable = 2, Write = 3 };

// An item the frame added to its project tree; 0 is no item.
using ProjectTreeItem = std::uintptr_t;

class FrameServices {
 public:
  virtual ~FrameServices() = default;

  // Sends a command to the main window (for example 33056, which makes the
  // active view close its print command bar).
  virtual void SendCommand(int commandId) = 0;

  // path is UTF-8; groupNames is 16 x 16 bytes and layerNames 256 x 8 bytes
  // of Shift-JIS names. Returns 0 when nothing was added (running embedded).
  virtual ProjectTreeItem AddDrawingToProjectTree(const std::string& path, std::span<const std::uint8_t> groupNames,
                                                  std::span<const std::uint8_t> layerNames) = 0;
  virtual void RemoveDrawingFromProjectTree(ProjectTreeItem item) = 0;

  virtual MouseButton LastLayerGroupBarButton() = 0;
  virtual MouseButton LastLayerBarButton() = 0;
  // n is the group (or layer) 0..15; the button shown is 2 + n.
  virtual void SetLayerGroupButtonState(int n, LayerButtonState state) = 0;
  virtual void SetLayerButtonState(int n, LayerButtonState state) = 0;

  virtual bool IsRunningEmbedded() const = 0;
};

}  // namespace tarvo
