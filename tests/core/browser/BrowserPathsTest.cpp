#include <gtest/gtest.h>

#include "core/browser/BrowsableVolumes.h"
#include "core/browser/BrowserPaths.h"
#include "core/browser/FileUri.h"

namespace tarvo {
namespace {

TEST(BrowserPaths, SeparatorsAreNormalisedButCaseIsKept) {
  EXPECT_EQ(NormaliseFolderPath("/home/u/Plans/"), "/home/u/Plans");
  EXPECT_EQ(NormaliseFolderPath("/home//u///plans"), "/home/u/plans");
  EXPECT_EQ(NormaliseFolderPath("/"), "/");
  EXPECT_EQ(NormaliseFolderPath("///"), "/");
  EXPECT_TRUE(IsSameOrBelow("/a/b", "/a"));
  EXPECT_TRUE(IsSameOrBelow("/a", "/a"));
  EXPECT_TRUE(IsSameOrBelow("/a", "/"));
  EXPECT_FALSE(IsSameOrBelow("/ab", "/a")) << "a name that only begins like the folder";
  EXPECT_FALSE(IsSameOrBelow("/A/b", "/a"));
  EXPECT_EQ(JoinPath("/", "etc"), "/etc");
  EXPECT_EQ(JoinPath("/a", "b"), "/a/b");
  EXPECT_EQ(FolderOf("/a/b"), "/a");
  EXPECT_EQ(FolderOf("/a"), "/");
  EXPECT_EQ(FileNameOf("/a/b.jwc"), "b.jwc");
}

TEST(BrowserPaths, NetworkAddressesAreNotLocal) {
  EXPECT_TRUE(IsNetworkAddress("//server/share"));
  EXPECT_TRUE(IsNetworkAddress("smb://server/share"));
  EXPECT_FALSE(IsNetworkAddress("/server/share"));
  EXPECT_FALSE(IsNetworkAddress("/data/a://b")) << "a colon inside a local name";
}

TEST(BrowserPaths, NamesThatAreNotUtf8AreShownWithReplacementCharacters) {
  EXPECT_EQ(DisplayTextOf("plan.jwc"), "plan.jwc");
  EXPECT_EQ(DisplayTextOf("\xE5\x9B\xB3\xE9\x9D\xA2.jwc"), "\xE5\x9B\xB3\xE9\x9D\xA2.jwc");
  // Shift-JIS bytes of a name written on another system.
  EXPECT_EQ(DisplayTextOf("\x90\x7D.jwc"), "\xEF\xBF\xBD}.jwc");
  EXPECT_EQ(DisplayTextOf("a\xFF"), "a\xEF\xBF\xBD");
  EXPECT_EQ(DisplayTextOf("\xE5\x9B"), "\xEF\xBF\xBD\xEF\xBF\xBD") << "a sequence cut short";
  EXPECT_EQ(DisplayTextOf("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD") << "an overlong slash";
  EXPECT_EQ(DisplayTextOf("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD") << "a surrogate";
  EXPECT_EQ(DisplayTextOf("\xF0\x9F\x93\x90"), "\xF0\x9F\x93\x90");
}

TEST(FileUri, EveryByteOutsidePlainAsciiIsPercentEncoded) {
  EXPECT_EQ(FileUri("/home/u/plan-1_a.jwc"), "file:///home/u/plan-1_a.jwc");
  EXPECT_EQ(FileUri("/d/a b#%.jwc"), "file:///d/a%20b%23%25.jwc");
  // The marks a path may hold stay, as the desktop writes them: the
  // thumbnail cache names its pictures after this very text.
  EXPECT_EQ(FileUri("/d/plan (1)+x,y;z=1&2@3:4!$'*~.jwc"), "file:///d/plan%20(1)+x,y%3Bz=1&2@3:4!$'*~.jwc");
  EXPECT_EQ(FileUri("/d/a?b\\c\"d<e>f[g]h{i}j|k^l`m"), "file:///d/a%3Fb%5Cc%22d%3Ce%3Ef%5Bg%5Dh%7Bi%7Dj%7Ck%5El%60m");
  EXPECT_EQ(FileUri("/d/\x90\x7D.jwc"), "file:///d/%90%7D.jwc");
  EXPECT_EQ(FileUri("/d/\xE5\x9B\xB3"), "file:///d/%E5%9B%B3");
}

TEST(BrowsableVolumes, PseudoFileSystemsRunFoldersAndTheRootAreLeftOut) {
  const std::vector<MountedVolume> mounted{
      {"/", "ext4", "/dev/sda1", ""},
      {"/proc", "proc", "proc", ""},
      {"/run/user/1000", "tmpfs", "tmpfs", ""},
      {"/snap/core/123", "squashfs", "/dev/loop3", ""},
      {"/boot/efi", "vfat", "/dev/sda2", ""},
      {"/media/u/USB", "vfat", "/dev/sdb1", "USB"},
      {"/run/media/u/Data/", "ext4", "/dev/sdc1", ""},
      {"/mnt/nas", "cifs", "//nas/share", ""},
      {"/mnt/nas", "cifs", "//nas/share", ""},
      {"/etc/hosts", "ext4", "/dev/sda1", ""},
  };
  std::vector<std::string> shown;
  for (const MountedVolume& volume : BrowsableVolumes(mounted)) shown.push_back(volume.mountPoint);
  EXPECT_EQ(shown, (std::vector<std::string>{"/media/u/USB", "/run/media/u/Data", "/mnt/nas"}));
  EXPECT_EQ(VolumeText(mounted[5]), "USB");
  EXPECT_EQ(VolumeText(mounted[7]), "/mnt/nas");
}

}  // namespace
}  // namespace tarvo
