#pragma once
// A drawing view on its own, over a document with fake services, and the
// events a user's mouse and keyboard would send it.
#include <QMouseEvent>
#include <memory>

#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "gui/views/CJwView.h"

namespace tarvo::test {

struct ViewHarness {
  // printing: what the view's print commands run on (none without it).
  explicit ViewHarness(bool browse = false, bool embedded = false, QSize size = {400, 400},
                       const ViewPrintingFactory& printing = {});
  ~ViewHarness();

  // Loads the drawing and waits for its first picture.
  bool Load(const std::vector<std::uint8_t>& drawing);
  // Repaints now and waits for the screen pass, if one is wanted.
  void Repaint();
  // Has the document redraw its views, then repaints.
  void Redraw();

  void Press(Qt::MouseButton button, QPoint at);
  void Release(Qt::MouseButton button, QPoint at);
  void Move(QPoint at);
  void Key(Qt::Key key);
  // A whole both-button gesture from start to end: left, right, move, both up.
  void BothButtonGesture(QPoint start, QPoint end);
  QColor PixelOnScreen(QPoint at);

  fixtures::DocumentHarness documents;
  std::unique_ptr<CJwView> view;
  Qt::MouseButtons held;
};

// A drawing with a diagonal cross over its paper and extraLines short lines
// strewn over it, so that any part of a pass covers little of the picture.
std::vector<std::uint8_t> CrossDrawing(int extraLines = 0);

}  // namespace tarvo::test
