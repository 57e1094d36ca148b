#pragma once
// What the view tests and benchmarks ask of a view's pictures: waiting for the
// latest one as a user waits for a window to show (running the event loop;
// the interface thread never waits for the pass itself), and how much of a
// picture is drawn.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>

#include "gui/views/CJwView.h"

namespace tarvo::test {

// Runs the event loop until the view's latest pass has brought its picture
// (finished or interrupted); false when none came within the time given.
inline bool WaitForPicture(const CJwView& view, int timeoutMs = 60000) {
  const QDeadlineTimer deadline(timeoutMs);
  while (view.PassPending()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// The pixels that are not black.
inline int LitPixels(const QImage& image) {
  int lit = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) lit += (row[x] & 0xFFFFFF) != 0;
  }
  return lit;
}

}  // namespace tarvo::test
