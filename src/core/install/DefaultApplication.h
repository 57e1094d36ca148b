#pragma once
// How the desktop's default application for a file's type is used: TARVO
// itself, or none, means the drawing opens here; any other program is
// started. And where a desktop entry of a given id is found.
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::desktop {

// mimeType: the file's type as the desktop's database names it; desktopId:
// the id of its default application's entry ("vim.desktop"), empty for none.
// A type the database could only guess from the file being binary has no
// application of its own: whatever handles all binary files is not asked.
bool StartsAnotherProgram(std::string_view mimeType, std::string_view desktopId);

// The files that may hold the entry of desktopId, in the order they are
// searched: the applications folder of the user's data folder, then those of
// the system's data folders (colon-separated); an id "vendor-name.desktop"
// may also stand as "vendor/name.desktop" there. dataHome and dataDirs are
// the values of XDG_DATA_HOME and XDG_DATA_DIRS, empty when not set; home is
// the home folder.
std::vector<std::string> DesktopEntryCandidates(std::string_view desktopId, std::string_view dataHome,
                                                std::string_view dataDirs, std::string_view home);

}  // namespace tarvo::desktop
