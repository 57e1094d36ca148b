#pragma once
// The browser's namespace over the local file system: folders read with the
// system's own directory calls so that names stay bytes (Qt's directory
// classes would drop a name that is not UTF-8), names sorted as a file
// manager sorts them, and the desktop's ways of opening and discarding files.
#include <QCollator>
#include <QMimeDatabase>

#include "core/platform/FolderNamespace.h"

namespace tarvo {

class FileSystemNamespace final : public FolderNamespace {
 public:
  // The user's desktop and home folders.
  FileSystemNamespace();
  // Given folders, for tests.
  FileSystemNamespace(std::string desktop, std::string home);

  std::string DesktopPath() const override { return desktop_; }
  std::string HomePath() const override { return home_; }
  std::vector<MountedVolume> MountedVolumes() const override;
  bool List(const std::string& folder, EntryKinds kinds, std::vector<FolderEntry>& entries) const override;
  std::vector<std::size_t> NameOrder(const std::vector<std::string_view>& names) const override;
  std::string IconName(const std::string& path, bool folder) const override;
  RenameOutcome Rename(const std::string& from, const std::string& to) override;
  bool MoveToTrash(const std::string& path) override;
  AssociatedOpen OpenWithAssociatedProgram(const std::string& path) override;
  bool ShowFolder(const std::string& folder) override;
  void CopyPathToClipboard(const std::string& path) override;

 private:
  std::string desktop_, home_;
  QCollator collator_;
  QMimeDatabase mimeTypes_;
};

}  // namespace tarvo
