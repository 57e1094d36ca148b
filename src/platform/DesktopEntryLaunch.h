#pragma once
// Starting the program of a desktop entry on a file, through GIO, which
// reads the entry's Exec line (field codes, quoting, a terminal for a
// Terminal=true program) and reports when the program cannot be started.
#include <optional>
#include <string>

namespace tarvo {

struct EntryLaunch {
  bool started = false;
  std::string program;  // the entry's name (UTF-8); empty when the entry could not be read
  std::string error;    // UTF-8, unless started
};

// entryPath: the .desktop file; path: the file to open (bytes).
EntryLaunch LaunchDesktopEntry(const std::string& entryPath, const std::string& path);

}  // namespace tarvo
