// The edit hand-off as it really runs: an embedded start, a double click in
// its view, and the desktop's association (xdg-open, xdg-mime and the shared
// MIME database in folders of the test's own) starting a stand-in editor
// that hides a layer group and saves the file, then OK and the edit read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "GuiHarness.h"
#include "core/document/JwcFormat.h"
#include "core/install/DrawingMimeTypes.h"
#include "core/shell/ToolBarLayout.h"
#include "core/views/ExternalEdit.h"
#include "gui/shell/CLayerToolBar.h"
#include "gui/views/CJwInPlaceFrame.h"
#include "gui/views/CJwView.h"

namespace tarvo::testing {
namespace {

// Runs one edit of an embedded drawing through the real desktop association and checks that the
// change comes back. The fixture points the XDG and temp variables into a temporary folder and
// registers a shell script as the drawing type's default editor; a missing tool or refused
// registration skips the test. A double click on the view hands the drawing to the script, which
// clears one visibility byte and drops a marker file. A prompt callback takes the file's path from
// the first message and holds the last question until the marker exists. The environment must be
// set before any tool starts, because child processes inherit it.
constexpr char kDrawingType[] = "application/x-jwc-drawing";
constexpr char kEditorEntry[] = "tarvo-test-editor.desktop";
constexpr int kGroup = 5;

// Sets an environment variable (or clears it) for the life of the object.
class ScopedEnvironment {
 public:
  // Each call records the old state before changing it, so a name may be set more than once. A
  // null value clears the variable, while an empty but non-null one sets it to the empty string.
  void Set(const char* name, const QByteArray& value) {
    saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }
  ~ScopedEnvironment() {
    // Undone newest first: after two calls for one name, the state from before the first call is
    // restored last and stays.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      it->wasSet ? qputenv(it->name, it->value) : qunsetenv(it->name);
    }
  }

 private:
  struct Saved {
    // Kept as a pointer, not a copy, so the text must outlive the object; the callers pass string
    // literals.
    const char* name;
    // qgetenv gives an empty array both for an unset variable and for an empty one; this flag
    // tells the two apart.
    bool wasSet;
    QByteArray value;
  };
  std::vector<Saved> saved_;
};

// Runs a tool; its output, or nothing when it did not run or failed.
std::optional<QString> RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // waitForFinished is also false when the program could not start or ran longer than 30 seconds,
  // so the exit values are read only for a process that has ended.
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return std::nullopt;
  }
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool WriteText(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

class HandOffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
      GTEST_SKIP() << "the offscreen platform opens no documents; CTest runs this test on an Xvfb display "
                      "(gui_handoff_on_a_display)";
    }
    for (const char* tool : {"xdg-open", "xdg-mime", "update-mime-database"}) {
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps brings it)";
      }
    }
    const QString data = root.filePath("data"), config = root.filePath("config"), temp = root.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(data + "/mime/packages") && QDir().mkpath(data + "/applications") &&
                QDir().mkpath(config) && QDir().mkpath(temp));
    environment.Set("XDG_DATA_HOME", QFile::encodeName(data));
    environment.Set("XDG_CONFIG_HOME", QFile::encodeName(config));
    environment.Set("TMPDIR", QFile::encodeName(temp));
    // No desktop's own launcher: xdg-open asks the association itself.
    for (const char* name :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"}) {
      environment.Set(name, QByteArray());
    }

    ASSERT_TRUE(WriteText(data + "/mime/packages/tarvo.xml", QByteArray::fromStdString(desktop::MimePackageXml())));
    // The tool compiles the packages folder into the database, so the XML has to be written first.
    if (!RunTool("update-mime-database", {data + "/mime"})) GTEST_SKIP() << "update-mime-database failed";

    // The stand-in editor hides the group and saves the drawing under its name.
    editor = root.filePath("editor.sh");
    // File position of the group's visibility byte: the start of the flag array plus 5 for group
    // 5.
    const int offset = static_cast<int>(jwc::LayerOffsets(false).groupVisible) + kGroup;
    // conv=notrunc overwrites that single byte and keeps the rest of the drawing. The marker is
    // made last, so once it exists the save is finished.
    ASSERT_TRUE(WriteText(editor, QStringLiteral("#!/bin/sh\n"
                                                 "printf '\\000' | dd of=\"$1\" bs=1 seek=%1 conv=notrunc 2>/dev/null\n"
                                                 ": > \"$1.edited\"\n")
                                      .arg(offset)
                                      .toUtf8()));
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // arg() fills %1 and %2 and leaves %f, which the launcher replaces with the drawing's path.
    ASSERT_TRUE(WriteText(data + "/applications/" + kEditorEntry,
                          QStringLiteral("[Desktop Entry]\nType=Application\nName=Test editor\nExec=%1 %f\n"
                                         "MimeType=%2;\nNoDisplay=true\n")
                              .arg(editor, kDrawingType)
                              .toUtf8()));
    if (!RunTool("xdg-mime", {"default", kEditorEntry, kDrawingType})) GTEST_SKIP() << "xdg-mime default failed";
    const auto registered = RunTool("xdg-mime", {"query", "default", kDrawingType});
    // A failed query gives nullopt, which equals no string, so it ends in the skip as well.
    if (registered != QString::fromLatin1(kEditorEntry)) {
      GTEST_SKIP() << "xdg-mime does not report the test editor as the default ("
                   << registered.value_or("nothing").toStdString() << ")";
    }
  }

  // Declared before environment, so the variables are restored before the folder is removed.
  QTemporaryDir root;
  ScopedEnvironment environment;
  QString editor;
};

