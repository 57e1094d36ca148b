#pragma once
// The installer's desktop in memory: files in a map, and every step it is
// asked for written to a log in order.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/install/InstallRecord.h"
#include "core/platform/InstallerServices.h"

namespace tarvo::testing {

// Where an installation into the default folder puts its files on the fake desktop.
inline constexpr char kFolder[] = "/home/u/.local/opt/TARVO";
inline constexpr char kApps[] = "/home/u/.local/share/applications/com.quorvik.Tarvo.desktop";
inline constexpr char kOnDesktop[] = "/home/u/Desktop/com.quorvik.Tarvo.desktop";
inline constexpr char kMimePackage[] = "/home/u/.local/share/mime/packages/com.quorvik.Tarvo.xml";
inline constexpr char kThumbnailer[] = "/home/u/.local/share/thumbnailers/com.quorvik.Tarvo.thumbnailer";
inline constexpr char kAppIcon48[] = "/home/u/.local/share/icons/hicolor/48x48/apps/com.quorvik.Tarvo.png";
inline constexpr char kDrawingIcon48[] =
    "/home/u/.local/share/icons/hicolor/48x48/mimetypes/com.quorvik.Tarvo-drawing.png";
inline constexpr char kService[] = "/home/u/.local/share/dbus-1/services/com.quorvik.Tarvo.service";
inline constexpr char kRecord[] = "/home/u/.local/opt/TARVO/installed-files.txt";
inline constexpr char kCopiedMarker[] = "/home/u/.local/opt/TARVO/tarvodf.txt";

class FakeInstallerServices : public InstallerServices {
 public:
  std::optional<InstallerChoice> AskChoice(const InstallerChoice& initial) override {
    offered = initial;
    Log("ask");
    return answer;
  }
  std::string HomeFolder() const override { return "/home/u"; }
  std::string DataHome() const override { return "/home/u/.local/share"; }
  std::optional<std::string> DesktopFolder() const override { return desktopFolder; }
  std::string ProgramPath() const override { return programPath; }

  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) override {
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes, bool executable) override {
    if (unwritable.count(path) != 0) return false;
    files[path] = {bytes.begin(), bytes.end()};
    if (executable) executables.insert(path);
    Log("write " + path);
    return true;
  }
  void RemoveFile(const std::string& path) override {
    files.erase(path);
    Log("remove " + path);
  }
  // Gone when nothing below it is left.
  bool RemoveEmptyFolder(const std::string& path) override {
    const auto below = [&](const std::string& other) { return other.rfind(path + "/", 0) == 0; };
    if (std::any_of(files.begin(), files.end(), [&](const auto& file) { return below(file.first); }) ||
        std::any_of(folders.begin(), folders.end(), below)) {
      return false;
    }
    folders.erase(path);
    Log("rmdir " + path);
    return true;
  }
  void MarkTrusted(const std::string& path) override { Log("trust " + path); }
  void RunDatabaseTool(const std::string& tool, const std::string& folder) override { Log(tool + " " + folder); }
  std::vector<std::uint8_t> ProgramIconPng(int index, int size) override {
    return {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(size)};
  }
  std::vector<std::uint8_t> DocumentIconPng(desktop::DocumentIcon icon, int size) override {
    return {static_cast<std::uint8_t>(100 + static_cast<int>(icon)), static_cast<std::uint8_t>(size)};
  }
  // A copy that succeeds writes the files of copied below the destination,
  // making the folders on the way, and reports them.
  CopyOutcome CopyFolder(const std::string& source, const std::string& destination) override {
    Log("copy " + source + " -> " + destination);
    CopyOutcome outcome = copyOutcome;
    if (outcome.result != CopyOutcome::Result::Copied) return outcome;
    std::string folder = destination;
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const auto make = [&](const std::string& path) {
      if (folders.insert(path).second) outcome.createdFolders.push_back(path);
    };
    make(folder);
    for (const auto& [name, text] : copied) {
      for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        make(folder + "/" + name.substr(0, slash));
      }
      const std::string path = folder + "/" + name;
      files[path] = {text.begin(), text.end()};
      outcome.files.push_back(WrittenFileOf(path, files[path]));
    }
    return outcome;
  }
  bool StartDetached(const std::string& program, const std::string& folder) override {
    Log("start " + program + " in " + folder);
    return startOk;
  }

  std::string Text(const std::string& path) const {
    const auto found = files.find(path);
    return found == files.end() ? std::string() : std::string(found->second.begin(), found->second.end());
  }
  // The log without the icons' files, which are many.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const std::string& step : log) {
      if (step.find("/icons/hicolor/") == std::string::npos) steps.push_back(step);
    }
    return steps;
  }
  void Log(const std::string& step) { log.push_back(step); }

  std::optional<InstallerChoice> answer;
  InstallerChoice offered;
  std::string programPath = "/media/dist/TARVO/tarvo";
  std::optional<std::string> desktopFolder = "/home/u/Desktop";
  CopyOutcome copyOutcome;
  std::map<std::string, std::string> copied;  // below the destination: name, text
  bool startOk = true;
  std::map<std::string, std::vector<std::uint8_t>> files;
  std::set<std::string> executables, unwritable, folders;
  std::vector<std::string> log;
};

}  // namespace tarvo::testing
