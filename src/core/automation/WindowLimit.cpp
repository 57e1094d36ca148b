#include "core/automation/WindowLimit.h"

#include <algorithm>

#include "core/shell/SettingsLayout.h"

namespace tarvo {

int MostWindows(const SettingsStore& settings) {
  const int most = settings.ReadInt(settings::kAutomationSection, settings::kMostWindows, kDefaultMostWindows);
  return std::clamp(most, 1, kHighestMostWindows);
}

std::optional<AutomationError> CheckRoomForWindow(int openWindows, int most) {
  if (openWindows < most) return std::nullopt;
  return AutomationError{automation::kTooManyWindows,
                         "TARVO has " + std::to_string(openWindows) +
                             " drawing windows open, the most it opens for other programs (" + std::to_string(most) +
                             ", the setting [" + settings::kAutomationSection + "] " + settings::kMostWindows +
                             "); close some (CloseWindow, CloseAllWindow) before opening more"};
}

}  // namespace tarvo
