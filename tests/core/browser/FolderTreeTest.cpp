#include <gtest/gtest.h>

#include "BrowserTestSupport.h"
#include "core/browser/BrowserTexts.h"
#include "core/browser/FolderTree.h"

namespace tarvo::testing {
namespace {

// Records what a view is told, and checks that insertions and removals come in pairs.
class RecordingObserver : public FolderTreeObserver {
 public:
  void TreeAboutToBeReset() override { events.push_back("reset?"); }
  void TreeReset() override { events.push_back("reset"); }
  void ChildrenAboutToBeInserted(const FolderTreeItem& parent, std::size_t count) override {
    EXPECT_TRUE(parent.Children().empty()) << "children are inserted once, into an empty item";
    pending = count;
    events.push_back("insert " + parent.Text() + " " + std::to_string(count));
  }
  void ChildrenInserted() override {
    EXPECT_NE(pending, 0u);
    pending = 0;
  }
  void ItemAboutToBeRemoved(const FolderTreeItem& item) override { events.push_back("remove " + item.Text()); }
  void ItemRemoved() override {}
  void ExpandButtonChanged(const FolderTreeItem& item) override { events.push_back("no button " + item.Text()); }
  void ItemChanged(const FolderTreeItem& item) override { events.push_back("changed " + item.Text()); }
  void ItemExpanded(const FolderTreeItem& item) override { events.push_back("expand " + item.Text()); }
  void SelectionChanged(const FolderTreeItem* item) override {
    events.push_back("select " + (item != nullptr ? item->Text() : std::string("-")));
  }
  void BusyChanged(bool busy) override {
    EXPECT_NE(busy, this->busy) << "busy on and off alternate";
    this->busy = busy;
  }

  std::vector<std::string> events;
  std::size_t pending = 0;
  bool busy = false;
};

class FolderTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* path : {"/home/user/Plans/2024", "/home/user/plans", "/home/user/図面10", "/home/user/図面2",
                             "/home/user/Desktop/Site", "/home/user/Desktop/Archive", "/usr/share/doc",
                             "/media/user/USB/drawings", "/mnt/data/projects"}) {
      b.folders.AddFolder(path);
    }
    b.folders.AddFile("/home/user/Desktop/memo.jwc");
    b.folders.AddFile("/home/user/Plans/a.jwc");
    b.folders.AddFile("/home/user/plans/b.jwc");
    b.folders.volumes = {{"/", "ext4", "/dev/sda1", ""},
                         {"/media/user/USB", "vfat", "/dev/sdb1", "USB"},
                         {"/mnt/data", "ext4", "/dev/sdc1", ""},
                         {"/proc", "proc", "proc", ""}};
    b.tree.SetObserver(&observer);
    b.tree.RebuildTree();
  }
  const FolderTreeItem& Child(const FolderTreeItem& item, const std::string& text) {
    for (const auto& child : item.Children()) {
      if (child->Text() == text) return *child;
    }
    ADD_FAILURE() << "no child " << text << " under " << item.Text();
    return item;
  }
  // The item below the root through which the current item was reached.
  const FolderTreeItem* BranchOfCurrent() const {
    const FolderTreeItem* item = b.tree.Current();
    while (item != nullptr && item->Parent() != b.tree.Root()) item = item->Parent();
    return item;
  }

  Browser b;
  RecordingObserver observer;
};

TEST_F(FolderTreeTest, TheDesktopLevelHoldsHomeTheComputerVolumesAndDesktopFolders) {
  const FolderTreeItem& root = *b.tree.Root();
  EXPECT_EQ(root.Text(), browsertexts::kDesktop);
  EXPECT_EQ(b.ChildTexts(root),
            (std::vector<std::string>{"user", "コンピュータ", "USB", "/mnt/data", "Archive", "Site"}));
  EXPECT_EQ(root.Children()[1]->Path(), "/");
  EXPECT_EQ(b.tree.Current(), &root) << "the desktop is selected when the tree is built";
  EXPECT_EQ(b.RowTexts(), (std::vector<std::string>{"memo.jwc"})) << "the list shows the desktop's files";
  EXPECT_EQ(b.tree.GetCurrentFolderPath(), "") << "the desktop item is no folder to add or return to";
  EXPECT_FALSE(observer.busy);
}

