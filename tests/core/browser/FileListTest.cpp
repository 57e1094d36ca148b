#include <gtest/gtest.h>

#include "BrowserTestSupport.h"
#include "core/browser/BrowserTexts.h"
#include "core/browser/FileList.h"

namespace tarvo::testing {
namespace {

class FileListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"b.jwc", "A.JWC", "a.jwc2", "a.bak", "notes", "p.tvo", "s.jwk", "d.dxf"}) {
      b.folders.AddFile(std::string("/data/") + name);
    }
    b.folders.AddFolder("/data/sub.jwc");
  }
  Browser b;
};

TEST_F(FileListTest, TheDefaultFilterListsEveryFileButNoFolder) {
  ASSERT_TRUE(b.list.FillFromFolder("/data"));
  EXPECT_EQ(b.RowTexts(),
            (std::vector<std::string>{"A.JWC", "a.bak", "a.jwc2", "b.jwc", "d.dxf", "notes", "p.tvo", "s.jwk"}));
}

TEST_F(FileListTest, FilterDecidesTheRowsAndTheNamespaceTheirOrder) {
  b.host.filter = kFilterJwc;
  b.folders.reverseOrder = true;
  b.list.FillFromFolder("/data");
  EXPECT_EQ(b.RowTexts(), (std::vector<std::string>{"b.jwc", "A.JWC"}));
  b.host.filter = kFilterTvo;
  b.list.FillFromFolder("/data");
  EXPECT_EQ(b.RowTexts(), (std::vector<std::string>{"p.tvo"}));
  b.host.filter = 0;
  b.list.FillFromFolder("/data");
  EXPECT_TRUE(b.list.Rows().empty());
}

TEST_F(FileListTest, AFolderThatCannotBeReadLeavesTheListEmpty) {
  b.list.FillFromFolder("/data");
  EXPECT_FALSE(b.list.FillFromFolder("/gone"));
  EXPECT_TRUE(b.list.Rows().empty());
}

TEST_F(FileListTest, NamesThatAreNotUtf8KeepTheirBytes) {
  b.folders.AddFile("/data/\x90\x7D.jwc");
  b.host.filter = kFilterJwc;
  b.list.FillFromFolder("/data");
  const auto& rows = b.list.Rows();
  const auto odd = std::find_if(rows.begin(), rows.end(), [](const FileListRow& r) { return r.name[0] == '\x90'; });
  ASSERT_NE(odd, rows.end());
  EXPECT_EQ(odd->text, "\xEF\xBF\xBD}.jwc");
  b.list.OnRowSelected(static_cast<std::size_t>(odd - rows.begin()));
  EXPECT_EQ(b.host.loaded, (std::vector<std::string>{"/data/\x90\x7D.jwc"})) << "opened by its real bytes";
}

TEST_F(FileListTest, SelectingShowsDrawingsAndOpensContainersOnlyInSingleBrowse) {
  b.list.FillFromFolder("/data");
  const auto rowOf = [&](const std::string& text) {
    const auto texts = b.RowTexts();
    return static_cast<std::size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
  };
  for (const char* name : {"b.jwc", "a.bak", "s.jwk", "d.dxf", "notes", "a.jwc2"}) b.list.OnRowSelected(rowOf(name));
  EXPECT_EQ(b.host.loaded, (std::vector<std::string>{"/data/b.jwc", "/data/a.bak", "/data/s.jwk", "/data/d.dxf"}));
  b.list.OnRowSelected(rowOf("p.tvo"));
  EXPECT_EQ(b.host.containers, (std::vector<std::string>{"/data/p.tvo"}));

  for (int mode : {kEditModeBrowse, 2}) {
    b.host.browseMode = mode;
    b.list.OnRowSelected(rowOf("b.jwc"));
    b.list.OnRowSelected(rowOf("p.tvo"));
  }
  EXPECT_EQ(b.host.loaded.size(), 4u) << "multi browse and edit mode open nothing on selection";
  EXPECT_EQ(b.host.containers.size(), 1u);
  b.list.OnDoubleClick(rowOf("b.jwc"));
  EXPECT_EQ(b.folders.opened, (std::vector<std::string>{"/data/b.jwc"})) << "a double click still opens the program";
}

