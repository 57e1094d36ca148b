#include "core/browser/BrowsableVolumes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/browser/BrowserPaths.h"

namespace tarvo {
namespace {

constexpr std::array<std::string_view, 30> kPseudoTypes{
    "proc",     "sysfs",       "tmpfs",       "devtmpfs",        "devpts",        "cgroup",     "cgroup2", "mqueue",
    "debugfs",  "tracefs",     "securityfs",  "pstore",          "bpf",           "configfs",   "fusectl", "hugetlbfs",
    "autofs",   "binfmt_misc", "efivarfs",    "ramfs",           "nsfs",          "rpc_pipefs", "nfsd",    "selinuxfs",
    "squashfs", "overlay",     "fuse.portal", "fuse.gvfsd-fuse", "fuse.snapfuse", "rootfs"};

// System folders whose mounts are the system's, not the user's.
constexpr std::array<std::string_view, 9> kSystemFolders{"/proc", "/sys", "/dev",     "/run",     "/snap",
                                                         "/boot", "/etc", "/var/lib", "/var/snap"};

}  // namespace

bool IsBrowsableVolume(const MountedVolume& volume) {
  const std::string mountPoint = NormaliseFolderPath(volume.mountPoint);
  if (mountPoint.empty() || mountPoint == "/") return false;
  if (std::find(kPseudoTypes.begin(), kPseudoTypes.end(), volume.fileSystemType) != kPseudoTypes.end()) return false;
  // Removable media mounted by the desktop live below /run/media.
  if (IsSameOrBelow(mountPoint, "/run/media")) return mountPoint != "/run/media";
  return std::none_of(kSystemFolders.begin(), kSystemFolders.end(),
                      [&](std::string_view folder) { return IsSameOrBelow(mountPoint, folder); });
}

std::vector<MountedVolume> BrowsableVolumes(const std::vector<MountedVolume>& mounted) {
  std::vector<MountedVolume> volumes;
  for (const MountedVolume& volume : mounted) {
    if (!IsBrowsableVolume(volume)) continue;
    const std::string mountPoint = NormaliseFolderPath(volume.mountPoint);
    const bool seen =
        std::any_of(volumes.begin(), volumes.end(), [&](const MountedVolume& v) { return v.mountPoint == mountPoint; });
    if (seen) continue;
    volumes.push_back(volume);
    volumes.back().mountPoint = mountPoint;
  }
  return volumes;
}

std::string VolumeText(const MountedVolume& volume) {
  return volume.label.empty() ? DisplayTextOf(volume.mountPoint) : volume.label;
}

}  // namespace tarvo
