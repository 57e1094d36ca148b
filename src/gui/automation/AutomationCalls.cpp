#include "gui/automation/AutomationCalls.h"

#include <QApplication>
#include <new>

namespace tarvo {
namespace {

constexpr int kRetryMilliseconds = 100;

QDBusMessage ReplyTo(const QDBusMessage& call, const AutomationReply& reply) {
  if (reply.error) {
    return call.createErrorReply(QString::fromStdString(reply.error->name),
                                 QString::fromStdString(reply.error->message));
  }
  return call.createReply(reply.values);
}

// A call that runs out of memory ends with an error answer, never the program.
AutomationReply RunWithinMemory(const AutomationCalls::Work& work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    return AutomationReply::Failed(OutOfMemoryError());
  }
}

}  // namespace

AutomationCalls::AutomationCalls(QObject* parent) : QObject(parent) {
  retry_.setInterval(kRetryMilliseconds);
  retry_.setSingleShot(true);
  connect(&retry_, &QTimer::timeout, this, &AutomationCalls::RunWaiting);
}

bool AutomationCalls::MustWait() const { return depth_ > 0 || QApplication::activeModalWidget() != nullptr; }

void AutomationCalls::Answer(const QDBusConnection& connection, const QDBusMessage& call, Work work) {
  Waiting next{connection, call, std::move(work)};
  if (MustWait() || !waiting_.empty()) {
    waiting_.push_back(std::move(next));
    retry_.start();
    return;
  }
  Run(next);
}

void AutomationCalls::Run(Waiting& call) {
  ++depth_;
  const AutomationReply reply = RunWithinMemory(call.work);
  --depth_;
  if (call.call.isReplyRequired()) call.connection.send(ReplyTo(call.call, reply));
  // The calls that waited for this one follow from the event loop.
  if (depth_ == 0 && !waiting_.empty()) QTimer::singleShot(0, this, &AutomationCalls::RunWaiting);
}

void AutomationCalls::RunWaiting() {
  while (!waiting_.empty() && !MustWait()) {
    Waiting call = std::move(waiting_.front());
    waiting_.pop_front();
    Run(call);
  }
  if (!waiting_.empty()) retry_.start();
}

}  // namespace tarvo