TEST_F(FileListTest, OutsideSingleBrowseTheFillCollectsTheDrawingsInTheListsOrder) {
  b.list.FillFromFolder("/data");
  EXPECT_TRUE(b.list.Browse().paths.empty()) << "single browse collects nothing";
  EXPECT_TRUE(b.host.pagesShown.empty()) << "nor shows a page";
  b.host.browseMode = 2;
  b.list.FillFromFolder("/data");
  EXPECT_EQ(b.list.Browse().paths,
            (std::vector<std::string>{"/data/A.JWC", "/data/a.bak", "/data/b.jwc", "/data/p.tvo", "/data/s.jwk"}));
  EXPECT_EQ(b.host.pagesShown, std::vector<int>{0}) << "page 0 shows once the list is collected";
  b.folders.reverseOrder = true;  // as the list sorts, not as the folder lists
  b.list.FillFromFolder("/data");
  EXPECT_EQ(b.list.Browse().paths,
            (std::vector<std::string>{"/data/s.jwk", "/data/p.tvo", "/data/b.jwc", "/data/a.bak", "/data/A.JWC"}));
  b.host.filter = kFilterJwc;
  b.list.FillFromFolder("/data");
  EXPECT_EQ(b.list.Browse().paths, (std::vector<std::string>{"/data/b.jwc", "/data/A.JWC"}))
      << "only what passed the filter";
}

struct RenameCase {
  const char* text;
  const char* message;  // empty: renamed
};

