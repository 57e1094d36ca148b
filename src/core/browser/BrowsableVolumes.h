#pragma once
// Which mounted file systems the folder tree shows beside the root: the ones
// a user browses (disks, USB sticks, network shares mounted into the tree),
// not the system's own pseudo file systems, run folders or snap loops.
#include <string>
#include <vector>

#include "core/platform/FolderNamespace.h"

namespace tarvo {

bool IsBrowsableVolume(const MountedVolume& volume);

// The browsable volumes, each mount point once, in the order given.
std::vector<MountedVolume> BrowsableVolumes(const std::vector<MountedVolume>& mounted);

// The text of a volume's item: its label, or its mount point when it has none.
std::string VolumeText(const MountedVolume& volume);

}  // namespace tarvo
