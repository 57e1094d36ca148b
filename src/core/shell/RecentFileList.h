#pragma once
// The 16 most recently used files, newest first, kept in the settings as
// "Recent File List", "File1" .. "File16".
#include <string>
#include <vector>

#include "core/platform/SettingsStore.h"

namespace tarvo {

class RecentFileList {
 public:
  static constexpr std::size_t kCapacity = 16;

  void Load(const SettingsStore& store);
  void Save(SettingsStore& store) const;

  // Moves path to the front (adding it when new); the oldest falls off.
  void Add(const std::string& path);
  void Remove(const std::string& path);
  const std::vector<std::string>& Files() const { return files_; }

  // The menu text of entry index: "&1 name" .. "1&0 name" .. "16 name".
  static std::string MenuText(std::size_t index, const std::string& path);

 private:
  std::vector<std::string> files_;
};

}  // namespace tarvo
