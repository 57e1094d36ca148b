// The edit hand-off as it really runs: an embedded start, a double click in
// its view, and the desktop's association (xdg-mime and the shared MIME
// database in folders of the test's own) starting a stand-in editor that
// hides a layer group and saves the file, then OK and the edit read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>

#include "DesktopAssociations.h"
#include "GuiHarness.h"
#include "core/document/JwcFormat.h"
#include "core/shell/ToolBarLayout.h"
#include "core/views/ExternalEdit.h"
#include "gui/views/CJwInPlaceFrame.h"
#include "gui/views/CJwView.h"
#include "gui/widgets/CLayerToolBar.h"

namespace tarvo::testing {
namespace {

constexpr char kEditorEntry[] = "tarvo-test-editor.desktop";
constexpr int kGroup = 5;

class HandOffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!desktop.Problem().isEmpty()) GTEST_SKIP() << desktop.Problem().toStdString();
    // The stand-in editor hides the group and saves the drawing under its name.
    const int offset = static_cast<int>(jwc::LayerOffsets(false).groupVisible) + kGroup;
    const QString editor = desktop.WriteScript(
        "editor.sh", QStringLiteral("printf '\\000' | dd of=\"$1\" bs=1 seek=%1 conv=notrunc 2>/dev/null\n"
                                    ": > \"$1.edited\"\n")
                         .arg(offset));
    ASSERT_TRUE(desktop.WriteEntry(kEditorEntry, editor));
    if (!desktop.MakeDefault(kEditorEntry)) GTEST_SKIP() << "xdg-mime does not report the test editor as the default";
  }

  DesktopAssociations desktop;
};

TEST_F(HandOffTest, TheAssociatedEditorsChangeComesBackOntoTheBars) {
  GuiHarness h(desktop.Root() + "/app");
  ASSERT_TRUE(QDir().mkpath(h.Folder()));
  const QString container = QDir(h.Folder()).filePath("item.tvo");
  fixtures::DrawingFields fields;
  fields.entities.lines.push_back({10, 10, 400, 300});
  h.compoundFiles.files[container.toStdString()] = {
      "Contents", fixtures::BuildContainerStream(fixtures::BuildDrawing(fields)), {}};
  ASSERT_TRUE(h.Start({"--embedding", container}).run);
  CJwInPlaceFrame* frame = h.app->InPlaceFrame();
  ASSERT_NE(frame, nullptr);
  CLayerToolBar& groupBar = frame->LayerGroupBar();
  ASSERT_NE(groupBar.ImageOfButton(2 + kGroup), kHiddenImage);

  // The user waits at the last question until the editor has saved.
  QString handOff;
  h.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Ok, PromptAnswer::Ok};
  h.prompts.whileShown = [&](const std::string& text) {
    if (text.rfind("表示中の図面を ", 0) == 0) {
      const std::string path = text.substr(std::string("表示中の図面を ").size());
      handOff = QString::fromStdString(path.substr(0, path.find(" で保存しました")));
    }
    if (text == handofftexts::kAskApplyEdits) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(handOff + ".edited"); }, 30000))
          << "the editor never ran on " << handOff.toStdString();
    }
  };
  CJwView& view = frame->View();
  const QPointF at(60, 60), global(view.mapToGlobal(QPoint(60, 60)));
  QCoreApplication::postEvent(
      &view, new QMouseEvent(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  ASSERT_TRUE(QTest::qWaitFor([&] { return h.prompts.shown.size() >= 3; }, 40000));
  ProcessEvents();

  EXPECT_EQ(h.prompts.shown.size(), 3u) << h.prompts.shown.back();
  EXPECT_EQ(QFileInfo(handOff).dir().path(), desktop.TemporaryFolder());
  EXPECT_TRUE(QFileInfo(handOff).fileName().startsWith("~ex")) << handOff.toStdString();
  EXPECT_FALSE(QFile::exists(handOff)) << "read back, then removed";
  CJwDoc& document = frame->View().Document();
  EXPECT_TRUE(document.IsLoaded());
  EXPECT_EQ(document.Drawing().LayerStates().groupVisible[kGroup], 0);
  EXPECT_EQ(groupBar.ImageOfButton(2 + kGroup), kHiddenImage) << "the edited state shows on the bar";
  EXPECT_TRUE(document.Shell().IsModified()) << "the embedding program takes the edit";
  QFile::remove(handOff + ".edited");
}

}  // namespace
}  // namespace tarvo::testing
