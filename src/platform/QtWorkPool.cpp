#include "platform/QtWorkPool.h"

#include <QThread>
#include <algorithm>

namespace tarvo {

QtWorkPool::QtWorkPool() { pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1)); }

QtWorkPool::~QtWorkPool() { pool_.waitForDone(); }

int QtWorkPool::Width() const { return pool_.maxThreadCount(); }

void QtWorkPool::Start(std::function<void()> task) { pool_.start(std::move(task)); }

}  // namespace tarvo
