// The browser's namespace on a real folder tree: names that are not UTF-8,
// links and link loops, a folder removed while it is shown, a rename that
// would replace a file, and the move to the trash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "core/browser/FileList.h"
#include "core/browser/FolderTree.h"
#include "fixtures/ScriptedPrompts.h"
#include "platform/FileSystemNamespace.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

const std::string kShiftJisName = "\x90\x7D\x96\xCA.jwc";  // a name written on another system

class SingleBrowseHost : public BrowserHost {
 public:
  int BrowseMode() const override { return 0; }
  unsigned ExtensionFilter() const override { return filter; }
  void LoadIntoBrowseWindow(const std::string& path) override { loaded.push_back(path); }
  void ShowFoundText(const std::string& path, const DrawingText&) override { loaded.push_back(path); }
  void OpenContainer(const std::string&) override {}
  void ShowBrowsePage(int) override {}
  void OpenInEditMode(const std::string&) override {}
  unsigned filter = 1;
  std::vector<std::string> loaded;
};

class FileSystemNamespaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temporary.isValid());
    root = QFile::encodeName(temporary.path()).toStdString();
    fs::create_directories(Path("home/plans/2024"));
    fs::create_directories(Path("home/.hidden"));
    fs::create_directories(Path("home/Desktop"));
    Write("home/plans/a.jwc", "first");
    Write("home/plans/b.jwc", "second");
    Write("home/plans/.secret.jwc", "hidden");
    Write("home/plans/" + kShiftJisName, "bytes");
    fs::create_directory_symlink("2024", Path("home/plans/year"));
    fs::create_directory_symlink("..", Path("home/plans/up"));
    fs::create_symlink("loop-b", Path("home/plans/loop-a"));
    fs::create_symlink("loop-a", Path("home/plans/loop-b"));
    fs::create_symlink("missing", Path("home/plans/broken.jwc"));
  }
  // Qt's own removal does not see the name that is not UTF-8.
  void TearDown() override { fs::remove_all(root); }
  std::string Path(const std::string& relative) const { return root + "/" + relative; }
  void Write(const std::string& relative, const std::string& text) const { std::ofstream(Path(relative)) << text; }
  std::string Read(const std::string& relative) const {
    std::ifstream in(Path(relative));
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> Names(const std::string& folder, EntryKinds kinds) const {
    std::vector<FolderEntry> entries;
    EXPECT_TRUE(folders.List(Path(folder), kinds, entries));
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries) names.push_back(entry.name + (entry.isLink ? "@" : ""));
    std::sort(names.begin(), names.end());
    return names;
  }

  QTemporaryDir temporary;
  std::string root;
  FileSystemNamespace folders{root + "/home/Desktop", root + "/home"};
};

TEST_F(FileSystemNamespaceTest, ListsFoldersAndFilesApartAndFollowsLinksToFolders) {
  EXPECT_EQ(Names("home/plans", EntryKinds::Folders), (std::vector<std::string>{"2024", "up@", "year@"}));
  EXPECT_EQ(Names("home/plans", EntryKinds::Files),
            (std::vector<std::string>{"a.jwc", "b.jwc", "broken.jwc@", "loop-a@", "loop-b@", kShiftJisName}))
      << "hidden entries are left out; broken links and link loops are no folders";
  std::vector<FolderEntry> entries;
  EXPECT_FALSE(folders.List(Path("home/nowhere"), EntryKinds::Files, entries));
  EXPECT_TRUE(entries.empty());
}

TEST_F(FileSystemNamespaceTest, ALinkLoopNeverHangsTheTree) {
  SingleBrowseHost host;
  fixtures::ScriptedPrompts prompts;
  FileList list(folders, host, prompts);
  FolderTree tree(folders, list, prompts);
  tree.RebuildTree();
  // "up" leads back to home: each expansion reads one level, however often it is taken.
  std::string path = Path("home/plans");
  for (int i = 0; i < 6; ++i) path += "/up/plans";
  ASSERT_TRUE(tree.SelectPath(path));
  EXPECT_EQ(tree.GetCurrentFolderPath(), path);
  EXPECT_EQ(list.Rows().size(), 6u);
}

TEST_F(FileSystemNamespaceTest, NamesThatAreNotUtf8AreListedShownAndOpenedByTheirBytes) {
  SingleBrowseHost host;
  host.filter = 2;  // JWC
  fixtures::ScriptedPrompts prompts;
  FileList list(folders, host, prompts);
  ASSERT_TRUE(list.FillFromFolder(Path("home/plans")));
  const auto& rows = list.Rows();
  const auto odd = std::find_if(rows.begin(), rows.end(), [](const FileListRow& r) { return r.name == kShiftJisName; });
  ASSERT_NE(odd, rows.end());
  EXPECT_EQ(odd->text, "\xEF\xBF\xBD}\xEF\xBF\xBD\xEF\xBF\xBD.jwc");
  const auto row = static_cast<std::size_t>(odd - rows.begin());
  list.OnRowSelected(row);
  ASSERT_EQ(host.loaded.size(), 1u);
  EXPECT_EQ(Read("home/plans/" + kShiftJisName), "bytes");
  std::ifstream opened(host.loaded[0]);
  EXPECT_TRUE(opened.good()) << "the path handed on opens the file";

  ASSERT_TRUE(list.EndLabelEdit(row, "図面.jwc"));
  EXPECT_EQ(Read("home/plans/図面.jwc"), "bytes");
  EXPECT_FALSE(fs::exists(Path("home/plans/" + kShiftJisName)));
}

