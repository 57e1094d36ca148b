#pragma once
// Closing the window of a container edited for another program: a changed
// drawing goes back into the container's file before the window closes.
#include <string>

#include "core/document/CJwDoc.h"
#include "core/platform/Prompts.h"

namespace tarvo {

// Asks whether a file the user may not write is to be replaced (UTF-8 path).
std::string ReplaceReadOnlyQuestion(const std::string& path);
// Says why the container could not be written, that the file is unchanged,
// and asks whether to close without writing (UTF-8 path).
std::string CannotWriteBackMessage(const std::string& path, const WriteResult& result);

// Writes the container to the file it was opened from; a read-only file is
// replaced only when the user agrees.
WriteResult SaveContainerAsking(CJwDoc& document, Prompts& prompts);

// Writes the document back to the file it was opened from when it is
// modified and holds a drawing; a read-only file is replaced only when the
// user agrees. True when the window may close: nothing to write, written, or
// the user chose to close without writing after a failure. Otherwise the file
// keeps its old contents (the writer replaces it only when the new one is
// whole) and the document stays modified.
bool WriteBackOnClose(CJwDoc& document, Prompts& prompts);

}  // namespace tarvo
