#pragma once
// The session bus's activation file: a program that calls the application id
// while no TARVO runs gets one started for automation. The bus daemon runs
// the Exec line itself, without a search of PATH, so the program is named by
// its full path.
#include <string>

namespace tarvo::desktop {

// programPath: the installed tarvo, an absolute path.
std::string DbusServiceText(const std::string& programPath);

// One word of the Exec line as the bus daemon splits it: as it is when it
// holds only plain characters, else in single quotes (a quote inside written
// as '\'').
std::string ServiceExecWord(const std::string& word);

}  // namespace tarvo::desktop
