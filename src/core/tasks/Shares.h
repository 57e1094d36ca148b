#pragma once
// Work cut into shares that may run at the same time: the calling thread
// takes shares itself and the pool's free threads take the others, so that
// the call never waits for a share no thread has begun (a busy pool only
// leaves more of them to the caller).
#include <functional>

#include "core/tasks/TaskPool.h"

namespace tarvo {

// Runs work(0) .. work(count - 1), each once, and returns when all have run.
// The first exception a share throws is thrown here once every share begun
// has ended; shares not yet begun then do not run.
void RunShares(TaskPool& pool, int count, const std::function<void(int share)>& work);

}  // namespace tarvo
