// The zooms a desktop user reaches for besides the both-button gestures:
// the wheel about the cursor, the keys about the centre, the whole paper,
// and the middle-button drag; posted through the event loop as a user's
// input arrives.
#include <QtTest>

#include "core/document/CJwDoc.h"
#include "core/views/DevicePoints.h"
#include "core/views/ViewZoom.h"
#include "views/ViewHarness.h"
#include "views/ViewTests.h"

namespace tarvo::test {
namespace {

DrawingPoint ShownAt(const CJwView& view, QPoint at) {
  const double ratio = view.devicePixelRatioF();
  return DeviceToDrawing(*view.LastMapping(),
                         {static_cast<std::int32_t>(at.x() * ratio), static_cast<std::int32_t>(at.y() * ratio)});
}

// Whether the view shows the drawing point p under the widget point at, to
// within a pixel and a half.
bool StillUnder(const CJwView& view, QPoint at, DrawingPoint p) {
  const DrawingPoint now = ShownAt(view, at);
  const double pixel = 1.5 / view.LastMapping()->scale;
  return std::abs(now.x - p.x) < pixel && std::abs(now.y - p.y) < pixel;
}

void Post(QWidget& widget, QEvent* event) {
  QCoreApplication::postEvent(&widget, event);
  QCoreApplication::processEvents();
}

void PostKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  Post(widget, new QKeyEvent(QEvent::KeyPress, key, modifiers));
  Post(widget, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

void PostMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
  Post(widget, new QMouseEvent(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, Qt::NoModifier));
}

class ZoomViewTest : public QObject {
  Q_OBJECT

 private slots:
  void theWheelZoomsAboutTheCursor_data() {
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("a notch in") << 120 << 0;
    QTest::newRow("a notch out") << -120 << 0;
    QTest::newRow("with Ctrl") << 240 << int(Qt::ControlModifier);
    QTest::newRow("a touchpad's part of a notch") << 24 << 0;
  }
  void theWheelZoomsAboutTheCursor() {
    QFETCH(int, delta);
    QFETCH(int, modifiers);
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    const QPoint at(130, 250);
    const double scale = h.view->LastMapping()->scale;
    const DrawingPoint under = ShownAt(*h.view, at);
    const DrawingWindow before = h.documents.doc->ViewWindows().ViewWindow();
    Post(*h.view, new QWheelEvent(QPointF(at), QPointF(h.view->mapToGlobal(at)), {}, QPoint(0, delta), Qt::NoButton,
                                  Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false));
    h.Repaint();
    QVERIFY(std::abs(h.view->LastMapping()->scale / scale - WheelZoomFactor(delta)) < 1e-6);
    QVERIFY(StillUnder(*h.view, at, under));
    QCOMPARE(h.documents.doc->ViewWindows().PreviousWindow(), before);
  }

  void theKeysZoomAboutTheCentreAndHomeShowsThePaper() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    h.view->setFocus();
    const double scale = h.view->LastMapping()->scale;
    const DrawingPoint centre = ShownAt(*h.view, {200, 200});
    struct Step {
      int key;
      Qt::KeyboardModifiers modifiers;
      double times;
    };
    const double in = kZoomStep;
    for (const Step& step : {Step{Qt::Key_Plus, {}, in}, Step{Qt::Key_Plus, Qt::ControlModifier, in * in},
                             Step{Qt::Key_Equal, Qt::ControlModifier, in * in * in}, Step{Qt::Key_Minus, {}, in * in},
                             Step{Qt::Key_Minus, Qt::ControlModifier, in}}) {
      PostKey(*h.view, step.key, step.modifiers);
      h.Repaint();
      QVERIFY2(std::abs(h.view->LastMapping()->scale / scale - step.times) < 1e-6,
               qPrintable(QString::number(step.key)));
      const DrawingPoint now = ShownAt(*h.view, {200, 200});
      QVERIFY(std::abs(now.x - centre.x) < 2 / h.view->LastMapping()->scale);
    }
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Home, Qt::KeyboardModifiers{}},
                                         std::pair{Qt::Key_0, Qt::KeyboardModifiers{Qt::ControlModifier}}}) {
      PostKey(*h.view, Qt::Key_Plus);
      QVERIFY(h.documents.doc->ViewWindows().ViewWindow() != h.documents.doc->Drawing().FrameRect());
      PostKey(*h.view, key, modifiers);
      QCOMPARE(h.documents.doc->ViewWindows().ViewWindow(), h.documents.doc->Drawing().FrameRect());
    }
  }

  // The drawing moves with the cursor; the window before the drag becomes
  // the previous one, so that the gesture back returns there.
  void aMiddleButtonDragMovesTheDrawingWithTheCursor() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    const DrawingWindow before = h.documents.doc->ViewWindows().ViewWindow();
    const QPoint from(150, 150), to(260, 210);
    const DrawingPoint grabbed = ShownAt(*h.view, from);
    PostMouse(*h.view, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, from);
    PostMouse(*h.view, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, QPoint(200, 180));
    QCOMPARE(h.documents.doc->ViewWindows().ViewWindow(), before);  // the window moves when the drag ends
    PostMouse(*h.view, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, to);
    PostMouse(*h.view, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, to);
    h.Repaint();
    QVERIFY(StillUnder(*h.view, to, grabbed));
    QCOMPARE(h.documents.doc->ViewWindows().PreviousWindow(), before);
  }

  // The banner of a browse window stays in its corner while the picture
  // moves with the cursor.
  void theBannerStaysInItsCornerDuringADrag() {
    ViewHarness h(true);
    QVERIFY(h.Load(CrossDrawing()));
    QCOMPARE(h.PixelOnScreen({1, 1}), QColor(Qt::white));
    PostMouse(*h.view, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, QPoint(150, 150));
    PostMouse(*h.view, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, QPoint(230, 210));
    QCOMPARE(h.PixelOnScreen({1, 1}), QColor(Qt::white));
    QVERIFY(h.PixelOnScreen({81, 61}) != QColor(Qt::white));  // no copy of it dragged along
    PostMouse(*h.view, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, QPoint(230, 210));
  }

  // Without a drawing there is nothing to zoom.
  void nothingHappensWithoutADrawing() {
    ViewHarness h;
    const DrawingWindow before = h.documents.doc->ViewWindows().ViewWindow();
    PostKey(*h.view, Qt::Key_Plus);
    Post(*h.view, new QWheelEvent(QPointF(50, 50), QPointF(h.view->mapToGlobal(QPoint(50, 50))), {}, QPoint(0, 120),
                                  Qt::NoButton, {}, Qt::NoScrollPhase, false));
    QCOMPARE(h.documents.doc->ViewWindows().ViewWindow(), before);
  }
};

const RegisterViewTest<ZoomViewTest> registered;

}  // namespace
}  // namespace tarvo::test

#include "ZoomViewTest.moc"
