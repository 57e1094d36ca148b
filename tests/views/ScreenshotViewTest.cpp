// Pictures of a view showing the sample plan, saved for a person to look at.
#include <QDir>
#include <QtTest>

#include "core/document/CJwDoc.h"
#include "views/ViewHarness.h"
#include "views/ViewTests.h"

namespace tarvo::test {
namespace {

class ScreenshotViewTest : public QObject {
  Q_OBJECT

 private slots:
  void samplePlanInABrowseView() {
    ViewHarness h(true, false, {1200, 848});
    QVERIFY(h.documents.doc->LoadFile(TARVO_SOURCE_DIR "/samples/plan-a3.jwc"));
    h.Repaint();
    QDir().mkpath(TARVO_ARTIFACT_DIR);
    QVERIFY(h.view->grab().save(TARVO_ARTIFACT_DIR "/view-plan-a3.png"));
    // Zoomed to the middle of the paper with a both-button drag.
    h.BothButtonGesture({450, 300}, {750, 550});
    h.Repaint();
    h.Move({600, 424});
    QVERIFY(h.view->grab().save(TARVO_ARTIFACT_DIR "/view-plan-a3-zoomed.png"));
  }
};

const RegisterViewTest<ScreenshotViewTest> registered;

}  // namespace
}  // namespace tarvo::test

#include "ScreenshotViewTest.moc"
