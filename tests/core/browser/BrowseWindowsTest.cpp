// The browse modes over the file list of a folder of real drawing files and
// a fake MDI area: the grid's cells, paging, the mode changes and the windows
// that survive them, loading into browse windows and the edit-mode commands.
#include <gtest/gtest.h>

#include "FakeDocumentWindows.h"
#include "core/browser/BrowseGrid.h"
#include "core/browser/BrowseWindows.h"
#include "core/browser/FileList.h"
#include "core/model/CommandIds.h"
#include "fixtures/DrawingBuilder.h"
#include "fixtures/FakeFolderNamespace.h"

namespace tarvo::testing {
namespace {

using namespace commands;

struct CellCase {
  int mode, width, height, k;
  ScreenRect expected;
};

class CellRectTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellRectTest, CellsShareTheAreaLessSixPixels) {
  const CellCase& c = GetParam();
  EXPECT_EQ(CellRect(c.mode, c.width, c.height, c.k), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Grid, CellRectTest,
    ::testing::Values(CellCase{3, 606, 406, 0, {0, 0, 200, 133}}, CellCase{3, 606, 406, 4, {200, 133, 400, 266}},
                      CellCase{3, 606, 406, 8, {400, 266, 600, 399}}, CellCase{1, 806, 606, 0, {0, 0, 800, 600}},
                      CellCase{2, 807, 607, 3, {400, 300, 800, 600}}, CellCase{5, 1000, 800, 24, {792, 632, 990, 790}},
                      CellCase{5, 1000, 800, 7, {396, 158, 594, 316}}, CellCase{0, 606, 406, 0, {0, 0, 606, 406}}));

TEST(VerticalTiling, FewWindowsStandSideBySideMoreInColumns) {
  EXPECT_EQ(VerticalTileRects(2, 800, 600), (std::vector<ScreenRect>{{0, 0, 400, 600}, {400, 0, 800, 600}}));
  // Five windows: two columns, the last one holding the extra window.
  EXPECT_EQ(VerticalTileRects(5, 800, 600),
            (std::vector<ScreenRect>{
                {0, 0, 400, 300}, {0, 300, 400, 600}, {400, 0, 800, 200}, {400, 200, 800, 400}, {400, 400, 800, 600}}));
  EXPECT_TRUE(VerticalTileRects(0, 800, 600).empty());
}

// Forwards what the file list asks to the browse windows.
class ForwardingHost : public BrowserHost {
 public:
  explicit ForwardingHost(ApplicationState& state) : state_(state) {}
  int BrowseMode() const override { return state_.browseMode; }
  unsigned ExtensionFilter() const override { return kFilterAll; }
  void LoadIntoBrowseWindow(const std::string& path) override { browse->LoadIntoBrowseWindow(path); }
  void ShowFoundText(const std::string& path, const DrawingText& text) override { browse->ShowFoundText(path, text); }
  void OpenContainer(const std::string& path) override { browse->OpenContainer(path); }
  void ShowBrowsePage(int step) override { browse->ShowBrowsePage(step); }
  void OpenInEditMode(const std::string& path) override { browse->OpenInEditMode(path); }
  BrowseWindows* browse = nullptr;

 private:
  ApplicationState& state_;
};

class BrowseWindowsTest : public ::testing::Test {
 protected:
  BrowseWindowsTest() {
    host.browse = &browse;
    windows.reselect = [this] { list.FillFromFolder(folder); };
  }

  // Drawing files in the folder, in this listing order; each has its own title.
  void AddDrawings(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      fixtures::DrawingFields fields;
      fields.title = name;
      fields.entities.lines.push_back({0, 0, 100, 100});
      h.File(name, fixtures::BuildDrawing(fields));
      folders.AddFile(folder + "/" + name);
    }
    folders.AddFolder(folder);
  }
  // What the browse windows show, in their order: the drawing's title, or "-" when empty.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (CJwDoc* document : windows.BrowseDocuments()) {
      shown.push_back(document->IsLoaded() ? document->Drawing().DrawingTitle() : "-");
    }
    return shown;
  }
  CommandState StateOf(int id) const { return browse.UpdateCommand(id).value(); }

  fixtures::DocumentHarness h;
  std::string folder = h.folder.string();
  ApplicationState state;
  fixtures::FakeFolderNamespace folders;
  ForwardingHost host{state};
  FileList list{folders, host, h.prompts};
  FakeDocumentWindows windows{h, state};
  BrowseWindows browse{state, list.Browse(), windows, h.prompts};
};

