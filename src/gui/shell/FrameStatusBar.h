#pragma once
// The main frame's status bar: its panes (the scale, the output zoom and the
// lock keys) kept up to date with the active document, and the one line that
// says why the current window shows no drawing.
#include <QHash>
#include <QLabel>
#include <QStatusBar>

#include "core/document/CJwDoc.h"
#include "core/platform/KeyboardLocks.h"

namespace tarvo {

class FrameStatusBar {
 public:
  // Puts the panes into bar; locks null when the lock keys cannot be read.
  FrameStatusBar(QStatusBar& bar, const KeyboardLocks* locks);

  QLabel* Pane(int id) const { return panes_.value(id); }
  // The panes of document (without one they go blank) and of the lock keys;
  // then, once for each file the current window could not show, its name and why.
  void Update(CJwDoc* document);

 private:
  void SayWhyNothingIsShown(CJwDoc* document);

  QStatusBar& bar_;
  const KeyboardLocks* locks_;
  QHash<int, QLabel*> panes_;
  // The last word on a file the current window could not show.
  QString readFailureSaid_;
};

}  // namespace tarvo
