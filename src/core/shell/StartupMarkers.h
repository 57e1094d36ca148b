#pragma once
// The marker files an installation leaves in the start folder. Deleting one
// is how start-up learns of it, so each marker acts once. A distribution
// folder is known by the installer's folder, which stays when its marker has
// gone; an installed copy (which may hold that folder too) by the record its
// installation left.
#include <filesystem>
#include <optional>
#include <string>

namespace tarvo {

class MarkerFiles {
 public:
  virtual ~MarkerFiles() = default;
  // Reads and deletes the regular file at relativePath; its text (at most
  // kMarkerTextLimit bytes of it) when it existed and is gone.
  virtual std::optional<std::string> Take(const std::string& relativePath) = 0;
  // True when anything of that name is there.
  virtual bool Exists(const std::string& relativePath) const = 0;
};

// Marker files in one folder of the file system (the current folder at start-up).
class FolderMarkerFiles final : public MarkerFiles {
 public:
  explicit FolderMarkerFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::optional<std::string> Take(const std::string& relativePath) override;
  bool Exists(const std::string& relativePath) const override;

 private:
  std::filesystem::path folder_;
};

inline constexpr char kInstallerFolder[] = "~tarvosetup";
inline constexpr char kInstallerMarker[] = "~tarvosetup/tarvosf.txt";
// The installer may write notes for the completion message into it.
inline constexpr char kInstallCompleteMarker[] = "tarvodf.txt";
// What an installation made, in the installation folder (see InstallRecord).
inline constexpr char kInstallRecord[] = "installed-files.txt";
inline constexpr std::size_t kMarkerTextLimit = 4096;

enum class StartupMarker { None, RunInstaller, FirstRunAfterInstall, DistributionFolder };

struct FoundMarker {
  StartupMarker kind = StartupMarker::None;
  std::string notes;  // with FirstRunAfterInstall: what the installer has to add to the completion message
};

// The folder a distribution was started from: the installer's folder without an installation's record.
bool IsDistributionFolder(const MarkerFiles& files);

// The installer's marker wins; in a distribution folder the completion
// marker (which the installation copies) is left alone; elsewhere it is
// consumed.
FoundMarker ConsumeStartupMarker(MarkerFiles& files);

}  // namespace tarvo