TEST_F(HandOffTest, TheAssociatedEditorsChangeComesBackOntoTheBars) {
  GuiHarness h(root.filePath("app"));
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
  // The groups start at button index 2, so group 5 is button 7. It must not start hidden, or the
  // same check after the edit would prove nothing.
  ASSERT_NE(groupBar.ImageOfButton(2 + kGroup), kHiddenImage);

  // The user waits at the last question until the editor has saved.
  QString handOff;
  h.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Ok, PromptAnswer::Ok};
  h.prompts.whileShown = [&](const std::string& text) {
    // The path is what stands between the message's fixed prefix and suffix. It is kept outside
    // the callback because the later question needs it to find the marker.
    if (text.rfind("表示中の図面を ", 0) == 0) {
      const std::string path = text.substr(std::string("表示中の図面を ").size());
      handOff = QString::fromStdString(path.substr(0, path.find(" で保存しました")));
    }
    if (text == handofftexts::kAskApplyEdits) {
      // An answer given before the marker exists could read the drawing back unedited, so the
      // prompt stays open for up to 30 seconds.
      EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(handOff + ".edited"); }, 30000))
          << "the editor never ran on " << handOff.toStdString();
    }
  };
  CJwView& view = frame->View();
  const QPointF at(60, 60), global(view.mapToGlobal(QPoint(60, 60)));
  // Posted, so the hand-off and its prompts run inside the wait below. The event queue takes
  // ownership of the event, hence the plain new.
  QCoreApplication::postEvent(
      &view, new QMouseEvent(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  // The limit is longer than the 30 seconds inside the prompt, so the inner wait gives up first
  // and names the file.
  ASSERT_TRUE(QTest::qWaitFor([&] { return h.prompts.shown.size() >= 3; }, 40000));
  ProcessEvents();

  EXPECT_EQ(h.prompts.shown.size(), 3u) << h.prompts.shown.back();
  EXPECT_EQ(QFileInfo(handOff).dir().path(), root.filePath("tmp"));
  EXPECT_TRUE(QFileInfo(handOff).fileName().startsWith("~ex")) << handOff.toStdString();
  EXPECT_FALSE(QFile::exists(handOff)) << "read back, then removed";
  CJwDoc& document = frame->View().Document();
  EXPECT_TRUE(document.IsLoaded());
  EXPECT_EQ(document.LayerStates().groupVisible[kGroup], 0);
  EXPECT_EQ(groupBar.ImageOfButton(2 + kGroup), kHiddenImage) << "the edited state shows on the bar";
  EXPECT_TRUE(document.IsModified()) << "the embedding program takes the edit";
  QFile::remove(handOff + ".edited");
}

}  // namespace
}  // namespace tarvo::testing
