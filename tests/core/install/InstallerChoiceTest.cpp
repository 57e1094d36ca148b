#include <gtest/gtest.h>

#include "core/install/InstallerChoice.h"

namespace tarvo {
namespace {

TEST(InstallerChoice, AChosenFolderGetsAProgramFolderUnlessItNamesTvo) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/u/Tools", "/home/u/Tools/TARVO"},
      {"/home/u/Tools/", "/home/u/Tools/TARVO"},
      {"/", "/TARVO"},
      {"/opt/tvo", "/opt/tvo"},
      {"/home/u/Programs/MyTvoViewer", "/home/u/Programs/MyTvoViewer"},
      {"/srv/tVo/bin", "/srv/tVo/bin"},
      // "TARVO" does not hold the letters T, V, O in a row.
      {"/home/u/.local/opt/TARVO", "/home/u/.local/opt/TARVO/TARVO"},
      {"/home/u/図面", "/home/u/図面/TARVO"},
  };
  for (const auto& [chosen, folder] : cases) EXPECT_EQ(FolderWithProgramName(chosen), folder) << chosen;
}

TEST(InstallerChoice, TheProgramLiesInTheFolderWithOneSeparator) {
  EXPECT_EQ(InstalledProgramPath("/home/u/.local/opt/TARVO"), "/home/u/.local/opt/TARVO/tarvo");
  EXPECT_EQ(InstalledProgramPath("/home/u/apps/"), "/home/u/apps/tarvo");
  EXPECT_EQ(InstalledCliPath("/home/u/apps/"), "/home/u/apps/tarvo-cli");
  EXPECT_EQ(DefaultInstallFolder("/home/u"), "/home/u/.local/opt/TARVO");
  EXPECT_EQ(DefaultInstallFolder("/root/"), "/root/.local/opt/TARVO");
}

}  // namespace
}  // namespace tarvo
