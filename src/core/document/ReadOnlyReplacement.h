#pragma once
// A write that meets a file the user may not write: the user is asked
// whether to replace it, and only a yes writes it.
#include <functional>
#include <string>

#include "core/platform/FileAccess.h"
#include "core/platform/Prompts.h"

namespace tarvo {

// Runs write without leave to replace a read-only file; when it reports
// one, asks question (Yes / No) and on Yes runs it again with that leave.
// The result of the last write.
WriteResult WriteAskingToReplaceReadOnly(Prompts& prompts, const std::string& question,
                                         const std::function<WriteResult(const WriteRequest&)>& write);

}  // namespace tarvo
