#pragma once
// The marker files an installation leaves in the start folder. Deleting one
// is how start-up learns of it, so each marker acts once.
#include <filesystem>
#include <string>

namespace tarvo {

class MarkerFiles {
 public:
  virtual ~MarkerFiles() = default;
  // Deletes the regular file at relativePath; true when it existed and is gone.
  virtual bool TryDelete(const std::string& relativePath) = 0;
};

// Marker files in one folder of the file system (the current folder at start-up).
class FolderMarkerFiles final : public MarkerFiles {
 public:
  explicit FolderMarkerFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
  bool TryDelete(const std::string& relativePath) override;

 private:
  std::filesystem::path folder_;
};

inline constexpr char kInstallerMarker[] = "~tarvosetup/tarvosf.txt";
inline constexpr char kInstallCompleteMarker[] = "tarvodf.txt";

enum class StartupMarker { None, RunInstaller, FirstRunAfterInstall };

// The installer's marker wins; the completion marker is only looked at
// (and consumed) when the installer does not run.
StartupMarker ConsumeStartupMarker(MarkerFiles& files);

}  // namespace tarvo
