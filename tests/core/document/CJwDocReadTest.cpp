#include <gtest/gtest.h>

#include "core/document/DisplayStateBytes.h"
#include "core/document/DocumentMessages.h"
#include "core/document/StatusPanes.h"
#include "core/model/CommandIds.h"
#include "fixtures/ChangeLog.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using fixtures::BuildContainerStream;
using fixtures::BuildDrawing;
using fixtures::BuildSymbol;
using fixtures::DocumentHarness;
using fixtures::DrawingFields;

DrawingFields PlanDrawing() {
  DrawingFields s;
  s.title = "  \x81\x40Plan 1\x81\x40 ";  // double-byte and single-byte spaces around it
  s.paperCode = 3;
  s.writeLayerCode = 0x25;
  s.groupScale[2] = 50;
  s.groupNames[2] = "GRP2";
  s.layerNames[0x25] = "L25";
  s.entities.lines = {{0, 0, 10, 0}, {0, 0, 300, 0}, {0, 0, 50, 0}};
  s.entities.texts = {{0, 0, 10, 0, "hello"}, {0, 0, 1, 0, "x", 1, 0, 0, 0x0FFFFu}};
  return s;
}

TEST(CJwDocRead, LoadsADrawingWithItsDerivedValues) {
  DocumentHarness h;
  ASSERT_TRUE(h.Load(BuildDrawing(PlanDrawing()), "plan.jwc"));
  const CJwDoc& d = *h.doc;
  EXPECT_TRUE(d.IsLoaded());
  EXPECT_EQ(d.Drawing().FileKind(), jwc::kKindDrawing);
  EXPECT_EQ(d.Drawing().PaperUnitsLong(), 518);
  EXPECT_EQ(d.Drawing().PaperUnitsShort(), 368);
  EXPECT_DOUBLE_EQ(d.Drawing().UnitsPerMm(), 518.0 / 420.0);
  EXPECT_DOUBLE_EQ(d.Drawing().TenthMmPerUnit(), 420.0 / 518.0 * 10.0);
  EXPECT_EQ(d.Display().writeGroup, 2);
  EXPECT_EQ(d.Drawing().DrawingTitle(), "Plan 1");
  EXPECT_EQ(d.Drawing().GroupName(2), "GRP2");
  EXPECT_EQ(d.Drawing().LayerName(0x25), "L25");
  EXPECT_EQ(d.Drawing().TextString(0), "hello");
  EXPECT_EQ(d.Drawing().TextString(1), "");  // address outside the pool: no string
  EXPECT_EQ(d.ViewWindows().ViewWindow(), (DrawingWindow{0, 368, 518, 0}));
  EXPECT_EQ(d.ViewWindows().PreviousWindow(), d.ViewWindows().ViewWindow());
  EXPECT_EQ(d.Printing().printWindow, d.ViewWindows().ViewWindow());
  const DrawingTables& c = d.Drawing().Tables();
  EXPECT_DOUBLE_EQ(c.textKindHeight[1], 20 * 0.1 * d.Drawing().UnitsPerMm());
  EXPECT_DOUBLE_EQ(c.textKindHalfWidth[1], 20 * 0.1 * d.Drawing().UnitsPerMm() * 0.5);
  EXPECT_EQ(c.textKindColor[3], 2);
  // The read begins by asking the active view to close its print bar, and
  // an ordinary document's drawing goes into the project tree.
  EXPECT_EQ(h.frame.commandsSent, std::vector<int>{commands::kReleaseCommandBar});
  ASSERT_EQ(h.frame.treeAdds.size(), 1u);
  EXPECT_EQ(h.frame.lastGroupNames.size(), 256u);
  EXPECT_EQ(h.frame.lastGroupNames[32], 'G');
  EXPECT_EQ(h.extensions.textCommandsRun, 1);
  EXPECT_EQ(h.doc->GetCaption(), "plan.jwc (Plan 1)");
}

TEST(CJwDocRead, BrowseDocumentStaysOutOfTheProjectTree) {
  DocumentHarness h(/*browse=*/true);
  ASSERT_TRUE(h.Load(BuildDrawing(PlanDrawing())));
  EXPECT_TRUE(h.frame.treeAdds.empty());
  h.doc->ClearDrawing();
  EXPECT_TRUE(h.frame.treeRemoves.empty());
}

