#pragma once
// Runs one command of the user's so that running out of memory ends the
// command, not the program: an exception must never leave an event handler
// (Qt would end the program with every open drawing), so it stops here, the
// user is told, and the documents stay open as they were.
#include <new>

#include "core/platform/Prompts.h"
#include "core/shell/ShellTexts.h"

namespace tarvo {

// False when work ran out of memory, which the user was told.
template <typename Work>
bool RunWithinMemory(Prompts& prompts, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::bad_alloc&) {
  }
  // What failed has been given back by now; should even the message find no
  // memory, the command still ends quietly.
  try {
    prompts.Show(shelltexts::kOutOfMemory, PromptButtons::Ok, PromptIcon::Error);
  } catch (const std::bad_alloc&) {
  }
  return false;
}

}  // namespace tarvo
