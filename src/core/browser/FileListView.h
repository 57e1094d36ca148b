#pragma once
// How the file list shows its files: as rows (the details view) or as
// thumbnails of a size the user chooses; kept in the settings.
#include "core/platform/SettingsStore.h"

namespace tarvo {

enum class FileListViewMode { Details = 0, Thumbnails = 1 };

inline constexpr int kSmallestThumbnail = 64;
inline constexpr int kLargestThumbnail = 256;
inline constexpr int kDefaultThumbnail = 128;
// What one notch of the wheel (with Ctrl) adds or takes.
inline constexpr int kThumbnailStep = 16;

struct FileListView {
  FileListViewMode mode = FileListViewMode::Details;
  int thumbnailPixels = kDefaultThumbnail;

  // The settings' values; anything out of range reads as the default.
  static FileListView Read(const SettingsStore& settings);
  void Write(SettingsStore& settings) const;
};

// The size after the wheel turned by angleDelta (120 a notch, positive away
// from the user: larger), within 64-256 pixels.
int ThumbnailPixelsAfterWheel(int pixels, int angleDelta);
int ClampThumbnailPixels(int pixels);

}  // namespace tarvo