TEST(CJwDocRead, ClearDrawingRemovesTheTreeItemAndUnloads) {
  DocumentHarness h;
  ASSERT_TRUE(h.Load(BuildDrawing(PlanDrawing())));
  const ProjectTreeItem item = h.frame.nextItem;  // the one the frame handed out
  ASSERT_NE(item, 0u);
  h.doc->ClearDrawing();
  EXPECT_EQ(h.frame.treeRemoves, std::vector<ProjectTreeItem>{item});
  EXPECT_FALSE(h.doc->IsLoaded());
  EXPECT_EQ(h.doc->GetCaption(), "");
  EXPECT_FALSE(h.doc->Drawing().EntityArea().empty());  // buffers are kept until the next read
}

// A drawing or symbol read into a document that showed another starts at its
// own frame, and going back from there stays on it: the window the document
// showed before is not the previous window of what it shows now.
TEST(CJwDocRead, AReadStartsAtTheFrameWithNoWindowOfTheDrawingBefore) {
  fixtures::SymbolFields symbol;
  symbol.divisor = 2;
  symbol.scale = 50;
  symbol.entities.lines = {{0, 0, 1, 1}};
  for (const auto& [name, bytes] :
       {std::pair{"again.jwc", BuildDrawing(PlanDrawing())}, std::pair{"part.jwk", BuildSymbol(symbol)}}) {
    DocumentHarness h;
    ASSERT_TRUE(h.Load(BuildDrawing(PlanDrawing()), "plan.jwc"));
    h.doc->ViewWindows().SetViewWindow({10, 20, 30, 0});
    h.doc->ViewWindows().SetViewWindow({11, 21, 31, 1});
    ASSERT_TRUE(h.Load(bytes, name));
    const DrawingWindow frame = h.doc->Drawing().FrameRect();
    EXPECT_EQ(h.doc->ViewWindows().ViewWindow(), frame) << name;
    EXPECT_EQ(h.doc->ViewWindows().PreviousWindow(), frame) << name;
    EXPECT_EQ(h.doc->Printing().printWindow, frame) << name;
  }
}

TEST(CJwDocRead, PaperUnitsDefaultAndNoPaperCodesStayFinite) {
  struct Case {
    std::int32_t paperCode, unitsLong;
    std::int32_t expectLong, expectShort;
    double expectUnitsPerMm;
  };
  for (const Case& c : {Case{3, 0, 518, 368, 518.0 / 420.0}, Case{0, 1000, 1000, 710, 1000.0 / 1189.0},
                        Case{6, 0, 518, 368, 1.0}, Case{99, 0, 518, 368, 1.0}, Case{-4, 0, 518, 368, 1.0}}) {
    DocumentHarness h;
    DrawingFields s;
    s.paperCode = c.paperCode;
    s.paperUnitsLong = c.unitsLong;
    ASSERT_TRUE(h.Load(BuildDrawing(s)));
    EXPECT_EQ(h.doc->Drawing().PaperUnitsLong(), c.expectLong) << c.paperCode;
    EXPECT_EQ(h.doc->Drawing().PaperUnitsShort(), c.expectShort) << c.paperCode;
    EXPECT_DOUBLE_EQ(h.doc->Drawing().UnitsPerMm(), c.expectUnitsPerMm) << c.paperCode;
  }
}

TEST(CJwDocRead, UnreadableFileGivesNoMessageAndKindEight) {
  DocumentHarness h;
  EXPECT_FALSE(h.Load(std::vector<std::uint8_t>(500, 'z')));
  EXPECT_EQ(h.doc->Drawing().FileKind(), jwc::kKindUnreadable);
  EXPECT_TRUE(h.prompts.shown.empty());
  EXPECT_EQ(h.doc->Drawing().DrawingTitle(), "");
}

TEST(CJwDocRead, DamagedFileShowsTheMessageAndStaysOutOfTheTree) {
  DocumentHarness h;
  DrawingFields s = PlanDrawing();
  s.truncateBy = 10;
  EXPECT_FALSE(h.Load(BuildDrawing(s)));
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{messages::kReadFailed});
  EXPECT_FALSE(h.doc->IsLoaded());
  EXPECT_TRUE(h.frame.treeAdds.empty());
}