TEST_F(FolderTreeTest, LevelsAreReadOnFirstExpansionAndEmptyOnesLoseTheirButton) {
  const FolderTreeItem& home = *b.tree.Root()->Children()[0];
  EXPECT_TRUE(home.Children().empty());
  EXPECT_TRUE(home.HasExpandButton());
  const int listed = b.folders.listCalls;
  b.tree.ExpandItem(const_cast<FolderTreeItem&>(home));
  EXPECT_EQ(b.ChildTexts(home), (std::vector<std::string>{"Desktop", "Plans", "plans", "図面10", "図面2"}));
  b.tree.ExpandItem(const_cast<FolderTreeItem&>(home));
  EXPECT_EQ(b.folders.listCalls, listed + 1) << "a level is read once";

  const FolderTreeItem& plans = Child(home, "plans");
  EXPECT_TRUE(plans.HasExpandButton()) << "every folder shows a button until it is expanded";
  b.tree.ExpandItem(const_cast<FolderTreeItem&>(plans));
  EXPECT_FALSE(plans.HasExpandButton());
  EXPECT_EQ(observer.events.back(), "no button plans");
  b.tree.Select(const_cast<FolderTreeItem*>(&plans));
  EXPECT_EQ(b.RowTexts(), (std::vector<std::string>{"b.jwc"}));
  EXPECT_EQ(b.tree.GetCurrentFolderPath(), "/home/user/plans");
}

struct SelectPathCase {
  const char* path;
  bool reached;
  const char* selected;  // the path of the item selected afterwards
  const char* branch;    // the text of the desktop-level item it lies under
};

class FolderTreeSelectPath : public FolderTreeTest, public ::testing::WithParamInterface<SelectPathCase> {};

TEST_P(FolderTreeSelectPath, WalksThroughTheRightBranch) {
  const SelectPathCase& c = GetParam();
  EXPECT_EQ(b.tree.SelectPath(c.path), c.reached) << c.path;
  EXPECT_EQ(b.CurrentPath(), c.selected);
  const FolderTreeItem* branch = BranchOfCurrent();
  EXPECT_EQ(branch != nullptr ? branch->Text() : "(root)", c.branch);
  EXPECT_FALSE(observer.busy);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FolderTreeSelectPath,
    ::testing::Values(SelectPathCase{"/home/user", true, "/home/user", "user"},
                      SelectPathCase{"/home/user/Plans/2024", true, "/home/user/Plans/2024", "user"},
                      SelectPathCase{"/home/user/plans", true, "/home/user/plans", "user"},
                      SelectPathCase{"/home/user/Plans/", true, "/home/user/Plans", "user"},
                      SelectPathCase{"//home///user/Plans", false, "/home/user/Desktop", "(root)"},
                      SelectPathCase{"/home///user/Plans", true, "/home/user/Plans", "user"},
                      SelectPathCase{"/", true, "/", "コンピュータ"},
                      SelectPathCase{"/usr/share/doc", true, "/usr/share/doc", "コンピュータ"},
                      SelectPathCase{"/media/user/USB/drawings", true, "/media/user/USB/drawings", "USB"},
                      SelectPathCase{"/mnt/data", true, "/mnt/data", "/mnt/data"},
                      SelectPathCase{"/home/user/Desktop/Site", true, "/home/user/Desktop/Site", "Site"},
                      SelectPathCase{"/home/user/Desktop", true, "/home/user/Desktop", "(root)"},
                      SelectPathCase{"/home/user/Plans/missing/deeper", false, "/home/user/Plans", "user"},
                      SelectPathCase{"/nowhere", false, "/", "コンピュータ"},
                      SelectPathCase{"smb://server/share", false, "/home/user/Desktop", "(root)"},
                      SelectPathCase{"relative/path", false, "/home/user/Desktop", "(root)"}));