TEST_F(BrowseWindowsTest, NineDrawingsInATwoByTwoGridMakeThreePages) {
  AddDrawings({"5.jwc", "1.jwc", "2.jwc", "3.jwc", "x.dxf", "4.jwc", "6.jwc", "7.jwc", "8.jwc", "9.JWK"});
  browse.SetBrowseMode(2);
  ASSERT_EQ(windows.BrowseDocuments().size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(windows.windows[k].cell, k) << "window k lands in cell k";
  // The list's order, not the folder's; the DXF file is listed but not paged.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1.jwc", "2.jwc", "3.jwc", "4.jwc"}));
  EXPECT_EQ(list.Rows().size(), 10u);
  EXPECT_FALSE(StateOf(kPreviousDocument).enabled);
  EXPECT_TRUE(StateOf(kNextDocument).enabled);

  browse.RunCommand(kNextDocument);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"5.jwc", "6.jwc", "7.jwc", "8.jwc"}));
  browse.RunCommand(kNextDocument);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"9.JWK", "-", "-", "-"})) << "page 2 clears three windows";
  EXPECT_EQ(state.browseWindowCounter, 1);
  EXPECT_EQ(list.Browse().page, 2);
  EXPECT_FALSE(StateOf(kNextDocument).enabled);
  EXPECT_TRUE(StateOf(kPreviousDocument).enabled);

  browse.RunCommand(kNextDocument);
  EXPECT_EQ(list.Browse().page, 2) << "beyond the end nothing changes";
  browse.RunCommand(kPreviousDocument);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"5.jwc", "6.jwc", "7.jwc", "8.jwc"}));
  EXPECT_TRUE(h.prompts.shown.empty());
}

TEST_F(BrowseWindowsTest, AFolderWithoutDrawingsClearsEveryWindowAndDisablesPaging) {
  AddDrawings({"1.jwc", "2.jwc"});
  browse.SetBrowseMode(3);
  EXPECT_EQ(Shown()[1], "2.jwc");
  folder = (h.folder / "empty").string();
  folders.AddFolder(folder);
  windows.ReselectCurrentFolder();
  EXPECT_EQ(Shown(), std::vector<std::string>(9, "-"));
  EXPECT_FALSE(StateOf(kPreviousDocument).enabled);
  EXPECT_FALSE(StateOf(kNextDocument).enabled);
}