class FileListRename : public FileListTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(FileListRename, RefusesBadNamesAndNeverReplacesAFile) {
  b.list.FillFromFolder("/data");
  const std::size_t row = 3;
  ASSERT_EQ(b.list.Rows()[row].text, "b.jwc");
  const bool renamed = b.list.EndLabelEdit(row, GetParam().text);
  const std::string expected = GetParam().message;
  EXPECT_EQ(renamed, expected.empty());
  if (expected.empty()) {
    EXPECT_TRUE(b.prompts.shown.empty());
    EXPECT_EQ(b.list.Rows()[row].text, GetParam().text);
    EXPECT_TRUE(b.folders.Exists(std::string("/data/") + GetParam().text));
  } else {
    ASSERT_EQ(b.prompts.shown.size(), 1u);
    EXPECT_EQ(b.prompts.shown[0], expected);
    EXPECT_EQ(b.list.Rows()[row].text, "b.jwc") << "the row keeps its old text";
    EXPECT_TRUE(b.folders.Exists("/data/b.jwc"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileListRename,
    ::testing::Values(
        RenameCase{"c.jwc", ""}, RenameCase{"\xE5\x9B\xB3\xE9\x9D\xA2.jwc", ""},
        RenameCase{"", browsertexts::kEmptyName}, RenameCase{"x/y.jwc", browsertexts::kNameWithSlash},
        RenameCase{".", browsertexts::kDotName}, RenameCase{"..", browsertexts::kDotName},
        RenameCase{"notes",
                   "「notes」という名前のファイルまたはフォルダが既にあります。\n別の名前を指定してください。"},
        RenameCase{"sub.jwc",
                   "「sub.jwc」という名前のファイルまたはフォルダが既にあります。\n別の名前を指定してください。"}));

TEST_F(FileListTest, AnUnchangedEditRenamesNothingAndAFailedRenameSaysSo) {
  b.folders.AddFile("/data/\x90\x7D.jwc");
  b.host.filter = kFilterJwc;
  b.list.FillFromFolder("/data");
  const std::string nul("a\0b.jwc", 7);
  EXPECT_FALSE(b.list.EndLabelEdit(0, nul));
  EXPECT_EQ(b.prompts.shown.back(), browsertexts::kNameWithSlash);
  EXPECT_FALSE(b.list.EndLabelEdit(2, b.list.Rows()[2].text)) << "the text shown, replacement characters and all";
  EXPECT_TRUE(b.folders.renames.empty());
  b.folders.failRename = true;
  EXPECT_FALSE(b.list.EndLabelEdit(1, "x.jwc"));
  EXPECT_EQ(b.prompts.shown.back(), "「b.jwc」の名前を変更できません。");
}

TEST_F(FileListTest, MoveToTrashAsksFirstAndRemovesTheRow) {
  b.list.FillFromFolder("/data");
  const std::size_t count = b.list.Rows().size();
  b.prompts.answers = {PromptAnswer::No};
  EXPECT_EQ(b.list.RunItemCommand(0, ItemCommand::MoveToTrash), ItemMenuOutcome::None);
  EXPECT_EQ(b.prompts.shown.back(), "「A.JWC」をゴミ箱へ移動しますか？");
  EXPECT_TRUE(b.folders.trashed.empty());
  EXPECT_EQ(b.list.Rows().size(), count);

  EXPECT_EQ(b.list.RunItemCommand(0, ItemCommand::MoveToTrash), ItemMenuOutcome::ItemRemoved);
  EXPECT_EQ(b.folders.trashed, (std::vector<std::string>{"/data/A.JWC"}));
  EXPECT_EQ(b.list.Rows().size(), count - 1);
  EXPECT_EQ(b.list.Rows()[0].text, "a.bak");

  b.folders.failTrash = true;
  EXPECT_EQ(b.list.RunItemCommand(0, ItemCommand::MoveToTrash), ItemMenuOutcome::None);
  EXPECT_EQ(b.prompts.shown.back(), "「a.bak」をゴミ箱へ移動できません。");
  EXPECT_EQ(b.list.Rows().size(), count - 1);
}

TEST_F(FileListTest, TheOtherMenuCommands) {
  b.list.FillFromFolder("/data");
  EXPECT_EQ(b.list.RunItemCommand(1, ItemCommand::Rename), ItemMenuOutcome::StartLabelEdit);
  b.list.RunItemCommand(1, ItemCommand::CopyPath);
  EXPECT_EQ(b.folders.clipboard, "/data/a.bak");
  b.list.RunItemCommand(1, ItemCommand::ShowFolder);
  EXPECT_EQ(b.folders.shownFolders, (std::vector<std::string>{"/data"}));
}

// The page keys of single browse step to the next or previous drawing,
// past other files (and containers, which would close the windows).
TEST_F(FileListTest, ThePageKeysOfSingleBrowseStepFromDrawingToDrawing) {
  for (const char* name : {"a.jwc", "b.txt", "c.tvo", "d.jwk", "e.txt"})
    b.folders.AddFile("/steps/" + std::string(name));
  b.list.FillFromFolder("/steps");
  ASSERT_EQ(b.RowTexts(), (std::vector<std::string>{"a.jwc", "b.txt", "c.tvo", "d.jwk", "e.txt"}));
  struct Case {
    std::optional<std::size_t> current;
    int step;
    std::optional<std::size_t> next;
  };
  for (const auto& [current, step, next] : std::initializer_list<Case>{{std::nullopt, +1, 0},
                                                                       {0, +1, 3},
                                                                       {3, +1, std::nullopt},
                                                                       {4, -1, 3},
                                                                       {3, -1, 0},
                                                                       {0, -1, std::nullopt},
                                                                       {std::nullopt, -1, 3},
                                                                       {1, +1, 3}}) {
    EXPECT_EQ(b.list.DrawingRowNear(current, step), next) << current.value_or(99) << " " << step;
  }
}

// Open (double click, Enter or the menu) asks the desktop: another program
// starts, or says why it did not; with this program, or none, associated the
// file opens here in an ordinary window.
TEST_F(FileListTest, OpeningAFileFollowsTheDesktopsAssociation) {
  b.list.FillFromFolder("/data");
  b.list.RunItemCommand(1, ItemCommand::Open);
  EXPECT_EQ(b.folders.opened, (std::vector<std::string>{"/data/a.bak"}));
  EXPECT_TRUE(b.prompts.shown.empty());
  EXPECT_TRUE(b.host.editMode.empty());

  b.folders.openOutcome = AssociatedOpen::Outcome::NotStarted;
  b.list.OnDoubleClick(1);
  ASSERT_EQ(b.prompts.shown.size(), 1u);
  EXPECT_EQ(b.prompts.shown.back(), "ファイルを開くことが出来ませんでした\n\neditor: no such program");
  EXPECT_TRUE(b.host.editMode.empty());

  b.folders.openOutcome = AssociatedOpen::Outcome::NoOther;
  b.list.OnDoubleClick(1);
  EXPECT_EQ(b.host.editMode, (std::vector<std::string>{"/data/a.bak"}));
  EXPECT_EQ(b.prompts.shown.size(), 1u) << "nothing more to say";
}

}  // namespace
}  // namespace tarvo::testing
