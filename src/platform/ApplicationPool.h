#pragma once
// The program's pool of worker threads as the Qt layers use it: its threads
// end before the application object goes, while the fonts and caches they
// keep for themselves can still be freed.
#include "core/tasks/TaskPool.h"

namespace tarvo {

TaskPool& ApplicationPool();

}  // namespace tarvo
