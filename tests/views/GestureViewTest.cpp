// Both-button gestures on a real view: each direction, the dead zone, the
// both-button rule and the feedback figures on the screen.
#include <QtTest>

#include "core/document/CJwDoc.h"
#include "core/views/DevicePoints.h"
#include "views/ViewHarness.h"
#include "views/ViewTests.h"

namespace tarvo::test {
namespace {

// Where a drawing point is shown under the view's last mapping.
DrawingPoint ShownAt(const CJwView& view, QPoint at) { return DeviceToDrawing(*view.LastMapping(), {at.x(), at.y()}); }

class GestureViewTest : public QObject {
  Q_OBJECT

 private slots:
  void clickWithBothButtonsCentresThePoint() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    const QPoint click(300, 140), release = click + QPoint(5, -5);  // still inside the dead zone
    const DrawingPoint released = ShownAt(*h.view, release);
    const DrawingWindow before = h.documents.doc->ViewWindows().ViewWindow();
    h.BothButtonGesture(click, release);
    h.Repaint();
    const DrawingPoint centre = ShownAt(*h.view, QPoint(200, 200));
    QVERIFY(std::abs(centre.x - released.x) < 2 / h.view->LastMapping()->scale);
    QVERIFY(std::abs(centre.y - released.y) < 2 / h.view->LastMapping()->scale);
    QCOMPARE(h.documents.doc->ViewWindows().PreviousWindow(), before);
  }

  void directionsActOnTheWindow_data() {
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<int>("expected");  // 0 rectangle, 1 paper, 2 three papers, 3 unchanged
    QTest::newRow("down-right") << QPoint(300, 260) << 0;
    QTest::newRow("up-right by just beyond the dead zone") << QPoint(206, 194) << 1;
    QTest::newRow("up-left") << QPoint(100, 120) << 2;
    QTest::newRow("right with 3 down") << QPoint(300, 203) << 3;
    QTest::newRow("up") << QPoint(195, 20) << 3;
    QTest::newRow("down-right, 6 pixels") << QPoint(206, 206) << 0;
  }
  void directionsActOnTheWindow() {
    QFETCH(QPoint, end);
    QFETCH(int, expected);
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    CJwDoc& context = *h.documents.doc;
    context.ViewWindows().SetViewWindow({100, 300, 400, 50});
    h.Redraw();
    const DrawingWindow before = context.ViewWindows().ViewWindow();
    const QPoint start(200, 200);
    const DrawingWindow rectangle = h.view->DeviceRectToDrawing(QRect(start, end - QPoint(1, 1)));
    h.BothButtonGesture(start, end);
    const DrawingWindow paper = context.Drawing().FrameRect();
    const DrawingWindow threePapers{-518, 736, 1036, -368};
    const DrawingWindow windows[] = {rectangle, paper, threePapers, before};
    QCOMPARE(context.ViewWindows().ViewWindow(), windows[expected]);
    QCOMPARE(context.ViewWindows().PreviousWindow(), before);
  }

  void downLeftTogglesTwoWindows() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    CJwDoc& context = *h.documents.doc;
    const DrawingWindow paper = context.ViewWindows().ViewWindow();
    h.BothButtonGesture({100, 100}, {300, 300});  // zoom in
    h.Repaint();
    const DrawingWindow zoomed = context.ViewWindows().ViewWindow();
    QVERIFY(zoomed != paper);
    h.BothButtonGesture({200, 200}, {150, 260});
    QCOMPARE(context.ViewWindows().ViewWindow(), paper);
    h.Repaint();
    h.BothButtonGesture({200, 200}, {150, 260});
    QCOMPARE(context.ViewWindows().ViewWindow(), zoomed);
  }

