#pragma once
// The usage of tarvo-cli, written from the commands' syntax tables: the
// synopsis of every command, as its manual page shows it, wrapped for a
// terminal.
#include <string>
#include <vector>

#include "cli/OptionSyntax.h"

namespace tarvo::cli {

// The synopsis lines of a command, each as the words that wrapping keeps
// together: {"tarvo-cli", "render", "FILE", "-o OUT.png|OUT.svg|OUT.pdf",
// "[--width W]", ...}. Remote has one line for each set of subcommands that
// take the same operands.
std::vector<std::vector<std::string>> SynopsisOf(const CommandSyntax& syntax);

// Every command's usage, and that of --help and --version: what --help prints.
std::string FullUsage();
// The usage of one command, told with the reason its arguments were refused.
std::string CommandUsage(const CommandSyntax& syntax);

// Says on standard error why the command's arguments were refused, then its
// usage; returns the exit status of a wrong argument (2).
int RefuseArguments(const CommandSyntax& syntax, const std::string& why);

}  // namespace tarvo::cli
