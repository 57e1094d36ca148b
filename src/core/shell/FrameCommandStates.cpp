#include "core/shell/FrameCommandStates.h"

#include "core/model/CommandIds.h"

namespace tarvo {

using namespace commands;

bool IsRecentFileCommand(int id) { return id >= kRecentFileFirst && id < kRecentFileFirst + kRecentFileCount; }

std::optional<CommandState> FixedFrameCommandState(int id) {
  switch (id) {
    case kFileNew:
    case kFileClose:
    case kFileSave:
      return CommandState{false, false};
    case kFileOpen:
    case kCloseAll:
    case kPrinterSetup:
    case kContinuousPrint:
    case kAppAbout:
    case kAppExit:
    case kHomePage:
    case kUninstall:
    case kManual:
    case kNextWindow:
      return CommandState{true, false};
    default:
      break;
  }
  if (IsRecentFileCommand(id)) return CommandState{true, false};
  return std::nullopt;
}

}  // namespace tarvo
