// The view on a screen scaled twice (run by tarvo_view_tests_2x with
// QT_SCALE_FACTOR=2): the pass draws in device pixels, sharp, while the
// gestures and the wheel work in the widget's logical pixels.
#include <QtTest>

#include "core/document/CJwDoc.h"
#include "core/views/DevicePoints.h"
#include "views/ViewHarness.h"
#include "views/ViewTests.h"

namespace tarvo::test {
namespace {

class HiDpiViewTest : public QObject {
  Q_OBJECT

 private:
  static bool Scaled(const CJwView& view) { return view.devicePixelRatioF() >= 2; }
  // The drawing point shown under a logical point of the widget.
  static DrawingPoint ShownAt(const CJwView& view, QPoint at) {
    return DeviceToDrawing(*view.LastMapping(), {at.x() * 2, at.y() * 2});
  }

 private slots:
  void thePassDrawsEveryDevicePixel() {
    ViewHarness h;
    if (!Scaled(*h.view)) QSKIP("needs a screen scaled twice: tarvo_view_tests_2x runs it");
    QVERIFY(h.Load(CrossDrawing()));
    QCOMPARE(h.view->Picture().size(), h.view->size() * 2);
    QCOMPARE(h.view->Picture().devicePixelRatio(), 2.0);
    QCOMPARE(h.view->LastMapping()->mapping.viewportExtX, h.view->width() * 2);
    // The paper's diagonal is one device pixel wide: a row crossing it away
    // from the middle has one or two lit pixels, not the four of a doubled picture.
    const QImage& picture = h.view->Picture();
    const int row = picture.height() / 2 + 60;
    int lit = 0;
    const QRgb background = picture.pixel(picture.width() / 2, 2);
    for (int x = picture.width() / 8; x < picture.width() / 2; ++x) lit += picture.pixel(x, row) != background ? 1 : 0;
    QVERIFY2(lit >= 1 && lit <= 2, qPrintable(QString::number(lit)));
  }

  void gesturesAndTheWheelWorkInLogicalPixels() {
    ViewHarness h;
    if (!Scaled(*h.view)) QSKIP("needs a screen scaled twice: tarvo_view_tests_2x runs it");
    QVERIFY(h.Load(CrossDrawing()));
    // Both buttons clicked 4 logical pixels apart (8 device pixels): inside
    // the dead zone, a pan that centres the point.
    const QPoint click(300, 140);
    const DrawingPoint clicked = ShownAt(*h.view, click + QPoint(4, 0));
    h.BothButtonGesture(click, click + QPoint(4, 0));
    h.Repaint();
    const DrawingPoint centre = ShownAt(*h.view, QPoint(200, 200));
    QVERIFY(std::abs(centre.x - clicked.x) < 2 / h.view->LastMapping()->scale);
    QVERIFY(std::abs(centre.y - clicked.y) < 2 / h.view->LastMapping()->scale);

    // The wheel keeps the point under the cursor.
    const QPoint at(90, 300);
    const DrawingPoint under = ShownAt(*h.view, at);
    QWheelEvent wheel(QPointF(at), QPointF(h.view->mapToGlobal(at)), {}, QPoint(0, 120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(h.view.get(), &wheel);
    h.Repaint();
    const DrawingPoint now = ShownAt(*h.view, at);
    QVERIFY(std::abs(now.x - under.x) < 2 / h.view->LastMapping()->scale);
    QVERIFY(std::abs(now.y - under.y) < 2 / h.view->LastMapping()->scale);

    // A rubber band drawn in logical pixels zooms to what it framed.
    const DrawingPoint corner = ShownAt(*h.view, QPoint(100, 100));
    h.BothButtonGesture({100, 100}, {300, 300});
    const DrawingWindow& w = h.documents.doc->ViewWindows().ViewWindow();
    QVERIFY(std::abs(w.xmin - corner.x) < 1e-6);
    QVERIFY(std::abs(w.ymax - corner.y) < 1e-6);
  }
};

const RegisterViewTest<HiDpiViewTest> registered;

}  // namespace
}  // namespace tarvo::test

#include "HiDpiViewTest.moc"