// A file that cannot be opened is named with the reason, whether it is
// loaded for browsing or opened as a document.
TEST(CJwDocRead, CannotOpenSaysWhichFileAndWhy) {
  for (const FileProblem problem : {FileProblem::Missing, FileProblem::NoPermission, FileProblem::NotRegularFile}) {
    for (const bool opened : {false, true}) {
      DocumentHarness h;
      const std::string path = (h.folder / "plan.jwc").string();
      if (problem != FileProblem::Missing) h.fileAccess.problems[path] = problem;
      EXPECT_FALSE(opened ? h.doc->OnOpenDocument(path) : h.doc->LoadFile(path));
      const std::string expected =
          std::string(messages::kCannotOpenFile) + "\n" + path + "\n" + messages::FileProblemText(problem);
      EXPECT_EQ(h.prompts.shown, std::vector<std::string>{expected});
      EXPECT_EQ(h.doc->LastRead().problem, ReadProblem::CannotOpen);
    }
  }
  EXPECT_NE(messages::FileProblemText(FileProblem::NotRegularFile), messages::FileProblemText(FileProblem::Missing));
}

// Reading quietly (a browse window flipping through a folder, the files of
// the command line) shows no box: the document keeps why the read failed,
// and which file it was, until the next read.
TEST(CJwDocRead, AQuietReadKeepsTheReasonInsteadOfShowingIt) {
  DrawingFields truncated = PlanDrawing();
  truncated.truncateBy = 10;
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    ReadProblem problem;
  };
  for (const auto& [bytes, reason, problem] : std::initializer_list<Case>{
           {{}, messages::kNotADrawingReason, ReadProblem::NotADrawing},
           {std::vector<std::uint8_t>(500, 'z'), messages::kNotADrawingReason, ReadProblem::NotADrawing},
           {BuildDrawing(truncated), "ファイルの読込に失敗しました\nファイルが破損している可能性もあります",
            ReadProblem::Damaged},
       }) {
    DocumentHarness h(true);
    h.doc->SetQuietReads(true);
    const std::string path = h.File("bad.jwc", bytes);
    EXPECT_FALSE(h.doc->LoadFile(path));
    EXPECT_TRUE(h.prompts.shown.empty());
    EXPECT_EQ(h.doc->LastRead().problem, problem);
    EXPECT_EQ(h.doc->LastRead().reason, reason);
    EXPECT_EQ(h.doc->LastRead().path, path);
    EXPECT_EQ(h.doc->GetCaption(), "bad.jwc") << "the window is named after the file";
    EXPECT_TRUE(h.doc->LoadFile(h.File("plan.jwc", BuildDrawing(PlanDrawing()))));
    EXPECT_EQ(h.doc->LastRead().reason, "");
  }
  DocumentHarness h(true);
  h.doc->SetQuietReads(true);
  const std::string missing = (h.folder / "gone.jwc").string();
  EXPECT_FALSE(h.doc->LoadFile(missing));
  EXPECT_TRUE(h.prompts.shown.empty());
  EXPECT_EQ(h.doc->LastRead().reason, messages::FileProblemText(FileProblem::Missing));
}

// A browse window whose file failed is told at once (it shows the reason).
TEST(CJwDocRead, AFailedLoadTellsTheViewsAndTheTitle) {
  DocumentHarness h(true);
  h.doc->SetQuietReads(true);
  fixtures::ChangeLog changes;
  h.doc->AddObserver(&changes);
  EXPECT_FALSE(h.doc->LoadFile(h.File("bad.jwc", {})));
  EXPECT_EQ(changes.Count(kChangeRedraw | kChangeTitle), 1);
  h.doc->RemoveObserver(&changes);
}

TEST(CJwDocRead, DamagedContainerIsSaidToBeOne) {
  DocumentHarness h;
  h.compoundFiles.damaged.insert("/drawings/broken.tvo");
  EXPECT_FALSE(h.doc->OnOpenDocument("/drawings/broken.tvo"));
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{messages::kDamagedContainer});
  EXPECT_EQ(h.doc->LastRead().problem, ReadProblem::Damaged);
  EXPECT_FALSE(h.doc->IsLoaded());
}

