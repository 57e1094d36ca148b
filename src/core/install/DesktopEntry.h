#pragma once
// The text of TARVO's desktop entries and thumbnailer entry: the packaged ones
// run the programs found on PATH, those the installer writes run the
// programs of the installation folder by their full paths.
#include <string>

namespace tarvo::desktop {

// One argument of an Exec key: quoted when it holds a character the key
// reserves, "%" doubled, then escaped as a string value of the entry.
std::string ExecArgument(const std::string& argument);

// A path or name as a plain string value of an entry (TryExec).
std::string EntryString(const std::string& text);

struct ApplicationEntry {
  std::string program = "tarvo";  // a name on PATH or a full path
  bool withMimeTypes = true;      // offered under "Open with" for the three drawing types
  bool hidden = false;            // kept out of the application menu (NoDisplay)
};

std::string ApplicationEntryText(const ApplicationEntry& entry);

// The thumbnailer entry: file managers run cliProgram for drawings they show.
std::string ThumbnailerEntryText(const std::string& cliProgram);

}  // namespace tarvo::desktop
