#pragma once
// The commands of the active drawing document that the main frame carries
// out itself: copy to the clipboard, the draw property dialog, choosing a
// property set from the set menus, the view's printing commands and the View
// menu's zooms.
#include <QMdiArea>
#include <optional>

#include "core/model/CommandState.h"
#include "core/platform/Prompts.h"
#include "core/platform/SettingsStore.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

struct FrameDocumentServices {
  SettingsStore& settings;
  const TextCodec& codec;
  Prompts& prompts;
};

class FrameDocumentCommands {
 public:
  // The active document is that of area's current window; dialogs belong to area's window.
  FrameDocumentCommands(QMdiArea& area, const FrameDocumentServices& services) : area_(area), services_(services) {}

  // Nothing for other commands.
  std::optional<CommandState> CommandStateOf(int id) const;
  // False for a command that is not one of these.
  bool RunCommand(int id);

 private:
  QMdiArea& area_;
  FrameDocumentServices services_;
};

}  // namespace tarvo
