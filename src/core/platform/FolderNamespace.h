#pragma once
// The folders and files the browser shows: the local file system from the
// desktop down, and what a file manager does with one item (rename, move to
// the trash, open with its program). Paths and names are the bytes the file
// system stores; they are turned into text only to be shown.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/AssociatedOpen.h"

namespace tarvo {

// One entry of a folder. "." and "..", and hidden entries (names beginning
// with "."), are never listed.
struct FolderEntry {
  std::string name;       // the stored bytes of the name
  bool isFolder = false;  // a folder, or a link that leads to one
  bool isLink = false;
};

struct MountedVolume {
  std::string mountPoint;      // path bytes
  std::string fileSystemType;  // "ext4", "proc", "tmpfs" ...
  std::string device;          // "/dev/sdb1", "proc" ...
  std::string label;           // UTF-8; may be empty
};

enum class EntryKinds { Folders, Files };

enum class RenameOutcome { Renamed, TargetExists, Failed };

class FolderNamespace {
 public:
  virtual ~FolderNamespace() = default;

  // The roots of the tree. The desktop folder need not exist.
  virtual std::string DesktopPath() const = 0;
  virtual std::string HomePath() const = 0;
  // Every mounted file system, pseudo ones included; the browser chooses.
  virtual std::vector<MountedVolume> MountedVolumes() const = 0;

  // The folders (or the files, anything that is not a folder) of folder, in
  // the order the file system gives them. False when the folder cannot be
  // read; entries then holds what was read before the failure.
  virtual bool List(const std::string& folder, EntryKinds kinds, std::vector<FolderEntry>& entries) const = 0;

  // The order in which names (UTF-8 display texts) stand, as a file manager
  // sorts them: numbers by value, letters without regard to case.
  virtual std::vector<std::size_t> NameOrder(const std::vector<std::string_view>& names) const = 0;

  // The name of a themed icon for a file (from its name) or folder; asked only
  // for rows on screen.
  virtual std::string IconName(const std::string& path, bool folder) const = 0;

  // Renames within one folder; never replaces an existing entry.
  virtual RenameOutcome Rename(const std::string& from, const std::string& to) = 0;
  virtual bool MoveToTrash(const std::string& path) = 0;
  // Opens the file with the program the desktop associates with its type
  // (never this program itself: that is reported as there being no other).
  virtual AssociatedOpen OpenWithAssociatedProgram(const std::string& path) = 0;
  // Shows the folder in the file manager.
  virtual bool ShowFolder(const std::string& folder) = 0;
  virtual void CopyPathToClipboard(const std::string& path) = 0;
};

}  // namespace tarvo