TEST_F(BrowseWindowsTest, ADrawingOpenInAnOrdinaryWindowIsLeftOutOfThePages) {
  AddDrawings({"1.jwc", "2.jwc", "3.jwc", "4.jwc", "5.jwc"});
  browse.SetBrowseMode(kEditModeBrowse);
  CJwDoc* ordinary = windows.OpenOrdinaryDocument(folder + "/2.jwc");
  ASSERT_NE(ordinary, nullptr);
  browse.SetBrowseMode(2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1.jwc", "3.jwc", "4.jwc", "5.jwc"}));
  EXPECT_FALSE(StateOf(kNextDocument).enabled) << "four drawings left: one page";
  EXPECT_TRUE(ordinary->IsLoaded()) << "the ordinary window survives the mode change";
}

TEST_F(BrowseWindowsTest, ModeChangesCloseBrowseWindowsAndKeepOrdinaryOnes) {
  AddDrawings({"1.jwc", "2.jwc"});
  ASSERT_NE(windows.OpenOrdinaryDocument(folder + "/1.jwc"), nullptr);
  browse.SetBrowseMode(3);
  EXPECT_EQ(windows.windows.size(), 10u);
  EXPECT_TRUE(StateOf(32781).checked);
  EXPECT_FALSE(StateOf(kWindowTile).enabled);

  browse.RunCommand(kSingleBrowse);
  ASSERT_EQ(windows.BrowseDocuments().size(), 1u) << "the nine go, one opens";
  EXPECT_TRUE(windows.WindowOf(windows.BrowseDocuments()[0]).maximised);
  EXPECT_EQ(windows.windows.size(), 2u);
  EXPECT_TRUE(StateOf(kSingleBrowse).checked);
  EXPECT_FALSE(StateOf(kEditMode).checked);
  EXPECT_FALSE(StateOf(kWindowCascade).enabled);
  EXPECT_TRUE(StateOf(kNextDocument).enabled) << "outside a grid the page commands go to the next window";

  browse.RunCommand(kEditMode);
  EXPECT_TRUE(windows.BrowseDocuments().empty());
  ASSERT_EQ(windows.windows.size(), 1u);
  EXPECT_EQ(windows.windows[0].document->Shell().PathName(), folder + "/1.jwc");
  EXPECT_TRUE(StateOf(kEditMode).checked);
  for (int id = kSingleBrowse; id <= kMultiBrowseLast; ++id) EXPECT_FALSE(StateOf(id).checked) << id;
  EXPECT_TRUE(StateOf(kWindowTile).enabled);
  EXPECT_TRUE(StateOf(kWindowCascade).enabled);
  EXPECT_EQ(std::count(windows.log.begin(), windows.log.end(), "reselect"), 1) << "only the grid refills the list";
}

TEST_F(BrowseWindowsTest, RunningEmbeddedDisablesTheBrowseModesButNotEditMode) {
  state.runEmbedded = true;
  for (int id = kSingleBrowse; id <= kMultiBrowseLast; ++id) EXPECT_FALSE(StateOf(id).enabled) << id;
  EXPECT_TRUE(StateOf(kEditMode).enabled);
  browse.RunCommand(32780);
  EXPECT_EQ(state.browseMode, kSingleBrowseMode);
  EXPECT_TRUE(windows.windows.empty());
}

TEST_F(BrowseWindowsTest, PageCommandsOutsideAGridActivateTheNextWindow) {
  AddDrawings({"1.jwc", "2.jwc"});
  CJwDoc* first = windows.OpenOrdinaryDocument(folder + "/1.jwc");
  CJwDoc* second = windows.OpenOrdinaryDocument(folder + "/2.jwc");
  ASSERT_EQ(windows.active, second);
  browse.RunCommand(kNextDocument);
  EXPECT_EQ(windows.active, first);
  browse.RunCommand(kPreviousDocument);
  EXPECT_EQ(windows.active, second);
}

TEST_F(BrowseWindowsTest, LoadingLooksForABrowseWindowBeyondTheActiveOne) {
  AddDrawings({"1.jwc", "2.jwc"});
  CJwDoc* browseDocument = windows.NewBrowseDocument();
  CJwDoc* ordinary = windows.OpenOrdinaryDocument(folder + "/1.jwc");
  ASSERT_EQ(windows.active, ordinary);
  CJwDoc* loaded = browse.LoadIntoBrowseWindow(folder + "/2.jwc");
  EXPECT_EQ(loaded, browseDocument);
  EXPECT_TRUE(loaded->IsLoaded());
  EXPECT_EQ(windows.active, browseDocument);
  EXPECT_TRUE(windows.WindowOf(browseDocument).maximised);
  EXPECT_EQ(windows.windows.size(), 2u) << "no new window";
}

TEST_F(BrowseWindowsTest, LoadingWithoutAnyWindowOpensABrowseWindow) {
  AddDrawings({"1.jwc"});
  CJwDoc* loaded = browse.LoadIntoBrowseWindow(folder + "/1.jwc");
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->Shell().IsBrowseDocument());
  EXPECT_TRUE(loaded->IsLoaded());
  EXPECT_EQ(loaded->Shell().SourcePath(), folder + "/1.jwc");
}

