#pragma once
// How many drawing windows other programs may have open at once. Each window
// costs memory and makes the next one slower to open (the window area places
// every new window among all the others), so a client that opens windows in a
// loop must meet a limit long before the program stops answering the user and
// every other client.
#include <optional>

#include "core/automation/AutomationErrors.h"
#include "core/platform/SettingsStore.h"

namespace tarvo {

inline constexpr int kDefaultMostWindows = 300;
inline constexpr int kHighestMostWindows = 5000;

// The limit of the settings ("Automation", "MostWindows"): the default when
// missing or not a number, at least 1 and at most kHighestMostWindows.
int MostWindows(const SettingsStore& settings);

// Nothing while openWindows is below most; otherwise the error that a call
// opening one more window answers, naming the limit and the setting.
std::optional<AutomationError> CheckRoomForWindow(int openWindows, int most);

}  // namespace tarvo
