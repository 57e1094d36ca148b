#include "views/ViewHarness.h"

#include <QApplication>
#include <QtTest>
#include <random>

#include "views/Pictures.h"
#include "views/ViewTests.h"

namespace tarvo::test {

std::vector<TestFactory>& ViewTestRegistry() {
  static std::vector<TestFactory> registry;
  return registry;
}

ViewHarness::ViewHarness(bool browse, bool embedded, QSize size, const ViewPrintingFactory& printing)
    : documents(browse) {
  documents.frame.embedded = embedded;
  view = std::make_unique<CJwView>(*documents.doc, embedded, printing);
  view->resize(size);
  view->move(300, 300);  // away from the cursor at the screen's origin
  QCursor::setPos(0, 0);
  view->show();
  QVERIFY(QTest::qWaitForWindowExposed(view.get()));
}

ViewHarness::~ViewHarness() { view.reset(); }

bool ViewHarness::Load(const std::vector<std::uint8_t>& drawing) {
  if (!documents.Load(drawing)) return false;
  Repaint();
  return true;
}

void ViewHarness::Repaint() {
  view->repaint();
  QVERIFY(WaitForPicture(*view));
  QCoreApplication::processEvents();
}

namespace {

void Send(QWidget& widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at) {
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

}  // namespace

void ViewHarness::Press(Qt::MouseButton button, QPoint at) {
  held |= button;
  Send(*view, QEvent::MouseButtonPress, button, held, at);
}

void ViewHarness::Release(Qt::MouseButton button, QPoint at) {
  held &= ~Qt::MouseButtons(button);
  Send(*view, QEvent::MouseButtonRelease, button, held, at);
}

void ViewHarness::Redraw() {
  documents.doc->RefreshViews();
  Repaint();
}

void ViewHarness::Key(Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(view.get(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(view.get(), &release);
}

void ViewHarness::Move(QPoint at) { Send(*view, QEvent::MouseMove, Qt::NoButton, held, at); }

void ViewHarness::BothButtonGesture(QPoint start, QPoint end) {
  Press(Qt::LeftButton, start);
  Press(Qt::RightButton, start);
  Move(end);
  Release(Qt::LeftButton, end);
  Release(Qt::RightButton, end);
}

QColor ViewHarness::PixelOnScreen(QPoint at) { return view->grab().toImage().pixelColor(at); }

std::vector<std::uint8_t> CrossDrawing(int extraLines) {
  fixtures::DrawingFields described;
  auto& lines = described.entities.lines;
  lines.push_back({0, 0, 518, 368, 1, 2});
  lines.push_back({0, 368, 518, 0, 1, 2});
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(0, 518), y(0, 368), step(-4, 4);
  for (int i = 0; i < extraLines; ++i) {
    const float x1 = x(random), y1 = y(random);
    lines.push_back({x1, y1, x1 + step(random), y1 + step(random), 1, static_cast<std::uint8_t>(random() % 8)});
  }
  return fixtures::BuildDrawing(described);
}

}  // namespace tarvo::test
