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

TEST_F(StartupMarkersTest, CompletionMarkerActsOnceAndIsDeletedWithItsNotes) {
  fs::remove(folder / "~tarvosetup");
  std::ofstream(folder / "tarvodf.txt") << "no desktop folder";
  FolderMarkerFiles files(folder);
  const FoundMarker found = ConsumeStartupMarker(files);
  EXPECT_EQ(found.kind, StartupMarker::FirstRunAfterInstall);
  EXPECT_EQ(found.notes, "no desktop folder");
  EXPECT_FALSE(fs::exists(folder / "tarvodf.txt"));
  EXPECT_EQ(ConsumeStartupMarker(files).kind, StartupMarker::None);
}

TEST_F(StartupMarkersTest, InstallerMarkerWinsAndLeavesTheCompletionMarker) {
  Touch("~tarvosetup/tarvosf.txt");
  Touch("tarvodf.txt");
  FolderMarkerFiles files(folder);
  EXPECT_EQ(ConsumeStartupMarker(files).kind, StartupMarker::RunInstaller);
  EXPECT_FALSE(fs::exists(folder / "~tarvosetup/tarvosf.txt"));
  EXPECT_TRUE(fs::exists(folder / "tarvodf.txt"));
}

TEST_F(StartupMarkersTest, ADistributionFolderKeepsItsCompletionMarkerForTheNextCopy) {
  Touch("tarvodf.txt");
  FolderMarkerFiles files(folder);
  EXPECT_TRUE(IsDistributionFolder(files));
  EXPECT_EQ(ConsumeStartupMarker(files).kind, StartupMarker::DistributionFolder);
  EXPECT_TRUE(fs::exists(folder / "tarvodf.txt"));
  // The copy holds the installer's folder too, but also the record of its installation.
  Touch("installed-files.txt");
  EXPECT_FALSE(IsDistributionFolder(files));
  EXPECT_EQ(ConsumeStartupMarker(files).kind, StartupMarker::FirstRunAfterInstall);
}

TEST_F(StartupMarkersTest, AFolderOfTheMarkersNameIsNoMarker) {
  fs::remove(folder / "~tarvosetup");
  fs::create_directories(folder / "tarvodf.txt");
  FolderMarkerFiles files(folder);
  EXPECT_EQ(ConsumeStartupMarker(files).kind, StartupMarker::None);
  EXPECT_TRUE(fs::is_directory(folder / "tarvodf.txt"));
}

TEST_F(StartupMarkersTest, OnlyTheFirstKilobytesOfTheNotesAreRead) {
  fs::remove(folder / "~tarvosetup");
  std::ofstream(folder / "tarvodf.txt") << std::string(100000, 'n');
  FolderMarkerFiles files(folder);
  EXPECT_EQ(ConsumeStartupMarker(files).notes.size(), kMarkerTextLimit);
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