TEST_F(FolderTreeTest, FoldersDifferingOnlyInCaseAreTwoFolders) {
  ASSERT_TRUE(b.tree.SelectPath("/home/user/plans"));
  EXPECT_EQ(b.RowTexts(), (std::vector<std::string>{"b.jwc"}));
  ASSERT_TRUE(b.tree.SelectPath("/home/user/Plans"));
  EXPECT_EQ(b.RowTexts(), (std::vector<std::string>{"a.jwc"}));
}

TEST_F(FolderTreeTest, WalkingToAPathOpensEveryLevelOnTheWay) {
  observer.events.clear();
  ASSERT_TRUE(b.tree.SelectPath("/home/user/Plans/2024"));
  EXPECT_EQ(observer.events, (std::vector<std::string>{"insert user 5", "expand user", "insert Plans 1", "expand Plans",
                                                       "select 2024"}));
}

TEST_F(FolderTreeTest, RefreshReturnsToTheFolderAndShowsWhatChanged) {
  ASSERT_TRUE(b.tree.SelectPath("/home/user/Plans"));
  b.folders.AddFolder("/home/user/Plans/2025");
  b.folders.AddFile("/home/user/Plans/c.jwc");
  b.tree.Refresh();
  EXPECT_EQ(b.CurrentPath(), "/home/user/Plans");
  EXPECT_EQ(b.RowTexts(), (std::vector<std::string>{"a.jwc", "c.jwc"}));
  b.tree.ExpandItem(*b.tree.Current());
  EXPECT_EQ(b.ChildTexts(*b.tree.Current()), (std::vector<std::string>{"2024", "2025"}));

  // A folder removed meanwhile: the nearest one above it.
  ASSERT_TRUE(b.tree.SelectPath("/home/user/Plans/2024"));
  b.folders.Remove("/home/user/Plans/2024");
  b.tree.Refresh();
  EXPECT_EQ(b.CurrentPath(), "/home/user/Plans");

  // The desktop selected: only the desktop level afterwards.
  b.tree.Select(const_cast<FolderTreeItem*>(b.tree.Root()));
  b.tree.Refresh();
  EXPECT_EQ(b.tree.Current(), b.tree.Root());
  for (const auto& child : b.tree.Root()->Children()) EXPECT_TRUE(child->Children().empty()) << child->Text();
}

TEST_F(FolderTreeTest, ReselectingFillsTheListAgain) {
  ASSERT_TRUE(b.tree.SelectPath("/home/user/Plans"));
  b.folders.AddFile("/home/user/Plans/x.txt");
  b.host.filter = kFilterAll;
  b.tree.ReselectCurrent();
  EXPECT_EQ(b.RowTexts(), (std::vector<std::string>{"a.jwc", "x.txt"}));
  b.host.filter = kFilterJwc;
  b.tree.ReselectCurrent();
  EXPECT_EQ(b.RowTexts(), (std::vector<std::string>{"a.jwc"}));
}

TEST_F(FolderTreeTest, TheItemMenuRenamesAndTrashesOnlyOrdinaryFolders) {
  const auto commands = [&](const FolderTreeItem& item) {
    std::vector<ItemCommand> list;
    for (const ItemMenuEntry& entry : b.tree.MenuOf(item)) list.push_back(entry.command);
    return list;
  };
  EXPECT_TRUE(commands(*b.tree.Root()).empty());
  EXPECT_EQ(commands(*b.tree.Root()->Children()[0]),
            (std::vector<ItemCommand>{ItemCommand::Open, ItemCommand::CopyPath, ItemCommand::ShowFolder}));
  ASSERT_TRUE(b.tree.SelectPath("/home/user/Plans/2024"));
  FolderTreeItem& year = *b.tree.Current();
  EXPECT_EQ(commands(year), (std::vector<ItemCommand>{ItemCommand::Open, ItemCommand::Rename, ItemCommand::MoveToTrash,
                                                      ItemCommand::CopyPath, ItemCommand::ShowFolder}));
  EXPECT_EQ(b.tree.RunItemCommand(year, ItemCommand::Rename), ItemMenuOutcome::StartLabelEdit);
  EXPECT_EQ(b.tree.RunItemCommand(*b.tree.Root()->Children()[1], ItemCommand::Rename), ItemMenuOutcome::None)
      << "the computer keeps its name";
  EXPECT_TRUE(b.folders.renames.empty());
  b.tree.RunItemCommand(year, ItemCommand::ShowFolder);
  b.tree.RunItemCommand(year, ItemCommand::Open);
  EXPECT_EQ(b.folders.shownFolders, (std::vector<std::string>{"/home/user/Plans", "/home/user/Plans/2024"}))
      << "a folder opens in the file manager";
}

