// The view on a screen scaled twice (run by tarvo_view_tests_2x with
// QT_SCALE_FACTOR=2): the pass draws in device pixels, sharp, while the
// gestures and the wheel work in the widget's logical pixels.
#include <QtTest>
#include <random>

#include "core/document/CJwDoc.h"
#include "core/platform/MappingTransform.h"
#include "core/views/DevicePoints.h"
#include "views/Pictures.h"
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
  // Where the mapping shows a drawing point, in device pixels.
  static QPoint DeviceOf(const ScreenMapping& m, double x, double y) {
    const AxisTransform t = ComputeMappingTransform(m.mapping, 96, 96);
    return {static_cast<int>(std::lround(t.DeviceX(std::trunc(x * m.scale)))),
            static_cast<int>(std::lround(t.DeviceY(std::trunc(y * m.scale))))};
  }
  // The colour other than background within reach device pixels of at, if any.
  static std::optional<QRgb> ColourNear(const QImage& image, QPoint at, QRgb background, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const QPoint p = at + QPoint(dx, dy);
        if (image.rect().contains(p) && image.pixel(p) != background) return image.pixel(p);
      }
    }
    return std::nullopt;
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

  // While the pass of a zoom draws, the last picture is shown moved in
  // device pixels: the paper's diagonals lie where the new window puts
  // them, not at twice or half that; the pass's own picture follows.
  void theMovedPictureIsPlacedInDevicePixels() {
    ViewHarness h;
    if (!Scaled(*h.view)) QSKIP("needs a screen scaled twice: tarvo_view_tests_2x runs it");
    fixtures::DrawingFields described;
    described.entities.lines = {{0, 0, 518, 368, 1, 2}, {0, 368, 518, 0, 1, 2}};
    for (int i = 0; i < 400'000; ++i) {
      const float x = 20 + static_cast<float>(i % 5), y = 300 + static_cast<float>(i % 3);
      described.entities.lines.push_back({x, y, x + 1, y + 1, 1, 1});  // a heap in a corner: a slow pass
    }
    QVERIFY(h.Load(fixtures::BuildDrawing(described)));
    const ScreenMapping before = *h.view->LastMapping();
    const QImage first = h.view->Picture().convertToFormat(QImage::Format_RGB32);
    const QRgb background = first.pixel(first.width() / 2, 2);
    const std::optional<QRgb> diagonal = ColourNear(first, DeviceOf(before, 518 * 0.6, 368 * 0.6), background, 1);
    QVERIFY(diagonal);

    QCoreApplication::postEvent(h.view.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier));
    QVERIFY(QTest::qWaitFor([&] { return h.view->LastMapping()->scale != before.scale; }));
    QVERIFY2(h.view->PassPending(), "the pass of the new window ended before the view could be looked at");
    const QImage moved = h.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(h.view->PassPending());
    QCOMPARE(moved.size(), h.view->size() * 2);
    const ScreenMapping after = *h.view->LastMapping();
    for (const double t : {0.3, 0.4, 0.6, 0.7}) {
      for (const auto& [x, y] : {std::pair{518 * t, 368 * t}, std::pair{518 * t, 368 * (1 - t)}}) {
        const QPoint now = DeviceOf(after, x, y);
        QVERIFY2((now - DeviceOf(before, x, y)).manhattanLength() > 8, "the point moved");
        QVERIFY2(ColourNear(moved, now, background, 3) == diagonal, qPrintable(QString("%1, %2").arg(x).arg(y)));
      }
    }
    QVERIFY(WaitForPicture(*h.view));
    QCoreApplication::processEvents();
    QCOMPARE(h.view->grab().toImage().convertToFormat(QImage::Format_RGB32),
             h.view->Picture().convertToFormat(QImage::Format_RGB32));
  }
};

const RegisterViewTest<HiDpiViewTest> registered;

}  // namespace
}  // namespace tarvo::test

#include "HiDpiViewTest.moc"
