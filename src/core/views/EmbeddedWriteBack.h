#pragma once
// Closing the window of a container edited for another program: a changed
// drawing goes back into the container's file before the window may close.
#include <string>

#include "core/document/CJwDoc.h"
#include "core/platform/Prompts.h"

namespace tarvo {

// What the user is told when the container cannot be written (UTF-8 path).
std::string CannotWriteBackMessage(const std::string& path);

// Writes the document back to the file it was opened from when it is
// modified and holds a drawing. True when the window may close: nothing to
// write, or written. On a failure the user is told, the file keeps its old
// contents (the writer replaces it only when the new one is whole) and the
// document stays modified.
bool WriteBackOnClose(CJwDoc& document, Prompts& prompts);

}  // namespace tarvo