TEST_F(FileSystemNamespaceTest, ARenameNeverReplacesAFileOrAFolder) {
  EXPECT_EQ(folders.Rename(Path("home/plans/a.jwc"), Path("home/plans/b.jwc")), RenameOutcome::TargetExists);
  EXPECT_EQ(Read("home/plans/a.jwc"), "first");
  EXPECT_EQ(Read("home/plans/b.jwc"), "second");
  fs::create_directories(Path("home/empty"));
  EXPECT_EQ(folders.Rename(Path("home/plans/2024"), Path("home/empty")), RenameOutcome::TargetExists)
      << "a plain rename would replace an empty folder";
  EXPECT_TRUE(fs::exists(Path("home/plans/2024")));
  EXPECT_EQ(folders.Rename(Path("home/plans/gone.jwc"), Path("home/plans/c.jwc")), RenameOutcome::Failed);
  EXPECT_EQ(folders.Rename(Path("home/plans/a.jwc"), Path("home/plans/c.jwc")), RenameOutcome::Renamed);
  EXPECT_EQ(Read("home/plans/c.jwc"), "first");
}

TEST_F(FileSystemNamespaceTest, AFolderRemovedWhileShownEmptiesTheListAndLosesItsButton) {
  SingleBrowseHost host;
  fixtures::ScriptedPrompts prompts;
  FileList list(folders, host, prompts);
  FolderTree tree(folders, list, prompts);
  tree.RebuildTree();
  ASSERT_TRUE(tree.SelectPath(Path("home/plans/2024")));
  FolderTreeItem* shown = tree.Current();
  Write("home/plans/2024/late.jwc", "x");
  fs::remove_all(Path("home/plans/2024"));
  tree.ExpandItem(*shown);
  EXPECT_FALSE(shown->HasExpandButton());
  tree.ReselectCurrent();
  EXPECT_TRUE(list.Rows().empty());
  tree.Refresh();
  EXPECT_EQ(tree.GetCurrentFolderPath(), Path("home/plans")) << "the nearest folder that is still there";
}

TEST_F(FileSystemNamespaceTest, NamesSortAsAFileManagerSortsThem) {
  const std::vector<std::string> names{"図面10.jwc", "b.jwc", "図面2.jwc", "a10.jwc", "A.jwc", "a2.jwc"};
  const std::vector<std::string_view> views(names.begin(), names.end());
  std::vector<std::string> sorted;
  for (std::size_t i : folders.NameOrder(views)) sorted.push_back(names[i]);
  EXPECT_EQ(sorted, (std::vector<std::string>{"A.jwc", "a2.jwc", "a10.jwc", "b.jwc", "図面2.jwc", "図面10.jwc"}));
}

// Moves into a trash below a temporary data folder (and home, where Qt looks for the trash's device).
class TrashTest : public FileSystemNamespaceTest {
 protected:
  void SetUp() override {
    FileSystemNamespaceTest::SetUp();
    savedHome = qgetenv("HOME");
    savedData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QByteArray::fromStdString(Path("home")));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Path("data")));
  }
  void TearDown() override {
    FileSystemNamespaceTest::TearDown();
    qputenv("HOME", savedHome);
    if (savedData.isEmpty()) {
      qunsetenv("XDG_DATA_HOME");
    } else {
      qputenv("XDG_DATA_HOME", savedData);
    }
  }
  QByteArray savedHome, savedData;
};

TEST_F(TrashTest, AFileGoesIntoTheTrashWithARecordOfWhereItCameFrom) {
  ASSERT_TRUE(folders.MoveToTrash(Path("home/plans/a.jwc")));
  EXPECT_FALSE(fs::exists(Path("home/plans/a.jwc")));
  EXPECT_EQ(Read("data/Trash/files/a.jwc"), "first");
  const std::string record = Read("data/Trash/info/a.jwc.trashinfo");
  EXPECT_NE(record.find("Path=" + Path("home/plans/a.jwc")), std::string::npos) << record;
}

TEST_F(TrashTest, ANameThatIsNotUtf8GoesIntoTheTrashByItsBytes) {
  ASSERT_TRUE(folders.MoveToTrash(Path("home/plans/" + kShiftJisName)));
  EXPECT_FALSE(fs::exists(Path("home/plans/" + kShiftJisName)));
  EXPECT_EQ(Read("data/Trash/files/" + kShiftJisName), "bytes");
  const std::string record = Read("data/Trash/info/" + kShiftJisName + ".trashinfo");
  EXPECT_NE(record.find("/home/plans/%90%7D%96%CA.jwc\n"), std::string::npos) << record;
  EXPECT_NE(record.find("DeletionDate="), std::string::npos);

  // A second file of the same name is kept beside the first.
  Write("home/plans/" + kShiftJisName, "again");
  ASSERT_TRUE(folders.MoveToTrash(Path("home/plans/" + kShiftJisName)));
  EXPECT_EQ(Read("data/Trash/files/" + kShiftJisName), "bytes");
  EXPECT_EQ(Read("data/Trash/files/" + kShiftJisName + ".2"), "again");
}

TEST_F(TrashTest, WhatIsNotThereStaysOutOfTheTrash) {
  EXPECT_FALSE(folders.MoveToTrash(Path("home/plans/\x90\x7Dgone.jwc")));
  EXPECT_FALSE(fs::exists(Path("data/Trash/info/\x90\x7Dgone.jwc.trashinfo"))) << "no stray record";
}

}  // namespace
}  // namespace tarvo
