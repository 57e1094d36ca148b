#pragma once
// The members' work runs on the interface thread one call at a time. A call
// that arrives while another one runs (inside the loop of its dialog or print
// progress) or while any modal dialog is open waits until that has closed,
// and is answered when it has run: a program then sees a call that takes
// long, never a document that goes away under a dialog still using it.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

#include "gui/automation/AutomationReply.h"

namespace tarvo {

class AutomationCalls : public QObject {
  Q_OBJECT
 public:
  using Work = std::function<AutomationReply()>;

  explicit AutomationCalls(QObject* parent = nullptr);

  // Runs work now or after the calls before it, then answers the call.
  void Answer(const QDBusConnection& connection, const QDBusMessage& call, Work work);

 private:
  struct Waiting {
    QDBusConnection connection;
    QDBusMessage call;
    Work work;
  };

  bool MustWait() const;
  void Run(Waiting& call);
  void RunWaiting();

  std::deque<Waiting> waiting_;
  int depth_ = 0;
  // While calls wait for a dialog that is not theirs, they look again now and then.
  QTimer retry_;
};

}  // namespace tarvo
