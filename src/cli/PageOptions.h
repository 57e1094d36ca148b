#pragma once
// The options that choose where the pages of a drawing come from, shared by
// the commands that list and print pages: --wizard groups|layers and
// --set FILE.BPD (the drawing's own "$$BestPage" text acts when it is read).
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "core/pages/PageSource.h"

namespace tarvo::cli {

struct PageOptionsParse {
  PageSourceChoice choice;
  Arguments rest;     // the arguments that are not page options, in order
  std::string error;  // empty when the options were understood
};

PageOptionsParse ParsePageOptions(const Arguments& args);

}  // namespace tarvo::cli
