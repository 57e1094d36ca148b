#include "core/browser/FileListView.h"

#include <algorithm>

#include "core/shell/SettingsLayout.h"

namespace tarvo {

FileListView FileListView::Read(const SettingsStore& settings) {
  FileListView view;
  const int mode = settings.ReadInt(settings::kFileListSection, settings::kFileListViewMode, 0);
  view.mode = mode == 1 ? FileListViewMode::Thumbnails : FileListViewMode::Details;
  const int pixels = settings.ReadInt(settings::kFileListSection, settings::kThumbnailPixels, kDefaultThumbnail);
  view.thumbnailPixels = pixels >= kSmallestThumbnail && pixels <= kLargestThumbnail ? pixels : kDefaultThumbnail;
  return view;
}

void FileListView::Write(SettingsStore& settings) const {
  settings.WriteInt(settings::kFileListSection, settings::kFileListViewMode, static_cast<int>(mode));
  settings.WriteInt(settings::kFileListSection, settings::kThumbnailPixels, thumbnailPixels);
}

int ClampThumbnailPixels(int pixels) { return std::clamp(pixels, kSmallestThumbnail, kLargestThumbnail); }

int ThumbnailPixelsAfterWheel(int pixels, int angleDelta) {
  // A touch pad turns in small steps: each moves the size in proportion.
  const long long change = static_cast<long long>(angleDelta) * kThumbnailStep / 120;
  return ClampThumbnailPixels(static_cast<int>(std::clamp<long long>(pixels + change, -1000000, 1000000)));
}

}  // namespace tarvo
