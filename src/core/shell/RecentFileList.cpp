#include "core/shell/RecentFileList.h"

#include <algorithm>

#include "core/shell/MenuLayout.h"
#include "core/shell/SettingsLayout.h"

namespace tarvo {
namespace {

std::string ValueName(std::size_t index) { return settings::kRecentFilePrefix + std::to_string(index + 1); }

}  // namespace

void RecentFileList::Load(const SettingsStore& store) {
  files_.clear();
  for (std::size_t i = 0; i < kCapacity; ++i) {
    const auto path = store.ReadString(settings::kRecentFileSection, ValueName(i));
    if (path && !path->empty() && std::find(files_.begin(), files_.end(), *path) == files_.end()) {
      files_.push_back(*path);
    }
  }
}

void RecentFileList::Save(SettingsStore& store) const {
  for (std::size_t i = 0; i < kCapacity; ++i) {
    if (i < files_.size()) {
      store.WriteString(settings::kRecentFileSection, ValueName(i), files_[i]);
    } else {
      store.RemoveValue(settings::kRecentFileSection, ValueName(i));
    }
  }
}

void RecentFileList::Add(const std::string& path) {
  Remove(path);
  files_.insert(files_.begin(), path);
  if (files_.size() > kCapacity) files_.resize(kCapacity);
}

void RecentFileList::Remove(const std::string& path) { std::erase(files_, path); }

std::string RecentFileList::MenuText(std::size_t index, const std::string& path) {
  return NumberedMenuText(index, path);
}

}  // namespace tarvo
