#pragma once
// What the installer needs of the desktop: its dialog, the user's folders,
// files in them, the desktop's database tools, the program's icons as
// pictures, the copy with its progress, and starting the installed program.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvo {

// The program's own icons, offered in the dialog in this order.
inline constexpr int kInstallerIconCount = 14;

struct InstallerChoice {
  bool desktop = true;    // an entry on the desktop
  bool startMenu = true;  // an entry in the application menu
  bool sendTo = true;     // the drawing types open with TARVO from the file manager
  int iconIndex = 0;      // 0 to kInstallerIconCount - 1
  std::string folder;     // the installation folder
};

// A file an installation wrote, with its size and the digest of its bytes
// as written, so that uninstalling can tell it from a file changed since.
struct WrittenFile {
  std::string path;
  std::uint64_t size = 0;
  std::uint64_t digest = 0;
  friend bool operator==(const WrittenFile&, const WrittenFile&) = default;
};

// The result of copying the distribution folder.
struct CopyOutcome {
  enum class Result { Copied, Failed, Interrupted } result = Result::Copied;
  std::string failedPath;  // the file or folder that could not be copied or made
  std::string reason;
  std::vector<WrittenFile> files;           // every file written, also by a copy that failed later
  std::vector<std::string> createdFolders;  // the folders the copy made, each after its parent
};

namespace desktop {
// The icon drawn for each of the three drawing types.
enum class DocumentIcon { Drawing, Symbol, Container };
}  // namespace desktop

class InstallerServices {
 public:
  virtual ~InstallerServices() = default;

  // Shows the installer dialog with these values; nothing when cancelled.
  virtual std::optional<InstallerChoice> AskChoice(const InstallerChoice& initial) = 0;

  virtual std::string HomeFolder() const = 0;
  // Where the user's desktop entries, icons and file types live (~/.local/share).
  virtual std::string DataHome() const = 0;
  // The user's desktop folder; nothing when there is none.
  virtual std::optional<std::string> DesktopFolder() const = 0;
  // The running program, in the distribution folder.
  virtual std::string ProgramPath() const = 0;

  // The file's bytes; nothing when there is no such file.
  virtual std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) = 0;
  // Writes through a temporary file, making the folders on the way; false on failure.
  virtual bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes, bool executable) = 0;
  virtual void RemoveFile(const std::string& path) = 0;
  // Removes the folder when it is empty; true when it is gone (or was never there).
  virtual bool RemoveEmptyFolder(const std::string& path) = 0;
  // Lets the file manager start the desktop's copy of the entry without asking.
  virtual void MarkTrusted(const std::string& path) = 0;
  // Runs a database tool of the desktop (update-mime-database,
  // update-desktop-database) on folder, when it is installed.
  virtual void RunDatabaseTool(const std::string& tool, const std::string& folder) = 0;

  // PNG pictures of the program's icon index and of a drawing type's icon.
  virtual std::vector<std::uint8_t> ProgramIconPng(int index, int size) = 0;
  virtual std::vector<std::uint8_t> DocumentIconPng(desktop::DocumentIcon icon, int size) = 0;

  // The whole copy, with its progress shown.
  virtual CopyOutcome CopyFolder(const std::string& source, const std::string& destination) = 0;
  // Starts program in workingFolder without waiting for it; false when it could not start.
  virtual bool StartDetached(const std::string& program, const std::string& workingFolder) = 0;
};

}  // namespace tarvo
