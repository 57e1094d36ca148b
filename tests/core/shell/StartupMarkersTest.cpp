#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "core/shell/ProgramFolder.h"
#include "core/shell/StartupMarkers.h"
#include "fixtures/MemorySettingsStore.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

class StartupMarkersTest : public ::testing::Test {
 protected:
  StartupMarkersTest()
      : folder(fs::temp_directory_path() / ("tarvo-markers-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(folder / "~tarvosetup");
  }
  ~StartupMarkersTest() override { fs::remove_all(folder); }
  void Touch(const std::string& relative) { std::ofstream(folder / relative) << "x"; }

  fs::path folder;
};

TEST_F(StartupMarkersTest, CompletionMarkerActsOnceAndIsDeleted) {
  Touch("tarvodf.txt");
  FolderMarkerFiles files(folder);
  EXPECT_EQ(ConsumeStartupMarker(files), StartupMarker::FirstRunAfterInstall);
  EXPECT_FALSE(fs::exists(folder / "tarvodf.txt"));
  EXPECT_EQ(ConsumeStartupMarker(files), StartupMarker::None);
}

TEST_F(StartupMarkersTest, InstallerMarkerWinsAndLeavesTheCompletionMarker) {
  Touch("~tarvosetup/tarvosf.txt");
  Touch("tarvodf.txt");
  FolderMarkerFiles files(folder);
  EXPECT_EQ(ConsumeStartupMarker(files), StartupMarker::RunInstaller);
  EXPECT_FALSE(fs::exists(folder / "~tarvosetup/tarvosf.txt"));
  EXPECT_TRUE(fs::exists(folder / "tarvodf.txt"));
}

TEST_F(StartupMarkersTest, AFolderOfTheMarkersNameIsNoMarker) {
  fs::create_directories(folder / "tarvodf.txt");
  FolderMarkerFiles files(folder);
  EXPECT_EQ(ConsumeStartupMarker(files), StartupMarker::None);
  EXPECT_TRUE(fs::is_directory(folder / "tarvodf.txt"));
}

TEST(ProgramFolder, IsThePathUpToItsLastSeparator) {
  EXPECT_EQ(ProgramFolderOf("/opt/tarvo/bin/tarvo"), "/opt/tarvo/bin/");
  EXPECT_EQ(ProgramFolderOf("tarvo"), "");
  fixtures::MemorySettingsStore store;
  EXPECT_EQ(GetProgramFolder(store), "");
  RecordProgramFolder(store, "/opt/tarvo/bin/tarvo");
  EXPECT_EQ(store.sections["Setup"]["Path"], "/opt/tarvo/bin/");
  EXPECT_EQ(GetProgramFolder(store), "/opt/tarvo/bin/");
}

}  // namespace
}  // namespace tarvo
