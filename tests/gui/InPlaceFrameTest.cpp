// An embedded start (--embedding FILE.tvo) over real compound files: the
// in-place frame, its bars, and writing the container back on close.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>

#include "GuiHarness.h"
#include "core/document/DisplayStateBytes.h"
#include "core/document/DocumentMessages.h"
#include "core/document/DocumentServerClassId.h"
#include "core/shell/ShellTexts.h"
#include "core/shell/StartupSequence.h"
#include "core/shell/ToolBarLayout.h"
#include "core/views/EmbeddedWriteBack.h"
#include "fixtures/DocumentHarness.h"
#include "gui/views/CJwInPlaceFrame.h"
#include "gui/views/CJwView.h"
#include "gui/widgets/ApplicationIcon.h"
#include "platform/DesktopShellServices.h"
#include "platform/FileSystemNamespace.h"
#include "platform/GsfCompoundFile.h"
#include "platform/LocalFileFolder.h"
#include "platform/PosixFileAccess.h"
#include "views/Pictures.h"

namespace tarvo::testing {
namespace {

// The id differs from kDocumentServerClassId, so reading a file's root class id tells whether a
// close wrote it: this id means the file was left alone, the server's id means it was replaced.
constexpr ClassId kForeignClassId{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// An application over real compound files, started for an embedded container.
struct EmbeddedApp {
  // The application gets the addresses of this struct's own members. The settings, marker files,
  // desktop folder and best-page folder all lie under the given folder, so every test works in its
  // own temporary directory.
  explicit EmbeddedApp(const QString& folder)
      : settings(QDir(folder).filePath("TARVO.ini")),
        markers(folder.toStdString()),
        folders(QDir(folder).filePath("Desktop").toStdString(), folder.toStdString()),
        app(std::make_unique<CTARVOApp>(ApplicationServices{&settings, &prompts, &markers, &compoundFiles, &codec,
                                                            &files, QDir(folder).filePath("BestPage").toStdString(),
                                                            &fileAccess, &folders, nullptr, &shell})) {}
  // The application goes first and the events it leaves behind are run while the settings, prompts
  // and file services still exist. Plain member destruction would give no chance to run those
  // events in between.
  ~EmbeddedApp() {
    app.reset();
    ProcessEvents();
  }
  // Returns the run flag of the start: false means the program would end at once, as for an
  // unreadable container. Events are run before returning, so a test can look at the windows
  // straight away.
  bool Start(const QString& container) {
    const bool run = app->InitInstance({"--embedding", container}, false).run;
    ProcessEvents();
    return run;
  }
  // Asks the application anew on each call. The result is null after a refused start and after the
  // frame has closed, so a pointer kept from before a close must not be used afterwards.
  CJwInPlaceFrame* Frame() const { return app->InPlaceFrame(); }
  // A new picture: the view's size changes, and it paints.
  void Paint() {
    // Growing by 16 pixels each way is what makes the view's size differ from the last paint, so
    // that it needs a new picture.
    Frame()->resize(Frame()->size() + QSize(16, 16));
    ProcessEvents();
    Frame()->View().repaint();
    // A failed ASSERT leaves only this helper, not the test that called it. A test that depends on
    // the picture has to check for it again, as PaintThenClose does.
    ASSERT_TRUE(test::WaitForPicture(Frame()->View()));
    ProcessEvents();
  }

  // The declaration order matters: members are built from top to bottom and app comes last, so
  // everything it is given a pointer to already exists by then.
  QSettingsStore settings;
  fixtures::ScriptedPrompts prompts;
  FolderMarkerFiles markers;
  GsfCompoundFile compoundFiles;
  IconvTextCodec codec;
  LocalFileFolder files;
  PosixFileAccess fileAccess;
  FileSystemNamespace folders;
  DesktopShellServices shell;
  std::unique_ptr<CTARVOApp> app;
};

// One line is enough to count as a drawing. The hidden group 3 gives the tests a state that a
// single left press visibly changes, from 0 to non-zero, and that can be looked for in the file
// after a write-back.
fixtures::DrawingFields PlanFields() {
  fixtures::DrawingFields described;
  described.entities.lines.push_back({10, 10, 400, 300});
  described.groupVisible[3] = 0;  // group 3 starts hidden
  return described;
}

// A container file under a class id of another program, so that a write-back shows.
QString WriteContainer(const QString& path, const fixtures::ContainerFields& container = {}) {
  // The drawing is wrapped into the container's stream and stored as the single stream "Contents".
  // With the default argument the container fields keep their fixture defaults; PaintThenClose
  // passes its own display state instead.
  const auto stream = fixtures::BuildContainerStream(fixtures::BuildDrawing(PlanFields()), container);
  GsfCompoundFile().WriteSingleStream(path.toStdString(), "Contents", stream, kForeignClassId);
  return path;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray BytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The container as a new document reads it.
struct Reopened {
  // Loads through a fresh CJwDoc with its own fakes, so what it holds can come only from the file
  // and not from the application that wrote it. Check loaded before looking into doc.
  explicit Reopened(const QString& path) {
    doc = std::make_unique<CJwDoc>(fixtures::FakeEnvironment(frame, prompts, compoundFiles, codec, files, extensions),
                                   false, true);
    loaded = doc->OnOpenDocument(path.toStdString());
  }
  // The document is given references to these fakes, so they are declared before doc and therefore
  // outlive it.
  fixtures::FakeFrame frame;
  fixtures::ScriptedPrompts prompts;
  GsfCompoundFile compoundFiles;
  PosixFileAccess files;
  IconvTextCodec codec;
  fixtures::RecordingExtensions extensions;
  std::unique_ptr<CJwDoc> doc;
  bool loaded = false;
};

// Every layer flag of a document, to compare two documents by.
std::vector<std::uint8_t> LayerFlags(const CJwDoc& document) {
  // The arrays are joined in a fixed order into 3 * 16 + 2 * 256 = 560 bytes, so two vectors are
  // equal exactly when every one of the five arrays is.
  const LayerStateArrays& a = document.Drawing().LayerStates();
  std::vector<std::uint8_t> flags;
  // Only the first entry names std::pair. The element type of the list is taken from it and the
  // braced entries convert to that type, so all the arrays must have the same element type.
  for (const auto& [array, count] : {std::pair{a.groupVisible, 16},
                                     {a.groupEditable, 16},
                                     {a.groupWriteLayer, 16},
                                     {a.layerVisible, 256},
                                     {a.layerEditable, 256}}) {
    flags.insert(flags.end(), array, array + count);
  }
  return flags;
}

// The index counts the bar's buttons, not the groups or layers: 0 is the ALL button, 1 is a
// separator without an action, and group or layer n is button 2 + n. Callers write 2 + 5 for group
// 5 to keep this visible.
void Press(CLayerToolBar& bar, int buttonIndex, Qt::MouseButton button) {
  QWidget* widget = bar.widgetForAction(bar.ButtonAction(buttonIndex));
  QTest::mousePress(widget, button);
  QTest::mouseRelease(widget, button);
  ProcessEvents();
}

// Turns the bar into a list of command numbers with "-" for a separator, so one string comparison
// checks the buttons, their order and their grouping.
QStringList ButtonIds(const QToolBar& bar) {
  QStringList ids;
  for (QAction* action : bar.actions()) {
    ids << (action->isSeparator() ? QStringLiteral("-") : QString::number(action->data().toInt()));
  }
  return ids;
}

// The container's initializer uses the folder's path, so folder must stay declared first. Each
// test gets a new directory and a new file, and objects local to a test are gone before the
// directory is removed.
class InPlaceFrameTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  QString container = WriteContainer(QDir(folder.path()).filePath("item.tvo"));
};

TEST_F(InPlaceFrameTest, AnEmbeddedStartShowsTheInPlaceFrameWithItsOwnBarsAndNoOtherWindow) {
  EmbeddedApp e(folder.path());
  // The placement is stored before the start, so that a start which did apply saved placements
  // would find this one.
  e.settings.WriteString("Settings", "WindowPos", "0:1:-1:-1:-1:-1:40:50:640:550");
  ASSERT_TRUE(e.Start(container));
  CJwInPlaceFrame* frame = e.Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(frame->isWindow());
  EXPECT_FALSE(e.app->MainFrame()->isVisible());
  EXPECT_TRUE(e.app->MainFrame()->MdiArea().subWindowList().isEmpty());
  EXPECT_TRUE(e.app->MainFrame()->Projects().Items().isEmpty());
  // The rectangle is the one the stored string describes: its last four numbers are left 40, top
  // 50, right 640 and bottom 550, which makes 640 - 40 = 600 wide and 550 - 50 = 500 high.
  EXPECT_NE(frame->geometry(), QRect(40, 50, 600, 500)) << "no saved placement is applied";

  // This order is also what the positions below rely on: action 0 is command 57635 and action 1 is
  // command 57634.
  EXPECT_EQ(ButtonIds(frame->StandardBar()).join(' '), "57635 57634 57637 - 57664 57669");
  EXPECT_FALSE(frame->StandardBar().actions().at(1)->icon().isNull()) << "the shell's images";
  EXPECT_TRUE(frame->StandardBar().actions().at(1)->isEnabled()) << "copy, with a drawing";
  EXPECT_FALSE(frame->StandardBar().actions().at(0)->isEnabled()) << "cut";
  EXPECT_EQ(frame->centralWidget(), &frame->View());
  EXPECT_EQ(&frame->View().Document(), &frame->Document());
  EXPECT_EQ(frame->windowTitle().toStdString(), frame->Document().GetCaption());
  EXPECT_EQ(frame->windowTitle(), "item.tvo");

  // Its bars are the current ones, and show the document's states.
  EXPECT_EQ(e.app->LayerBars().GroupBar(), &frame->LayerGroupBar());
  EXPECT_EQ(e.app->LayerBars().LayerBar(), &frame->LayerBar());
  // Group 3 is the one PlanFields hides, so this shows that the bar was filled from the file and
  // not left at its first images.
  EXPECT_EQ(frame->LayerGroupBar().ImageOfButton(2 + 3), kHiddenImage);
  EXPECT_EQ(frame->LayerGroupBar().ImageOfButton(2 + 0), 32) << "group 0 is the write group";
  EXPECT_EQ(frame->LayerBar().ImageOfButton(2 + 0), 32) << "layer 0 is the write layer";
  EXPECT_TRUE(frame->LayerGroupBar().ButtonAction(2)->isChecked());

  // With the flag cleared the close has nothing to write, so this test sees only the window and
  // the bars go.
  frame->Document().Shell().SetModified(false);
  ASSERT_TRUE(frame->close());
  ProcessEvents();
  // The local pointer frame is no longer valid from here on; only the application may be asked.
  EXPECT_EQ(e.Frame(), nullptr) << "the frame goes when it closes";
  EXPECT_EQ(e.app->LayerBars().GroupBar(), &e.app->MainFrame()->Bars().GroupBar()) << "the bars are handed back";
  EXPECT_EQ(e.app->LayerBars().LayerBar(), &e.app->MainFrame()->Bars().LayerBar());
  // Ending the application here, before the end of the test, lets the settings be read after its
  // whole shutdown. The store is a member of its own and stays usable, and the later reset in the
  // destructor finds nothing left to do.
  e.app.reset();
  EXPECT_EQ(e.settings.ReadString("Settings", "WindowPos"), "0:1:-1:-1:-1:-1:40:50:640:550") << "nothing written";
}

TEST_F(InPlaceFrameTest, TheFrameCarriesTheProgramsIcon) {
  EmbeddedApp e(folder.path());
  ASSERT_TRUE(e.Start(container));
  EXPECT_FALSE(e.Frame()->windowIcon().isNull());
  // Copies of one QIcon share a cache key, while icons built separately have different ones.
  // Equality therefore asks that ApplicationIcon() hands out the same icon each time and that the
  // frame uses it.
  EXPECT_EQ(e.Frame()->windowIcon().cacheKey(), ApplicationIcon().cacheKey());
}

// An embedded start on a container that cannot be read says why before it
// ends: an empty file is no drawing, a cut one is a damaged container.
TEST_F(InPlaceFrameTest, AnUnreadableContainerIsSaidToBeSoBeforeTheStartEnds) {
  // The broken files are cut from this intact container: none of it, the first half, and the first
  // 512 bytes, which are just the header of a compound file.
  const QByteArray whole = BytesOf(container);
  struct Case {
    const char* name;
    QByteArray bytes;
    std::string message;
  };
  const Case cases[] = {
      {"empty.tvo", {}, shelltexts::kNotADrawing},
      {"cut.tvo", whole.left(whole.size() / 2), messages::kDamagedContainer},
      {"header.tvo", whole.left(512), messages::kDamagedContainer},
  };
  for (const Case& c : cases) {
    const QString path = QDir(folder.path()).filePath(c.name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    // The file is closed before the start so that the application finds all the bytes on disk and
    // not in this object's buffer.
    file.close();
    EmbeddedApp e(folder.path());
    EXPECT_FALSE(e.Start(path)) << c.name;
    EXPECT_EQ(e.Frame(), nullptr);
    // Exactly one message is expected; the ASSERT also keeps the next line from indexing an empty
    // list.
    ASSERT_EQ(e.prompts.shown.size(), 1u) << c.name;
    // Only the beginning is compared, so further text after the reason is allowed.
    EXPECT_TRUE(e.prompts.shown[0].starts_with(c.message)) << c.name << ": " << e.prompts.shown[0];
  }
}

// A FIFO named on the command line is refused at once with the reason; the
// container check used to wait on it for a writer, with the splash showing.
TEST_F(InPlaceFrameTest, AFifoOnTheCommandLineIsRefusedWithoutWaiting) {
  // Nothing here ever opens the FIFO for writing, so a plain blocking open for reading would never
  // return and the test would hang instead of failing.
  const QString fifo = QDir(folder.path()).filePath("drawing.jwc");
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
  EmbeddedApp e(folder.path());
  // Without --embedding a file that cannot be opened does not end the program, unlike the
  // unreadable container above, so run is true here.
  EXPECT_TRUE(e.app->InitInstance({fifo}, false).run) << "the program goes on with its browse window";
  ProcessEvents();
  ASSERT_EQ(e.prompts.shown.size(), 1u);
  EXPECT_EQ(e.prompts.shown[0],
            FilesNotOpenedMessage({{fifo.toStdString(), messages::FileProblemText(FileProblem::NotRegularFile)}}));
}

TEST_F(InPlaceFrameTest, ALayerPressActsOnTheDocumentShowsOnTheFramesBarsAndMarksItModified) {
  EmbeddedApp e(folder.path());
  ASSERT_TRUE(e.Start(container));
  CJwInPlaceFrame& frame = *e.Frame();
  CJwDoc& document = frame.Document();
  // Reading the file or showing the window may have set the flag. Clearing it first makes sure
  // that a set flag further down comes from the press.
  document.Shell().SetModified(false);
  CLayerToolBar& mainGroups = e.app->MainFrame()->Bars().GroupBar();
  // The main frame's image is kept from before the press, to be compared after it: the hidden main
  // frame has bars of its own that must not follow.
  const int mainImage = mainGroups.ImageOfButton(2 + 5);

  Press(frame.LayerGroupBar(), 2 + 5, Qt::RightButton);
  EXPECT_EQ(document.Display().writeGroup, 5) << "the right button, recorded by the frame's own bar";
  EXPECT_EQ(mainGroups.ImageOfButton(2 + 5), mainImage) << "the main frame's bars are left alone";
  EXPECT_TRUE(document.Shell().IsModified());
  // The write images start at 32, so group 5 shows image 37.
  EXPECT_EQ(frame.LayerGroupBar().ImageOfButton(2 + 5), 32 + 5);
  EXPECT_TRUE(frame.LayerGroupBar().ButtonAction(2 + 5)->isChecked());
  EXPECT_FALSE(frame.LayerGroupBar().ButtonAction(2 + 0)->isChecked());

  document.Shell().SetModified(false);
  Press(frame.LayerBar(), 2 + 7, Qt::LeftButton);  // editable -> hidden
  // The layer bar shows the layers of the write group, which the press above made group 5. Button
  // 2 + 7 is its layer 7, and the flat index is 5 * 16 + 7 = 87, or 0x57.
  EXPECT_EQ(document.Drawing().LayerStates().layerVisible[0x57], 0);
  EXPECT_EQ(frame.LayerBar().ImageOfButton(2 + 7), kHiddenImage);
  EXPECT_TRUE(document.Shell().IsModified());
}

TEST_F(InPlaceFrameTest, TheEmbeddedViewOffersTheZoomPopupAndChoosingAZoomMarksTheDocumentModified) {
  EmbeddedApp e(folder.path());
  ASSERT_TRUE(e.Start(container));
  CJwView& view = e.Frame()->View();
  e.Frame()->Document().Shell().SetModified(false);
  // The popup comes from a right press and release at the same point, without a drag in between.
  QTest::mousePress(&view, Qt::RightButton, {}, {60, 60});
  QTest::mouseRelease(&view, Qt::RightButton, {}, {60, 60});
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* fifty = menu->actions().at(6);
  // The text is checked before the action is triggered, so a menu in another order fails here
  // instead of quietly choosing another zoom.
  ASSERT_EQ(fifty->text(), "50.00%");
  fifty->trigger();
  menu->close();
  ProcessEvents();
  // The menu's percentage is stored as a factor: 50.00% becomes 0.5.
  EXPECT_EQ(e.Frame()->Document().Display().OutZoom, 0.5);
  EXPECT_TRUE(e.Frame()->Document().Shell().IsModified());
}

TEST_F(InPlaceFrameTest, TheZoomPopupsDrawPropertiesOpensTheDialogForTheEmbeddedDocument) {
  EmbeddedApp e(folder.path());
  ASSERT_TRUE(e.Start(container));
  CJwView& view = e.Frame()->View();
  QTest::mousePress(&view, Qt::RightButton, {}, {60, 60});
  QTest::mouseRelease(&view, Qt::RightButton, {}, {60, 60});
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* properties = menu->actions().at(0);
  ASSERT_EQ(properties->text(), "ドロープロパティ");
  EXPECT_TRUE(properties->isEnabled());
  QString opened;
  // The script has to be in place before the action is triggered, because a modal dialog holds
  // that call until someone answers it.
  const ModalScript user([&](QDialog& dialog) {
    opened = dialog.windowTitle();
    auto* outZoom = dialog.findChild<QLineEdit*>("1000");
    // Selecting the old text makes the typed digits replace it instead of being added to it. The
    // field holds a percentage, so 90 ends up as the factor 0.9.
    outZoom->selectAll();
    QTest::keyClicks(outZoom, "90");
    dialog.accept();
  });
  // The popup is closed before the dialog opens, since an open popup would take the mouse and
  // keyboard input meant for it.
  menu->close();
  properties->trigger();
  ProcessEvents();
  EXPECT_EQ(opened, "ドロープロパティ");
  EXPECT_EQ(e.Frame()->Document().Display().OutZoom, 0.9);
}

TEST_F(InPlaceFrameTest, ClosingWritesTheChangedContainerBackUnderTheServersClassId) {
  // Kept outside the block, so the flags outlive the application and can be compared with what the
  // file holds.
  std::vector<std::uint8_t> flagsAtClose;
  {
    // The inner block ends the application completely before the file is read again.
    EmbeddedApp e(folder.path());
    ASSERT_TRUE(e.Start(container));
    Press(e.Frame()->LayerGroupBar(), 2 + 3, Qt::LeftButton);  // hidden -> display-only
    // Group 0 is still the write group, as a left press does not change it, so the flat index is 0
    // * 16 + 9 = 0x09.
    Press(e.Frame()->LayerBar(), 2 + 9, Qt::LeftButton);       // layer 0x09: editable -> hidden
    flagsAtClose = LayerFlags(e.Frame()->Document());
    ASSERT_TRUE(e.Frame()->close());
    ProcessEvents();
    EXPECT_EQ(e.Frame(), nullptr);
    // A write-back that succeeds asks nothing.
    EXPECT_TRUE(e.prompts.shown.empty());
  }
  EXPECT_EQ(GsfCompoundFile().ReadRootClassId(container.toStdString()), kDocumentServerClassId);
  Reopened again(container);
  ASSERT_TRUE(again.loaded);
  // Comparing all the flags also shows that the write changed none besides the two that were
  // pressed.
  EXPECT_EQ(LayerFlags(*again.doc), flagsAtClose);
  EXPECT_NE(again.doc->Drawing().LayerStates().groupVisible[3], 0) << "group 3 was hidden in the file";
  EXPECT_EQ(again.doc->Drawing().LayerStates().layerVisible[0x09], 0) << "layer 0x09 was shown in the file";
}

// A paint marks the document modified only when its display state was read whole.
struct PaintCase {
  const char* name;
  std::size_t extraStateBytes;  // beyond the state this program knows
  // True when the paint is to mark the document modified, and so when the close is to replace the
  // file.
  bool written;
};

class PaintThenClose : public InPlaceFrameTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(PaintThenClose, WritesBackOnlyWhatThePaintMarked) {
  // Starts from a default display state in this program's own encoding. Padding by 0 bytes leaves
  // it exactly as known, while 132 more bytes make it longer than this program can read whole.
  const auto initial = EncodeDisplayState(DisplayState{});
  fixtures::ContainerFields described;
  described.displayState = std::vector<std::uint8_t>(initial.begin(), initial.end());
  described.displayState->resize(described.displayState->size() + GetParam().extraStateBytes, 0);
  // Replaces the fixture's container, so it has to come before the bytes and time are noted and
  // before the start.
  WriteContainer(container, described);
  const QByteArray before = BytesOf(container);
  const QDateTime stamp = QFileInfo(container).lastModified();

  EmbeddedApp e(folder.path());
  ASSERT_TRUE(e.Start(container));
  e.Frame()->Document().Shell().SetModified(false);
  e.Paint();
  // Without a picture the case that expects no mark would pass for the wrong reason.
  ASSERT_FALSE(e.Frame()->View().Picture().isNull()) << "the view painted";
  EXPECT_EQ(e.Frame()->Document().Shell().IsModified(), GetParam().written);
  ASSERT_TRUE(e.Frame()->close());
  ProcessEvents();
  // Checks both directions at once: the server's id must be there when a write is expected and
  // must be absent when none is.
  EXPECT_EQ(GsfCompoundFile().ReadRootClassId(container.toStdString()) == kDocumentServerClassId, GetParam().written);
  if (!GetParam().written) {
    EXPECT_EQ(BytesOf(container), before);
    EXPECT_EQ(QFileInfo(container).lastModified(), stamp);
  }
}

INSTANTIATE_TEST_SUITE_P(InPlaceFrame, PaintThenClose,
                         ::testing::Values(PaintCase{"StateReadWhole", 0, true},
                                           PaintCase{"StateOfANewerVersion", 132, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InPlaceFrameTest, AnUnmodifiedCloseWritesNothing) {
  // Noted before the start, so a write while opening would show as well as one on closing. The
  // time catches a rewrite that happens to produce the same bytes.
  const QByteArray before = BytesOf(container);
  const QDateTime stamp = QFileInfo(container).lastModified();
  EmbeddedApp e(folder.path());
  ASSERT_TRUE(e.Start(container));
  e.Frame()->Document().Shell().SetModified(false);
  ASSERT_TRUE(e.Frame()->close());
  ProcessEvents();
  EXPECT_EQ(BytesOf(container), before);
  EXPECT_EQ(QFileInfo(container).lastModified(), stamp);
  EXPECT_EQ(GsfCompoundFile().ReadRootClassId(container.toStdString()), kForeignClassId);
}

// A folder no file can be made in, even by the superuser: the mode bits, and
// the immutable flag where the file system has one.
class LockedFolder {
 public:
  // The mode bits go first, because a folder that is already immutable refuses a change of its
  // mode. Unlock undoes the two in the opposite order for the same reason.
  explicit LockedFolder(const QString& path) : path_(path) {
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    SetImmutable(true);
  }
  // Unlocking here covers a test that leaves early through an ASSERT or a skip; otherwise the
  // temporary directory could not be removed. Calling Unlock twice does no harm.
  ~LockedFolder() { Unlock(); }
  void Unlock() {
    SetImmutable(false);
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  // Tries to create a file and reports whether that failed. The steps above can fail without
  // notice, so a test must ask this before it relies on the lock.
  bool Holds() const {
    QFile probe(QDir(path_).filePath("probe"));
    const bool made = probe.open(QIODevice::WriteOnly);
    if (made) probe.remove();
    return !made;
  }

 private:
  // Does nothing where the folder cannot be opened or the file system has no such flags. The flags
  // are read first and only the one bit is changed, so the others are kept. Setting this bit needs
  // a privilege that ordinary users lack; for them the mode bits are enough.
  void SetImmutable(bool on) {
    const int fd = ::open(path_.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }
  QString path_;
};

TEST_F(InPlaceFrameTest, AFailedWriteKeepsTheOldFileAndTheWindowUntilTheFolderTakesIt) {
  // Only this subfolder is locked. The settings and marker files live in the folder above it,
  // which stays writable.
  QDir(folder.path()).mkdir("locked");
  const QString path = WriteContainer(QDir(folder.path()).filePath("locked/item.tvo"));
  const QByteArray before = BytesOf(path);
  EmbeddedApp e(folder.path());
  ASSERT_TRUE(e.Start(path));
  Press(e.Frame()->LayerGroupBar(), 2 + 3, Qt::LeftButton);
  ASSERT_TRUE(e.Frame()->Document().Shell().IsModified());

  // Locked after the start and the press, so the write on close is the first thing it can stop.
  // The lock is declared after the application and is therefore released before the application
  // ends.
  LockedFolder lock(QDir(folder.path()).filePath("locked"));
  if (!lock.Holds()) GTEST_SKIP() << "this file system lets the superuser write into any folder";
  e.prompts.answers = {PromptAnswer::No};  // not closing without writing
  EXPECT_FALSE(e.Frame()->close());
  ProcessEvents();
  ASSERT_NE(e.Frame(), nullptr) << "the window stays";
  EXPECT_TRUE(e.Frame()->isVisible());
  EXPECT_TRUE(e.Frame()->Document().Shell().IsModified());
  EXPECT_EQ(e.prompts.shown, std::vector<std::string>{CannotWriteBackMessage(
                                 QFileInfo(path).absoluteFilePath().toStdString(), {FileProblem::NoPermission, {}})});
  EXPECT_EQ(BytesOf(path), before) << "the old file is whole";
  // The lock leaves the folder readable, so it can still be listed.
  EXPECT_EQ(QDir(QDir(folder.path()).filePath("locked")).entryList(QDir::Files), QStringList{"item.tvo"})
      << "no temporary file is left behind";

  lock.Unlock();
  // The document is still marked modified after the failed write, which is why this close tries to
  // write again.
  EXPECT_TRUE(e.Frame()->close()) << "a second close, once the folder takes the file, writes and closes";
  ProcessEvents();
  EXPECT_EQ(e.Frame(), nullptr);
  EXPECT_EQ(GsfCompoundFile().ReadRootClassId(path.toStdString()), kDocumentServerClassId);
  Reopened again(path);
  ASSERT_TRUE(again.loaded);
  EXPECT_NE(again.doc->Drawing().LayerStates().groupVisible[3], 0);
}

TEST_F(InPlaceFrameTest, AfterAFailedWriteTheWindowClosesWithoutWritingWhenTheUserSaysSo) {
  QDir(folder.path()).mkdir("locked");
  const QString path = WriteContainer(QDir(folder.path()).filePath("locked/item.tvo"));
  const QByteArray before = BytesOf(path);
  EmbeddedApp e(folder.path());
  ASSERT_TRUE(e.Start(path));
  Press(e.Frame()->LayerGroupBar(), 2 + 3, Qt::LeftButton);
  ASSERT_TRUE(e.Frame()->Document().Shell().IsModified());

  LockedFolder lock(QDir(folder.path()).filePath("locked"));
  if (!lock.Holds()) GTEST_SKIP() << "this file system lets the superuser write into any folder";
  // One answer for each close: No keeps the window after the first failure, Yes lets it go after
  // the second. The folder stays locked throughout, so neither close can write.
  e.prompts.answers = {PromptAnswer::No, PromptAnswer::Yes};
  EXPECT_FALSE(e.Frame()->close());
  ProcessEvents();
  ASSERT_NE(e.Frame(), nullptr);
  EXPECT_TRUE(e.Frame()->close()) << "the second close, answered Yes, closes without writing";
  ProcessEvents();
  EXPECT_EQ(e.Frame(), nullptr);
  EXPECT_EQ(e.prompts.shown.size(), 2u);
  EXPECT_EQ(BytesOf(path), before);
}

// The container behind a link and a read-only one: the link's target gets
// the drawing and stays a link's target; a read-only file is replaced only
// after the user agrees, keeping its mode.
TEST_F(InPlaceFrameTest, WriteBackGoesThroughALinkAndAsksBeforeReplacingAReadOnlyFile) {
  const QString real = WriteContainer(QDir(folder.path()).filePath("real.tvo"));
  const QString link = QDir(folder.path()).filePath("link.tvo");
  ASSERT_TRUE(QFile::link(real, link));
  ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  const QByteArray before = BytesOf(real);
  EmbeddedApp e(folder.path());
  // Started through the link, so the application knows the container only by the link's path.
  ASSERT_TRUE(e.Start(link));
  Press(e.Frame()->LayerGroupBar(), 2 + 3, Qt::LeftButton);

  e.prompts.answers = {PromptAnswer::No, PromptAnswer::No};  // keep the read-only file; keep the window
  EXPECT_FALSE(e.Frame()->close());
  ProcessEvents();
  ASSERT_NE(e.Frame(), nullptr);
  EXPECT_EQ(BytesOf(real), before);
  // Two questions come from one close: first whether to replace the read-only file, then, as that
  // was refused, whether to close without writing.
  ASSERT_EQ(e.prompts.shown.size(), 2u);
  // absoluteFilePath does not resolve links, so the question names the path the user gave and not
  // the target.
  EXPECT_EQ(e.prompts.shown[0], ReplaceReadOnlyQuestion(QFileInfo(link).absoluteFilePath().toStdString()));

  e.prompts.answers = {PromptAnswer::Yes};
  EXPECT_TRUE(e.Frame()->close());
  ProcessEvents();
  EXPECT_EQ(e.Frame(), nullptr);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  // The link is still a link and the file behind it has changed, so the write went to the target
  // and did not put a new file in the link's place.
  EXPECT_NE(BytesOf(real), before);
  // An exact comparison: owner and group may read, and no write permission has been left over from
  // the replacing.
  EXPECT_EQ(std::filesystem::status(real.toStdString()).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  Reopened again(link);
  ASSERT_TRUE(again.loaded);
  EXPECT_NE(again.doc->Drawing().LayerStates().groupVisible[3], 0);
}

// A picture of the in-place frame with the A3 sample, for a person to look
// at; run under xvfb-run for real window frames. The sample is copied, as the
// close writes the container back.
TEST(InPlaceFrameScreenshot, TheA3SampleEditedInPlace) {
  QTemporaryDir folder;
  const QString copy = QDir(folder.path()).filePath("plan-a3.tvo");
  ASSERT_TRUE(QFile::copy(QStringLiteral(TARVO_SOURCE_DIR "/samples/plan-a3.tvo"), copy));
  EmbeddedApp e(folder.path());
  ASSERT_TRUE(e.Start(copy));
  // The size is set before Paint, which then adds its 16 pixels each way, so 1016 by 776 is asked
  // for in the end.
  e.Frame()->setGeometry(40, 40, 1000, 760);
  Press(e.Frame()->LayerGroupBar(), 2 + 5, Qt::LeftButton);
  // Waits for the finished picture; grabbing earlier could catch the view before its drawing is
  // there.
  e.Paint();
  ASSERT_TRUE(QDir().mkpath(TARVO_ARTIFACT_DIR));
  const QImage picture = e.Frame()->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(TARVO_ARTIFACT_DIR "/in-place-frame-plan-a3.png"));
  EXPECT_TRUE(e.Frame()->close());
}

}  // namespace
}  // namespace tarvo::testing