// The browse grid pages containers too: loaded for browsing, a container's
// drawing shows with its stored display state, and the document stays a
// browse document without a path name of its own.
TEST(CJwDocRead, LoadingAContainerForBrowsingReadsItsDrawing) {
  DocumentHarness h(true);
  fixtures::DrawingFields fields;
  fields.title = "plan";
  h.compoundFiles.files["/drawings/plan.tvo"] = {
      "Contents", fixtures::BuildContainerStream(fixtures::BuildDrawing(fields)), {}};
  EXPECT_TRUE(h.doc->LoadFile("/drawings/plan.tvo"));
  EXPECT_TRUE(h.doc->Drawing().IsContainer());
  EXPECT_EQ(h.doc->Drawing().DrawingTitle(), "plan");
  EXPECT_EQ(h.doc->Shell().SourcePath(), "/drawings/plan.tvo");
  EXPECT_TRUE(h.doc->Shell().PathName().empty());
  h.compoundFiles.damaged.insert("/drawings/broken.tvo");
  EXPECT_FALSE(h.doc->LoadFile("/drawings/broken.tvo"));
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{messages::kDamagedContainer});
}

TEST(CJwDocRead, CompoundFileWithoutContentsIsNoDrawing) {
  DocumentHarness h;
  h.compoundFiles.files["/drawings/other.doc"] = {"WordDocument", {1, 2, 3}, {}};
  EXPECT_FALSE(h.doc->OnOpenDocument("/drawings/other.doc"));
  EXPECT_TRUE(h.prompts.shown.empty());
  EXPECT_EQ(h.doc->LastRead().problem, ReadProblem::NotADrawing);
}

// A source that holds a drawing's header and claims an entity area larger
// than any memory; reading from it must say so, not call the file damaged.
class EndlessSource final : public ByteSource {
 public:
  explicit EndlessSource(std::vector<std::uint8_t> head) : head_(std::move(head)) {}
  std::size_t Read(std::uint8_t* dst, std::size_t n) override {
    const std::size_t count = std::min(n, head_.size() - pos_);
    std::copy_n(head_.data() + pos_, count, dst);
    pos_ += count;
    return count;
  }
  std::uint64_t Remaining() const override { return std::uint64_t{1} << 62; }

 private:
  std::vector<std::uint8_t> head_;
  std::size_t pos_ = 0;
};

// AddressSanitizer's operator new ends the program instead of throwing when
// memory runs out, so the failure this test needs cannot happen under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAllocationFailuresThrow = false;
#elif defined(__has_feature)
constexpr bool kAllocationFailuresThrow = !__has_feature(address_sanitizer);
#else
constexpr bool kAllocationFailuresThrow = true;
#endif

TEST(CJwDocRead, OutOfMemoryIsSaidToBeThat) {
  if (!kAllocationFailuresThrow) GTEST_SKIP() << "AddressSanitizer ends the program where an allocation would fail";
  // Counts so large that the entity area (hundreds of gigabytes) cannot fit in memory.
  DrawingFields s;
  s.numericList = "2000000000,2000000000,2000000000,0,0,0,0,0,0,0,0,3,0,0,1.0,1.0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  std::vector<std::uint8_t> bytes = BuildDrawing(s);
  bytes.resize(jwc::kDrawingHeaderLength);
  DocumentHarness h;
  EndlessSource source(std::move(bytes));
  EXPECT_FALSE(h.doc->ReadDrawing(source, "huge.jwc"));
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{messages::kOutOfMemory});
  EXPECT_EQ(h.doc->LastRead().problem, ReadProblem::OutOfMemory);
}

TEST(CJwDocRead, SymbolGetsSuppliedValues) {
  DocumentHarness h;
  fixtures::SymbolFields s;
  s.placementX = 4;
  s.placementY = 6;
  s.divisor = 2;
  s.scale = 50;
  s.entities.lines = {{0, 0, 1, 1}};
  ASSERT_TRUE(h.Load(BuildSymbol(s), "part.jwk"));
  const CJwDoc& d = *h.doc;
  EXPECT_EQ(d.Drawing().FileKind(), jwc::kKindSymbol);
  EXPECT_TRUE(h.frame.treeAdds.empty());
  EXPECT_DOUBLE_EQ(d.Drawing().GroupScale()[15], 50.0);
  EXPECT_EQ(d.Drawing().FrameRect(), (DrawingWindow{-12.0, 45.0, 56.0, -3.0}));
  EXPECT_DOUBLE_EQ(d.Drawing().Tables().textKindHeight[10], 10.0 * 50);
  EXPECT_DOUBLE_EQ(d.Drawing().Tables().textKindHalfWidth[1], 2.0 * 50 * 0.5);
  EXPECT_EQ(d.Drawing().Tables().textKindColor[4], 2);
  for (int a = 0; a < 256; ++a)
    ASSERT_TRUE(d.Drawing().LayerStates().layerVisible[a] && d.Drawing().LayerStates().layerEditable[a]);
  EXPECT_EQ(ScalePaneOf(d).text, " S = 1/50   ");
}