TEST_F(BrowseWindowsTest, OpenDrawingFileGivesADrawingInAGridAWindowOfItsOwn) {
  AddDrawings({"1.jwc", "2.jwc", "3.jwc"});
  browse.SetBrowseMode(2);
  ASSERT_EQ(state.browseWindowCounter, 3);
  CJwDoc* opened = browse.OpenDrawingFile(folder + "/1.jwc");
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->IsLoaded());
  EXPECT_EQ(windows.BrowseDocuments().size(), 5u);
  EXPECT_EQ(windows.WindowOf(opened).cell, 3) << "the cell the counter numbers";

  // A file of another kind opens as an ordinary document.
  const std::string other = h.File("plan.dat", fixtures::BuildDrawing({}));
  CJwDoc* ordinary = browse.OpenDrawingFile(other);
  ASSERT_NE(ordinary, nullptr);
  EXPECT_FALSE(ordinary->Shell().IsBrowseDocument());
  EXPECT_EQ(ordinary->Shell().PathName(), other);
}

TEST_F(BrowseWindowsTest, OpenDrawingFileInSingleBrowseReusesTheBrowseWindow) {
  AddDrawings({"1.jwc", "2.jwc"});
  browse.SetBrowseMode(kSingleBrowseMode);
  CJwDoc* single = windows.BrowseDocuments().at(0);
  EXPECT_EQ(browse.OpenDrawingFile(folder + "/2.jwc"), single);
  EXPECT_EQ(single->Drawing().DrawingTitle(), "2.jwc");
  EXPECT_EQ(windows.windows.size(), 1u);
}

TEST_F(BrowseWindowsTest, AContainerInSingleBrowseAsksAboutChangesBeforeEverythingCloses) {
  const std::string changedPath = h.File("changed.tvo", fixtures::BuildContainerStream(fixtures::BuildDrawing({})));
  const std::string other = h.File("other.tvo", fixtures::BuildContainerStream(fixtures::BuildDrawing({})));
  browse.SetBrowseMode(kSingleBrowseMode);
  CJwDoc* changed = windows.OpenOrdinaryDocument(changedPath);
  ASSERT_NE(changed, nullptr);
  changed->Shell().SetModified(true);

  h.prompts.answers = {PromptAnswer::Cancel};
  EXPECT_EQ(browse.OpenDrawingFile(other), nullptr);
  EXPECT_EQ(windows.windows.size(), 2u) << "cancelled: nothing closes, nothing opens";
  EXPECT_EQ(h.prompts.shown, (std::vector<std::string>{"changed.tvo への変更を保存しますか？"}));

  h.prompts.answers = {PromptAnswer::Discard};
  CJwDoc* opened = browse.OpenDrawingFile(other);
  ASSERT_NE(opened, nullptr);
  ASSERT_EQ(windows.windows.size(), 1u) << "the browse window and the changed container closed";
  EXPECT_EQ(opened->Shell().PathName(), other);

  // In a grid a container opens beside what is open, without a question.
  browse.SetBrowseMode(1);
  ASSERT_NE(browse.OpenDrawingFile(changedPath), nullptr);
  EXPECT_EQ(windows.windows.size(), 3u);
  EXPECT_EQ(h.prompts.shown.size(), 2u);
}

TEST_F(BrowseWindowsTest, OpenInEditModeFromSingleBrowseEntersEditMode) {
  AddDrawings({"1.jwc"});
  browse.SetBrowseMode(kSingleBrowseMode);
  CJwDoc* shown = browse.LoadIntoBrowseWindow(folder + "/1.jwc");
  state.creatingBrowseWindow = true;
  browse.OpenInEditMode(*shown);
  EXPECT_FALSE(state.creatingBrowseWindow);
  EXPECT_EQ(state.browseMode, kEditModeBrowse);
  ASSERT_EQ(windows.windows.size(), 1u) << "the browse window closed";
  EXPECT_FALSE(windows.windows[0].document->Shell().IsBrowseDocument());
  EXPECT_EQ(windows.windows[0].document->Shell().PathName(), folder + "/1.jwc");
  EXPECT_TRUE(windows.windows[0].document->IsLoaded());
}