  // Only a gesture during which both buttons were held acts.
  void oneButtonGesturesDoNothing() {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
      ViewHarness h;  // not a browse document: a right click opens no menu
      QVERIFY(h.Load(CrossDrawing()));
      const CJwDoc& context = *h.documents.doc;
      const DrawingWindow view = context.ViewWindows().ViewWindow(), previous = context.ViewWindows().PreviousWindow();
      h.Press(button, {100, 100});
      h.Move({300, 300});
      QCOMPARE(h.view->Feedback().shape, FeedbackShape::None);
      h.Release(button, {300, 300});
      QCOMPARE(context.ViewWindows().ViewWindow(), view);
      QCOMPARE(context.ViewWindows().PreviousWindow(), previous);
      QVERIFY(QApplication::activePopupWidget() == nullptr);
    }
  }

  // Small rubber-band zooms, one after another: each is shown until one would
  // leave the 32-bit mapping, which is refused; the view never goes blank
  // and the whole paper is a gesture away.
  void deepZoomsStopBeforeTheViewGoesBlank() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    DrawingWindow last = h.documents.doc->ViewWindows().ViewWindow();
    int refused = 0;
    for (int i = 0; i < 12; ++i) {
      h.BothButtonGesture({150, 150}, {157, 157});
      h.Repaint();
      QVERIFY2(h.view->LastMapping().has_value(), "the view shows its window");
      QVERIFY(!h.view->Picture().isNull());
      if (h.documents.doc->ViewWindows().ViewWindow() == last) ++refused;
      last = h.documents.doc->ViewWindows().ViewWindow();
    }
    QVERIFY(refused > 0);
    h.BothButtonGesture({200, 200}, {300, 100});
    QCOMPARE(h.documents.doc->ViewWindows().ViewWindow(), h.documents.doc->Drawing().FrameRect());
  }

  // A window the view cannot show (a container may store one) leaves it
  // without a mapping; the whole paper, the previous window and zooming out
  // need none.
  void theWholePaperThePreviousWindowAndZoomingOutNeedNoMapping() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    CJwDoc& document = *h.documents.doc;
    const DrawingWindow paper = document.ViewWindows().ViewWindow();
    const DrawingWindow unshowable{1e6, 1e6 + 1e-4, 1e6 + 1e-4, 1e6};
    document.ViewWindows().SetViewWindow(unshowable);
    h.Redraw();
    QVERIFY(!h.view->LastMapping().has_value());
    h.BothButtonGesture({200, 200}, {150, 260});  // down-left: the previous window
    QCOMPARE(document.ViewWindows().ViewWindow(), paper);
    document.ViewWindows().SetViewWindow(unshowable);
    h.Redraw();
    h.BothButtonGesture({200, 200}, {100, 120});  // up-left: three papers
    QCOMPARE(document.ViewWindows().ViewWindow(), (DrawingWindow{-518, 736, 1036, -368}));
    document.ViewWindows().SetViewWindow(unshowable);
    h.Redraw();
    h.BothButtonGesture({200, 200}, {300, 100});  // up-right: the paper
    QCOMPARE(document.ViewWindows().ViewWindow(), document.Drawing().FrameRect());
  }

  // Outside an embedded view a double click does nothing: its second press
  // starts no gesture and takes no capture.
  void aDoubleClickDoesNothing() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    const DrawingWindow view = h.documents.doc->ViewWindows().ViewWindow();
    h.Press(Qt::LeftButton, {100, 100});
    h.Release(Qt::LeftButton, {100, 100});
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(100, 100), h.view->mapToGlobal(QPointF(100, 100)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h.view.get(), &doubleClick);
    QVERIFY(!h.view->Tracker().Captured());
    QVERIFY(h.view->Tracker().Mode() != gesture::kHeldLeft);
    h.Release(Qt::LeftButton, {100, 100});
    QCOMPARE(h.documents.doc->ViewWindows().ViewWindow(), view);
  }

  // The figures are drawn not-xor over the picture: on the black background a
  // purple pen shows as its complement.
  void feedbackFiguresWhileBothButtonsAreHeld() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    const QColor notXorPurple(255 - 120, 255, 255 - 120);
    h.Press(Qt::LeftButton, {200, 200});
    h.Press(Qt::RightButton, {200, 200});
    h.Move({300, 330});
    QCOMPARE(h.view->Feedback().shape, FeedbackShape::RubberBand);
    QCOMPARE(h.PixelOnScreen({250, 200}), notXorPurple);  // top edge of the band
    QCOMPARE(h.PixelOnScreen({300, 250}), notXorPurple);  // right edge
    h.Move({260, 120});
    QCOMPARE(h.view->Feedback().shape, FeedbackShape::CrossedBox);
    QCOMPARE(h.PixelOnScreen({250, 200}), QColor(Qt::black));  // the band is gone
    QCOMPARE(h.PixelOnScreen({176, 176}), notXorPurple);       // a diagonal of the box
    h.Move({150, 260});
    QCOMPARE(h.view->Feedback().shape, FeedbackShape::SmallBox);
    QCOMPARE(h.PixelOnScreen({192, 184}), notXorPurple);  // top edge of the 16-pixel box
    h.Move({150, 203});
    QCOMPARE(h.view->Feedback().shape, FeedbackShape::None);
    h.Release(Qt::LeftButton, {150, 203});
    h.Release(Qt::RightButton, {150, 203});
  }
};

const RegisterViewTest<GestureViewTest> registered;

}  // namespace
}  // namespace tarvo::test

#include "GestureViewTest.moc"
