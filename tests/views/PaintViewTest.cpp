// Painting: the screen pass and its mapping, an interrupted pass, the caption
// banner, the crosshair and timer 1.
#include <QtTest>

#include "core/document/CJwDoc.h"
#include "views/Pictures.h"
#include "views/ViewHarness.h"
#include "views/ViewTests.h"

namespace tarvo::test {
namespace {

// Starts a pass of the view and returns once the pass has asked for input.
void StartPassAndWaitForItsFirstLook(ViewHarness& h) {
  h.documents.doc->RefreshViews();
  h.view->repaint();
  const std::shared_ptr<const InputRecord> input = h.view->PendingPassInput();
  QVERIFY(input != nullptr);
  while (input->Questions() == 0) QThread::yieldCurrentThread();
}

class PaintViewTest : public QObject {
  Q_OBJECT

 private slots:
  void passUsesTheScreenMapping() {
    ViewHarness h(false, false, {400, 400});
    QVERIFY(h.Load(CrossDrawing()));
    CJwDoc& document = *h.documents.doc;
    document.ViewWindows().SetViewWindow({0, 100, 200, 0});
    h.Redraw();
    QCOMPARE(h.view->LastMapping()->scale, 2.0);
    // The widened view window, and two pixels (one unit at scale 2) past the client on each side.
    QCOMPARE(document.ViewWindows().LastScreenClip(), (DrawingWindow{-1, 151, 201, -51}));
    QCOMPARE(document.Display().clientRect, (ClientRect{0, 300, 400, -100}));
    QVERIFY(document.FirstPaintDone());
    QCOMPARE(h.view->DeviceRectToDrawing(QRect(0, 100, 400, 200)), (DrawingWindow{0, 100, 200, 0}));
  }

  // A press during a long pass stops it and acts at once; the part drawn
  // comes to the screen.
  void pressStopsALongPass() {
    ViewHarness h(false, false, {800, 600});
    QVERIFY(h.Load(CrossDrawing(300'000)));
    const int whole = LitPixels(h.view->Picture());
    StartPassAndWaitForItsFirstLook(h);
    QTest::mousePress(h.view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(h.view->Tracker().Captured());  // the press acted
    QVERIFY(WaitForPicture(*h.view));
    QVERIFY(LitPixels(h.view->Picture()) < whole / 2);
    QTest::mouseRelease(h.view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  }

  void keyStopsALongPass() {
    ViewHarness h(false, false, {800, 600});
    QVERIFY(h.Load(CrossDrawing(300'000)));
    const int whole = LitPixels(h.view->Picture());
    StartPassAndWaitForItsFirstLook(h);
    h.Key(Qt::Key_A);
    QVERIFY(WaitForPicture(*h.view));
    QVERIFY(LitPixels(h.view->Picture()) < whole / 2);
  }

  // A release left over from opening the file does not stop the first paint.
  void releaseDoesNotStopTheFirstPaint() {
    ViewHarness h(false, false, {800, 600});
    QVERIFY(h.documents.Load(CrossDrawing(300'000)));
    QVERIFY(!h.documents.doc->FirstPaintDone());
    h.view->repaint();
    QVERIFY(h.view->PassPending());
    QTest::mouseRelease(h.view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(WaitForPicture(*h.view));
    const int first = LitPixels(h.view->Picture());
    h.Redraw();
    QCOMPARE(first, LitPixels(h.view->Picture()));  // the whole drawing, in whatever line order
  }

  void browseDocumentShowsItsCaptionBanner() {
    ViewHarness h(true);
    QVERIFY(h.Load(CrossDrawing()));
    // White banner behind black text at the top-left corner, over the picture.
    QCOMPARE(h.PixelOnScreen({1, 1}), QColor(Qt::white));
    const QImage screen = h.view->grab().toImage();
    bool text = false;
    for (int x = 0; x < 60; ++x) {
      for (int y = 0; y < 12; ++y) text |= screen.pixelColor(x, y).lightness() < 64;
    }
    QVERIFY(text);
    QCOMPARE(h.view->Picture().pixelColor(1, 1), QColor(Qt::black));  // the pass draws the drawing only
    ViewHarness plain(false);
    QVERIFY(plain.Load(CrossDrawing()));
    QCOMPARE(plain.PixelOnScreen({1, 1}), QColor(Qt::black));
  }

  // A browse window whose file could not be read names it and says why, in
  // its banner, with no box to stop at.
  void aFileThatCannotBeShownIsNamedWithTheReason() {
    ViewHarness h(true);
    h.documents.doc->SetQuietReads(true);
    QVERIFY(!h.documents.doc->LoadFile(h.documents.File("empty.jwc", {})));
    QVERIFY(h.documents.prompts.shown.empty());
    const QImage screen = h.view->grab().toImage();
    const auto whiteIn = [&](int y) {
      for (int x = 0; x < 40; ++x) {
        if (screen.pixelColor(x, y) == QColor(Qt::white)) return true;
      }
      return false;
    };
    for (int y = 0; y < 24; ++y) QVERIFY2(whiteIn(y), "two lines of banner: the name and the reason");
    QVERIFY(!whiteIn(30));
  }

  // The crosshair follows moves that no gesture takes, spans the client
  // area not-xor, and goes while buttons are held.
  void crosshairFollowsTheMouse() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing()));
    const QColor notXorGrey(155, 155, 155);
    h.Move({50, 70});
    QCOMPARE(h.view->CrosshairShown(), (DevicePoint{50, 70}));
    QCOMPARE(h.PixelOnScreen({390, 70}), notXorGrey);
    QCOMPARE(h.PixelOnScreen({50, 395}), notXorGrey);
    QVERIFY(h.view->ViewTimerActive());
    h.Move({60, 80});
    QCOMPARE(h.PixelOnScreen({390, 70}), QColor(Qt::black));
    h.Press(Qt::LeftButton, {60, 80});
    h.Move({61, 81});
    QVERIFY(!h.view->CrosshairShown());
    h.Release(Qt::LeftButton, {61, 81});
    h.Move({400, 400});  // the edge counts as inside
    QCOMPARE(h.view->CrosshairShown(), (DevicePoint{400, 400}));
  }

  // Timer 1 sorts the lines; with the cursor away it removes the crosshair
  // and stops once the sort is done.
  void timerSortsAndStopsWhenTheCursorIsAway() {
    ViewHarness h;
    QVERIFY(h.Load(CrossDrawing(20'000)));
    h.Move({10, 10});
    QVERIFY(h.view->CrosshairShown());
    QVERIFY(h.view->ViewTimerActive());
    QTRY_VERIFY_WITH_TIMEOUT(!h.view->ViewTimerActive(), 20000);
    QVERIFY(!h.view->CrosshairShown());
    QCOMPARE(h.documents.doc->SortLineOrderStep(-1), 0);
  }
};

const RegisterViewTest<PaintViewTest> registered;

}  // namespace
}  // namespace tarvo::test

#include "PaintViewTest.moc"