TEST_F(BrowseWindowsTest, OpenInEditModeFromAGridEmptiesTheCellAndKeepsTheGrid) {
  AddDrawings({"1.jwc", "2.jwc"});
  browse.SetBrowseMode(2);
  CJwDoc* cell = windows.BrowseDocuments()[1];
  browse.OpenInEditMode(*cell);
  EXPECT_EQ(state.browseMode, 2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1.jwc", "-", "-", "-"}));
  CJwDoc* moved = windows.windows.back().document.get();
  EXPECT_FALSE(moved->Shell().IsBrowseDocument());
  EXPECT_EQ(moved->Drawing().DrawingTitle(), "2.jwc");
  EXPECT_EQ(windows.ActiveDocument(), moved) << "the new window comes to the front";
  EXPECT_EQ(cell->GetCaption(), "") << "the emptied cell keeps no title of the drawing";
  EXPECT_FALSE(StateOf(kNextDocument).enabled);
}

TEST_F(BrowseWindowsTest, OpenInEditModeOfAFileThatIsGoneLeavesTheWindowAsItWas) {
  AddDrawings({"1.jwc"});
  browse.SetBrowseMode(kSingleBrowseMode);
  CJwDoc* shown = browse.LoadIntoBrowseWindow(folder + "/1.jwc");
  h.fileAccess.problems[folder + "/1.jwc"] = FileProblem::Missing;
  browse.OpenInEditMode(*shown);
  EXPECT_EQ(state.browseMode, kSingleBrowseMode);
  EXPECT_TRUE(shown->IsLoaded());
  EXPECT_EQ(windows.windows.size(), 1u);
}

// kOpenWithAssociated: another program starts on the file, or the user is told why not;
// with this program, or none, associated the drawing opens here in edit mode.
TEST_F(BrowseWindowsTest, OpenWithTheAssociatedProgramFollowsTheDesktop) {
  struct Shell : ShellServices {
    CreatedFile CreateTemporaryFile(std::string_view, std::string_view, std::span<const std::uint8_t>) override {
      return {};
    }
    AssociatedOpen OpenWithAssociatedProgram(const std::string& path) override {
      opened.push_back(path);
      return {outcome, "cad: not found"};
    }
    bool DeleteFile(const std::string&) override { return false; }
    AssociatedOpen::Outcome outcome = AssociatedOpen::Outcome::Started;
    std::vector<std::string> opened;
  } shell;
  AddDrawings({"1.jwc"});
  browse.SetBrowseMode(kSingleBrowseMode);
  CJwDoc* shown = browse.LoadIntoBrowseWindow(folder + "/1.jwc");
  browse.OpenWithAssociatedProgram(*shown, shell);
  shell.outcome = AssociatedOpen::Outcome::NotStarted;
  browse.OpenWithAssociatedProgram(*shown, shell);
  EXPECT_EQ(shell.opened, (std::vector<std::string>{folder + "/1.jwc", folder + "/1.jwc"}));
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{"ファイルを開くことが出来ませんでした\n\ncad: not found"});
  EXPECT_EQ(state.browseMode, kSingleBrowseMode);

  shell.outcome = AssociatedOpen::Outcome::NoOther;
  browse.OpenWithAssociatedProgram(*shown, shell);
  EXPECT_EQ(state.browseMode, kEditModeBrowse);
  ASSERT_EQ(windows.windows.size(), 1u);
  EXPECT_EQ(windows.windows[0].document->Shell().PathName(), folder + "/1.jwc");
  EXPECT_EQ(h.prompts.shown.size(), 1u);
}

TEST_F(BrowseWindowsTest, OpenAllInEditModeMovesEveryShownDrawingAndTiles) {
  AddDrawings({"1.jwc", "2.jwc", "3.jwc", "4.jwc", "5.jwc"});
  browse.SetBrowseMode(2);
  browse.RunCommand(kNextDocument);
  browse.OpenAllInEditMode();
  EXPECT_EQ(state.browseMode, kEditModeBrowse);
  ASSERT_EQ(windows.windows.size(), 1u) << "only the page shown: one drawing";
  EXPECT_EQ(windows.windows[0].document->Shell().PathName(), folder + "/5.jwc");
  EXPECT_EQ(windows.log.back(), "tile");
}

}  // namespace
}  // namespace tarvo::testing