// The label edit renames the folder: the items below it, and the list
// showing it, follow it to its new path; a refused or taken name is told.
TEST_F(FolderTreeTest, ARenamedFolderTakesItsItemsAndTheListAlong) {
  ASSERT_TRUE(b.tree.SelectPath("/home/user/Plans/2024"));
  FolderTreeItem& plans = *b.tree.Current()->Parent();
  ASSERT_TRUE(b.tree.SelectPath("/home/user/Plans"));
  ASSERT_EQ(b.RowTexts(), (std::vector<std::string>{"a.jwc"}));
  EXPECT_FALSE(b.tree.EndLabelEdit(plans, "a/b"));
  EXPECT_EQ(b.prompts.shown.back(), "名前に \"/\" は使えません。");
  EXPECT_FALSE(b.tree.EndLabelEdit(plans, "plans"));
  EXPECT_EQ(b.prompts.shown.back(),
            "「plans」という名前のファイルまたはフォルダが既にあります。\n別の名前を指定してください。");
  ASSERT_TRUE(b.tree.EndLabelEdit(plans, "Drawings"));
  EXPECT_EQ(plans.Text(), "Drawings");
  EXPECT_EQ(plans.Path(), "/home/user/Drawings");
  EXPECT_EQ(Child(plans, "2024").Path(), "/home/user/Drawings/2024");
  EXPECT_EQ(b.tree.GetCurrentFolderPath(), "/home/user/Drawings");
  EXPECT_EQ(b.list.Folder(), "/home/user/Drawings") << "the list reads the folder under its new name";
  EXPECT_EQ(b.RowTexts(), (std::vector<std::string>{"a.jwc"}));
  EXPECT_NE(std::find(observer.events.begin(), observer.events.end(), "changed Drawings"), observer.events.end());
}

// The computer is the whole file system, no folder to add as a favourite or
// to return to after a refresh.
TEST_F(FolderTreeTest, TheComputerHasNoFolderPath) {
  b.tree.Select(b.tree.Root()->Children()[1].get());
  ASSERT_EQ(b.tree.Current()->Kind(), FolderItemKind::Computer);
  EXPECT_EQ(b.tree.GetCurrentFolderPath(), "");
  b.tree.Refresh();
  EXPECT_EQ(b.tree.Current(), b.tree.Root());
}

TEST_F(FolderTreeTest, AFolderMovedToTheTrashLeavesTheTreeAndTheSelectionGoesUp) {
  ASSERT_TRUE(b.tree.SelectPath("/home/user/Plans/2024"));
  FolderTreeItem* plans = b.tree.Current()->Parent();
  b.prompts.answers = {PromptAnswer::No};
  EXPECT_EQ(b.tree.RunItemCommand(*plans, ItemCommand::MoveToTrash), ItemMenuOutcome::None);
  EXPECT_EQ(b.prompts.shown.back(), "「Plans」をゴミ箱へ移動しますか？");
  EXPECT_EQ(b.tree.RunItemCommand(*plans, ItemCommand::MoveToTrash), ItemMenuOutcome::ItemRemoved);
  EXPECT_EQ(b.folders.trashed, (std::vector<std::string>{"/home/user/Plans"}));
  EXPECT_EQ(b.CurrentPath(), "/home/user");
  EXPECT_EQ(b.ChildTexts(*b.tree.Current()), (std::vector<std::string>{"Desktop", "plans", "図面10", "図面2"}));
}

}  // namespace
}  // namespace tarvo::testing