// A symbol is drawn at its scale to paper millimetres (its text sizes say so):
// that is its units per millimetre, in a fresh document and after a drawing
// alike, so that its points and pen widths print at their size.
TEST(CJwDocRead, ASymbolsUnitsPerMillimetreComeFromItsScale) {
  fixtures::SymbolFields s;
  s.scale = 50;
  s.entities.points = {{1, 1}};
  DocumentHarness fresh;
  ASSERT_TRUE(fresh.Load(BuildSymbol(s)));
  EXPECT_DOUBLE_EQ(fresh.doc->Drawing().Tables().unitsPerMm, 50);
  EXPECT_DOUBLE_EQ(fresh.doc->Drawing().UnitsPerMm(), 50);
  EXPECT_DOUBLE_EQ(fresh.doc->Drawing().TenthMmPerUnit(), 10.0 / 50);

  DocumentHarness after;
  ASSERT_TRUE(after.Load(BuildDrawing(PlanDrawing())));
  ASSERT_DOUBLE_EQ(after.doc->Drawing().Tables().unitsPerMm, 518.0 / 420);
  ASSERT_TRUE(after.Load(BuildSymbol(s)));
  EXPECT_DOUBLE_EQ(after.doc->Drawing().Tables().unitsPerMm, 50) << "not the drawing's before";

  s.scale = 0;  // no scale to go by: the first-run paper's value
  DocumentHarness unscaled;
  ASSERT_TRUE(unscaled.Load(BuildSymbol(s)));
  EXPECT_DOUBLE_EQ(unscaled.doc->Drawing().Tables().unitsPerMm, 518.0 / 420);
}

TEST(CJwDocRead, SymbolWithZeroDivisorHasAFiniteFrame) {
  DocumentHarness h;
  fixtures::SymbolFields s;
  s.divisor = 0;
  ASSERT_TRUE(h.Load(BuildSymbol(s)));
  EXPECT_EQ(h.doc->Drawing().FrameRect(), (DrawingWindow{-20.0, 96.0, 116.0, 0.0}));
}

TEST(CJwDocRead, ContainerRestoresItsStateOverTheLoadedValues) {
  DisplayState stored;
  stored.OutZoom = 0.5;
  stored.writeGroup = 7;
  stored.viewWindow = {10, 200, 300, 20};
  const auto state = EncodeDisplayState(stored);
  fixtures::ContainerFields c;
  c.displayState = std::vector<std::uint8_t>(state.begin(), state.end());

  DocumentHarness h;
  ASSERT_TRUE(h.doc->OnOpenDocument(h.File("a.tvo", BuildContainerStream(BuildDrawing(PlanDrawing()), c))));
  EXPECT_TRUE(h.doc->Drawing().IsContainer());
  EXPECT_DOUBLE_EQ(h.doc->Display().OutZoom, 0.5);
  EXPECT_EQ(h.doc->Display().writeGroup, 7);  // the stored write group wins over the header's
  EXPECT_EQ(h.doc->ViewWindows().ViewWindow(), (DrawingWindow{10, 200, 300, 20}));
  EXPECT_TRUE(h.doc->Drawing().IsStateComplete());
}

TEST(CJwDocRead, ContainerWithAnEmptyViewWindowShowsThePaper) {
  fixtures::ContainerFields c;  // the initial display state: view window all zero
  DocumentHarness h;
  ASSERT_TRUE(h.doc->OnOpenDocument(h.File("a.tvo", BuildContainerStream(BuildDrawing(PlanDrawing()), c))));
  EXPECT_EQ(h.doc->ViewWindows().ViewWindow(), h.doc->Drawing().FrameRect());
}

