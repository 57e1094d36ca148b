#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "core/shell/COrderedFileFolder.h"
#include "core/shell/FileNameCheck.h"
#include "platform/IconvTextCodec.h"
#include "platform/LocalFileFolder.h"

namespace tarvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct LocalFolderTest : ::testing::Test {
  std::string Path(const std::string& name) const { return folder + "/" + name; }
  void Put(const std::string& name, const std::string& text = "x") {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  // What a reader of the opened file gets, to its end.
  std::optional<Bytes> Content(const std::string& path) {
    const std::unique_ptr<ByteSource> file = files.OpenFile(path);
    if (!file) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(file->Remaining()));
    if (file->Read(bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
    return bytes;
  }

  QTemporaryDir temp;
  std::string folder = temp.path().toStdString();
  LocalFileFolder files;
};

TEST_F(LocalFolderTest, ListsTheRegularFilesSortedHiddenOnesIncluded) {
  Put("b.BPD");
  Put(".hidden.BPD");
  Put("a.bpd");
  std::filesystem::create_directory(Path("dir.BPD"));
  EXPECT_EQ(files.ListFiles(folder), (std::vector<std::string>{".hidden.BPD", "a.bpd", "b.BPD"}));
  EXPECT_EQ(files.ListFiles(Path("missing")), std::nullopt);
  EXPECT_EQ(files.ListFiles(Path("b.BPD")), std::nullopt);
}

TEST_F(LocalFolderTest, ReadsWritesAndDeletes) {
  EXPECT_TRUE(files.WriteFile(Path("s.BPD"), Bytes{1, 2, 3}));
  EXPECT_EQ(Content(Path("s.BPD")), (Bytes{1, 2, 3}));
  EXPECT_TRUE(files.WriteFile(Path("s.BPD"), Bytes{4}));
  EXPECT_EQ(Content(Path("s.BPD")), Bytes{4});
  EXPECT_EQ(Content(Path("none")), std::nullopt);
  EXPECT_EQ(Content(folder), std::nullopt);
  EXPECT_FALSE(files.WriteFile(Path("no/such/folder.BPD"), Bytes{1}));
  EXPECT_TRUE(files.DeleteFile(Path("s.BPD")));
  EXPECT_FALSE(files.DeleteFile(Path("s.BPD")));
  EXPECT_EQ(files.ListFiles(folder), std::vector<std::string>{}) << "no temporary file is left";
}

TEST_F(LocalFolderTest, MakesFoldersAndNeverRenamesOverAFile) {
  const std::string sets = Path("a/SysData/BestPage");
  EXPECT_TRUE(files.MakeFolder(sets));
  EXPECT_TRUE(files.MakeFolder(sets));
  Put("a/SysData/BestPage/one.BPD", "one");
  Put("a/SysData/BestPage/two.BPD", "two");
  EXPECT_FALSE(files.RenameFile(sets + "/one.BPD", sets + "/two.BPD"));
  EXPECT_EQ(Content(sets + "/two.BPD"), (Bytes{'t', 'w', 'o'}));
  EXPECT_TRUE(files.RenameFile(sets + "/one.BPD", sets + "/three.BPD"));
  EXPECT_EQ(files.ListFiles(sets), (std::vector<std::string>{"three.BPD", "two.BPD"}));
}

TEST_F(LocalFolderTest, JapaneseSetNamesBecomeUtf8FileNames) {
  const IconvTextCodec codec;
  // "表示" ends its first character with the byte of "\".
  const std::string shown = "\x95\x5C\x8E\xA6";
  const FileNameInFolder file = FileNameFor(folder, shown, ".BPD", codec);
  ASSERT_EQ(file.problem, FileNameProblem::None);
  EXPECT_EQ(file.path, Path("表示.BPD"));
  EXPECT_EQ(FileNameFor(folder, "a\\b", ".BPD", codec).problem, FileNameProblem::Separator);
  EXPECT_EQ(FileNameFor(folder, "\x82", ".BPD", codec).problem, FileNameProblem::NoFileName);

  Put("表示.BPD");
  Put("😀.BPD");  // no code page 932 form
  {
    COrderedFileFolder list(files, codec);
    ASSERT_TRUE(list.Open(folder, ".BPD"));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.NameAt(0), shown);
    EXPECT_EQ(list.FullPath(0), Path("表示.BPD"));
  }
  EXPECT_TRUE(std::filesystem::exists(Path("HintSort.sys")));
}

TEST(FavouritePageFolder, LiesInTheUsersDataFolder) {
  const std::string folder = FavouritePageFolder();
  EXPECT_TRUE(folder.ends_with("/Quorvik TARVO/TARVO/SysData/BestPage")) << folder;
}

}  // namespace
}  // namespace tarvo
