#pragma once
// What the command line asks the application to do: nothing named (the single
// browse window), open drawings, edit a container on behalf of another
// program, serve automation, remove the user's installation, or only tell how
// to call it or its version. Anything else is a usage error.
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

struct CommandLineRequest {
  enum class Kind {
    NewBrowseWindow,
    OpenFile,
    Embedding,
    Automation,
    Uninstall,
    Help,
    Version,
    UsageError
  } kind = Kind::NewBrowseWindow;
  std::vector<std::string> paths;  // the files, with OpenFile; the one container, with Embedding
  std::string problem;             // with UsageError: what was wrong, for the message
  bool RunsEmbedded() const { return kind == Kind::Embedding; }
  bool RunsAutomated() const { return kind == Kind::Automation; }
  // Embedded and automated starts show no splash and restore no placement.
  bool AllowsSplash() const { return kind == Kind::NewBrowseWindow || kind == Kind::OpenFile; }
};

// arguments: the program's arguments without the program name.
CommandLineRequest ParseCommandLine(const std::vector<std::string>& arguments);

// The text shown for a usage error: the problem, then how to call the program.
std::string UsageMessage(const CommandLineRequest& request);

// What --help and --version print on standard output; nothing for every
// other request, which starts the application.
std::optional<std::string> PrintOnlyText(const CommandLineRequest& request);

}  // namespace tarvo