TEST(CJwDocRead, PartialStateReplacesOnlyItsBytes) {
  DisplayState stored;
  stored.OutZoom = 0.25;  // offset 16, inside the first 400 bytes
  stored.PrintRect = 0;   // offset 760, beyond them
  const auto state = EncodeDisplayState(stored);
  fixtures::ContainerFields c;
  c.displayState = std::vector<std::uint8_t>(state.begin(), state.begin() + 400);
  DocumentHarness h;
  ASSERT_TRUE(h.doc->OnOpenDocument(h.File("a.tvo", BuildContainerStream(BuildDrawing(PlanDrawing()), c))));
  EXPECT_DOUBLE_EQ(h.doc->Display().OutZoom, 0.25);
  EXPECT_EQ(h.doc->Display().PrintRect, 2);
}

TEST(CJwDocRead, LongerStateWarnsAndLoads) {
  fixtures::ContainerFields c;
  c.displayState = std::vector<std::uint8_t>(1000, 0);
  DocumentHarness h;
  ASSERT_TRUE(h.doc->OnOpenDocument(h.File("a.tvo", BuildContainerStream(BuildDrawing(PlanDrawing()), c))));
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{messages::kNewerVersion});
  EXPECT_FALSE(h.doc->Drawing().IsStateComplete());
}

TEST(CJwDocRead, OutOfRangeWriteGroupsFallBackToGroupZero) {
  DocumentHarness h;
  DrawingFields s;
  s.writeLayerCode = 0x7FF0;
  ASSERT_TRUE(h.Load(BuildDrawing(s)));
  EXPECT_EQ(h.doc->Display().writeGroup, 0);
}

TEST(CJwDocRead, CompoundFileLoadedForBrowsingIsUnreadable) {
  DocumentHarness h(/*browse=*/true);
  std::vector<std::uint8_t> ole(2048, 0);
  const std::uint8_t sig[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::copy(std::begin(sig), std::end(sig), ole.begin());
  EXPECT_FALSE(h.Load(ole, "x.tvo"));
  EXPECT_EQ(h.doc->Drawing().FileKind(), jwc::kKindUnreadable);
  EXPECT_TRUE(h.prompts.shown.empty());
}

TEST(CJwDocRead, ShiftAtCreationSkipsTheDefaultPropertySet) {
  DocumentHarness plain;
  DocumentHarness shifted(false, /*shift=*/true);
  EXPECT_EQ(plain.extensions.defaultSetApplied, 1);
  EXPECT_EQ(shifted.extensions.defaultSetApplied, 0);
}

// Each subsystem that joins a document (property sets, pages, text commands)
// is one extension in the list; every one of them acts, in its order.
TEST(CJwDocRead, EveryExtensionActsInItsOrder) {
  struct Logged : DocumentExtensions {
    Logged(std::string& log, char name) : log(log), name(name) {}
    void ApplyDefaultPropertySet(CJwDoc&) override { log += std::string("default ") + name + ";"; }
    void RunTextCommands(CJwDoc&) override { log += std::string("texts ") + name + ";"; }
    void StoreIntoCurrentPage(CJwDoc&) override { log += std::string("page ") + name + ";"; }
    std::string& log;
    char name;
  };
  std::string log;
  Logged a(log, 'a'), b(log, 'b');
  DocumentHarness h;
  DocumentEnvironment env = fixtures::FakeEnvironment(h.frame, h.prompts, h.compoundFiles, h.codec, h.fileAccess, a);
  env.extensions.push_back(&b);
  CJwDoc doc(env, false, false);
  ASSERT_TRUE(doc.LoadFile(h.File("plan.jwc", BuildDrawing(PlanDrawing()))));
  doc.Layers().OnAllLayerGroupsCommand();
  EXPECT_EQ(log, "default a;default b;texts a;texts b;page a;page b;");
}

// A read tells the observers that the picture, the layer states and the
// caption are new.
TEST(CJwDocRead, AReadReportsWhatItReplaced) {
  DocumentHarness h;
  fixtures::ChangeLog log;
  h.doc->AddObserver(&log);
  ASSERT_TRUE(h.Load(BuildDrawing(PlanDrawing())));
  EXPECT_EQ(log.Count(kChangeRedraw | kChangeLayerStates | kChangeTitle | kChangeEmbeddedPresentation), 1);
  h.doc->RemoveObserver(&log);
}

}  // namespace
}  // namespace tarvo
