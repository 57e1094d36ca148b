#pragma once
// The syntax of every tarvo-cli command: the tables its arguments are read by
// and its usage is written from.
#include <vector>

#include "cli/OptionSyntax.h"

namespace tarvo::cli {

const CommandSyntax& InfoSyntax();
const CommandSyntax& SaveTvoSyntax();
const CommandSyntax& ExportJwcSyntax();
const CommandSyntax& RenderSyntax();
const CommandSyntax& ThumbnailSyntax();
const CommandSyntax& PagesSyntax();
const CommandSyntax& PrintSyntax();
const CommandSyntax& RemoteSyntax();
const CommandSyntax& FindSyntax();

// Every command, in the order of the usage.
std::vector<const CommandSyntax*> AllCommandSyntaxes();

}  // namespace tarvo::cli
