#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/install/FolderCopy.h"
#include "fixtures/DiskFiles.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

class RecordingProgress : public CopyProgress {
 public:
  void Begin(std::uintmax_t bytes) override { total = bytes; }
  bool Advance(const std::string& file, std::uintmax_t done) override {
    files.push_back(file);
    last = done;
    return stopAt.empty() || file != stopAt;
  }
  std::uintmax_t total = 0, last = 0;
  std::vector<std::string> files;
  std::string stopAt;
};

class FolderCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tarvo-folder-copy-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    source = root / "dist" / "TARVO";
    fs::create_directories(source / "share" / "icons" / "hicolor" / "48x48");
    fs::create_directories(source / "~tarvosetup");
    Write(source / "tarvo", "program");
    fs::permissions(source / "tarvo", fs::perms(0755));
    Write(source / "tarvodf.txt", "");
    Write(source / "share" / "icons" / "hicolor" / "48x48" / "icon.png", "png bytes");
  }
  void TearDown() override { fs::remove_all(root); }
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path root, source;
  RecordingProgress progress;
  fixtures::DiskFiles files;
};

TEST_F(FolderCopyTest, CopiesEverythingBelowTheFolderAndKeepsProgramsExecutable) {
  const fs::path target = root / "home" / ".local" / "opt" / "TARVO";
  const CopyOutcome outcome = CopyFolderTree(source.string(), target.string(), progress, files);
  ASSERT_EQ(outcome.result, CopyOutcome::Result::Copied) << outcome.failedPath << ": " << outcome.reason;
  EXPECT_EQ(Read(target / "tarvo"), "program");
  EXPECT_EQ(fs::status(target / "tarvo").permissions() & fs::perms::all, fs::perms(0755));
  EXPECT_EQ(Read(target / "share" / "icons" / "hicolor" / "48x48" / "icon.png"), "png bytes");
  EXPECT_TRUE(fs::exists(target / "tarvodf.txt"));
  EXPECT_TRUE(fs::is_directory(target / "~tarvosetup")) << "empty folders come along";
  EXPECT_EQ(progress.total, 7u + 9u);
  EXPECT_EQ(progress.last, progress.total);
  EXPECT_EQ(progress.files.back(), "");
  // What the copy made, for uninstalling: the folders missing on the way, each after its parent.
  const std::vector<std::string>& made = outcome.createdFolders;
  ASSERT_GE(made.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(made.begin(), made.begin() + 4),
            (std::vector<std::string>{(root / "home").string(), (root / "home/.local").string(),
                                      (root / "home/.local/opt").string(), target.string()}));
  for (const char* folder :
       {"share", "share/icons", "share/icons/hicolor", "share/icons/hicolor/48x48", "~tarvosetup"}) {
    EXPECT_NE(std::find(made.begin(), made.end(), (target / folder).string()), made.end()) << folder;
  }
  EXPECT_LT(std::find(made.begin(), made.end(), (target / "share").string()),
            std::find(made.begin(), made.end(), (target / "share/icons").string()));
  ASSERT_EQ(outcome.files.size(), 3u);
  const auto program = std::find_if(outcome.files.begin(), outcome.files.end(),
                                    [&](const WrittenFile& f) { return f.path == (target / "tarvo").string(); });
  ASSERT_NE(program, outcome.files.end());
  EXPECT_EQ(program->size, 7u);
}

TEST_F(FolderCopyTest, ReplacesFilesOfAnEarlierInstallationWithoutAsking) {
  const fs::path target = root / "TARVO";
  fs::create_directories(target);
  Write(target / "tarvo", "old program");
  Write(target / "notes.txt", "the user's");
  ASSERT_EQ(CopyFolderTree(source.string(), target.string(), progress, files).result, CopyOutcome::Result::Copied);
  EXPECT_EQ(Read(target / "tarvo"), "program");
  EXPECT_EQ(Read(target / "notes.txt"), "the user's");
}

TEST_F(FolderCopyTest, AFolderThatWasThereIsNotRecordedAsMade) {
  const fs::path target = root / "TARVO";
  fs::create_directories(target / "share");
  const CopyOutcome outcome = CopyFolderTree(source.string(), target.string() + "/", progress, files);
  ASSERT_EQ(outcome.result, CopyOutcome::Result::Copied);
  EXPECT_EQ(std::count(outcome.createdFolders.begin(), outcome.createdFolders.end(), target.string()), 0);
  EXPECT_EQ(std::count(outcome.createdFolders.begin(), outcome.createdFolders.end(), (target / "share").string()), 0);
  EXPECT_EQ(std::count(outcome.createdFolders.begin(), outcome.createdFolders.end(), (target / "share/icons").string()),
            1);
  for (const WrittenFile& file : outcome.files) EXPECT_EQ(file.path.find("//"), std::string::npos) << file.path;
}

TEST_F(FolderCopyTest, AFileThatCannotBeWrittenStopsTheCopyAndIsNamed) {
  const fs::path target = root / "TARVO";
  // A folder where the program should go: no one, not even root, can write the file.
  fs::create_directories(target / "tarvo" / "inside");
  const CopyOutcome outcome = CopyFolderTree(source.string(), target.string(), progress, files);
  EXPECT_EQ(outcome.result, CopyOutcome::Result::Failed);
  EXPECT_EQ(outcome.failedPath, (target / "tarvo").string());
  EXPECT_FALSE(outcome.reason.empty());
}

TEST_F(FolderCopyTest, AFolderThatCannotBeMadeIsNamed) {
  Write(root / "a-file", "");
  const fs::path target = root / "a-file" / "TARVO";
  const CopyOutcome outcome = CopyFolderTree(source.string(), target.string(), progress, files);
  EXPECT_EQ(outcome.result, CopyOutcome::Result::Failed);
  EXPECT_EQ(outcome.failedPath, target.string());
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(FolderCopyTest, RefusesToCopyAFolderIntoItself) {
  for (const fs::path& target : {source, source / "installed", source / "." / "share" / ".." / "x"}) {
    const CopyOutcome outcome = CopyFolderTree(source.string(), target.string(), progress, files);
    EXPECT_EQ(outcome.result, CopyOutcome::Result::Failed) << target;
  }
  EXPECT_FALSE(fs::exists(source / "installed"));
  EXPECT_EQ(CopyFolderTree(source.string(), (root / "dist" / "TARVO2").string(), progress, files).result,
            CopyOutcome::Result::Copied)
      << "a sibling whose name begins alike is another folder";
}

TEST_F(FolderCopyTest, TheUserCanStopTheCopy) {
  progress.stopAt = "tarvodf.txt";
  const CopyOutcome outcome = CopyFolderTree(source.string(), (root / "TARVO").string(), progress, files);
  EXPECT_EQ(outcome.result, CopyOutcome::Result::Interrupted);
  EXPECT_FALSE(fs::exists(root / "TARVO" / "tarvodf.txt"));
}

}  // namespace
}  // namespace tarvo
