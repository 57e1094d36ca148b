// Saves a picture of the main window with a sample drawing open, for a person
// to look at; run it under a display server (xvfb-run) for real window frames.
#include <gtest/gtest.h>

#include <QDir>
#include <QMdiSubWindow>

#include "GuiHarness.h"

namespace tarvo::testing {
namespace {

TEST(Screenshot, MainWindowWithTheA3Sample) {
  QTemporaryDir folder;
  GuiHarness h(folder.path());
  ASSERT_TRUE(h.Start({}).run);
  h.Frame().setGeometry(40, 40, 1280, 800);
  CJwDoc* document = h.app->OpenOrdinaryDocument(QStringLiteral(TARVO_SOURCE_DIR "/samples/plan-a3.jwc"));
  ASSERT_NE(document, nullptr);
  h.Frame().MdiArea().activeSubWindow()->resize(800, 520);
  h.Frame().LayerGroupBar().SetButtonState(3, LayerButtonState::DisplayOnly);
  h.Frame().LayerGroupBar().SetButtonState(4, LayerButtonState::Hidden);
  h.Frame().UpdateCommandUI();
  ProcessEvents();
  ASSERT_TRUE(QDir().mkpath(TARVO_ARTIFACT_DIR));
  const QImage picture = h.Frame().grab().toImage();
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(TARVO_ARTIFACT_DIR "/main-frame-plan-a3.png"));
}

}  // namespace
}  // namespace tarvo::testing
