// The desktop view draws each sample drawing as `tarvo-cli render --mode
// screen` draws it into a PNG of the same size: its pass, made in the main
// frame and drawn on the view's worker thread on the surface of several bands,
// must leave exactly the pixels recorded for the command-line tool in
// tests/cli/golden-renders.txt (recorded anew by tests/cli/golden_test.py).
// The view takes as many bands as the machine's cores give it; the golden
// checks of tests/cli draw the same pictures on a fixed number of bands.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <map>

#include "GuiHarness.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"
#include "views/Pictures.h"

namespace tarvo::testing {
namespace {

// The client area the recorded screen pictures were drawn for.
const QSize kClientArea(800, 566);

// The recorded checksums by key ("plan-a3.jwc screen").
std::map<std::string, std::string> RecordedChecksums() {
  std::map<std::string, std::string> sums;
  QFile file(QStringLiteral(TARVO_SOURCE_DIR "/tests/cli/golden-renders.txt"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return sums;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    const qsizetype space = line.lastIndexOf(' ');
    if (line.isEmpty() || line.startsWith('#') || space < 0) continue;
    sums[line.left(space).toStdString()] = line.mid(space + 1).toStdString();
  }
  return sums;
}

// The SHA-256 of the picture's pixels as 8-bit red, green and blue, row by
// row: how the checksums of the PNG pictures are taken.
std::string PixelChecksum(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (int y = 0; y < rgb.height(); ++y) {
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype{rgb.width()} * 3));
  }
  return hash.result().toHex().toStdString();
}

class GoldenViewTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenViewTest, DrawsThePictureRecordedForTheCommandLineTool) {
  const std::string sample = GetParam();
  const auto recorded = RecordedChecksums();
  const auto expected = recorded.find(sample + " screen");
  ASSERT_NE(expected, recorded.end()) << "tests/cli/golden-renders.txt records no screen picture of " << sample;

  QTemporaryDir folder;
  GuiHarness h(folder.path(), /*realContainers=*/true);
  ASSERT_TRUE(h.Start({}).run);
  h.Frame().resize(1400, 1000);
  h.Frame().show();
  ProcessEvents();
  // The frame grows by what the window area lacks, so that the window, which
  // opens maximised, has the client area from its first pass on: the pass
  // measured is the window's first. Once a picture has shown, the view's timer
  // sorts the lines longest first, and a later pass draws them in that order.
  QWidget& area = *h.Frame().MdiArea().viewport();
  h.Frame().resize(h.Frame().size() + kClientArea - area.size());
  ProcessEvents();
  ASSERT_EQ(area.size(), kClientArea);
  ASSERT_NE(h.app->OpenOrdinaryDocument(QString::fromStdString(TARVO_SOURCE_DIR "/samples/" + sample)), nullptr);
  auto* window = static_cast<CJwChildFrame*>(h.Frame().MdiArea().activeSubWindow());
  ASSERT_NE(window, nullptr);
  CJwView& view = window->View();
  ProcessEvents();
  ASSERT_EQ(view.size(), kClientArea);
  ASSERT_TRUE(test::WaitForPicture(view));
  ASSERT_EQ(view.Picture().size(), kClientArea);

  const std::string made = PixelChecksum(view.Picture());
  if (made != expected->second) {
    const QString saved = QStringLiteral(TARVO_ARTIFACT_DIR "/golden-view-%1.png").arg(QString::fromStdString(sample));
    QDir().mkpath(TARVO_ARTIFACT_DIR);
    view.Picture().save(saved);
    ADD_FAILURE() << "the desktop view's picture of " << sample
                  << " differs from the screen picture recorded in tests/cli/golden-renders.txt; it is saved as "
                  << saved.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, GoldenViewTest,
                         ::testing::Values("plan-a3.jwc", "detail-a4-extended.jwc", "door-symbol.jwk", "plan-a3.tvo"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace tarvo::testing
