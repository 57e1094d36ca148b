#pragma once
// The input every screen pass of the application is told about. One
// application-wide event filter looks at each event before it is delivered:
// a button press, release or double click and a key press are noted in the
// input record of every pass that is drawing or waiting to draw, and then the
// event goes on as usual. The interface thread never holds an event back and
// never waits for a pass: a pass that the noted input interrupts ends at its
// next look, and the press has by then already acted on the document, whose
// passes draw from their own snapshots.
#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "core/views/InputRecord.h"

class QEvent;

namespace tarvo {

class PassInput final : public QObject {
  Q_OBJECT

 public:
  // The filter of the running application, made on first use.
  static PassInput& Instance();

  // A record for a new pass, told about input from now on (until the pass
  // lets it go).
  std::shared_ptr<InputRecord> NewRecord();

  // The input a pass is told about, if the event is such input.
  static std::optional<PendingInput> PendingInputOf(const QEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PassInput();

  std::vector<std::weak_ptr<InputRecord>> records_;
};

}  // namespace tarvo
