#pragma once
// The shared thumbnail cache in a folder of the test's own while this lives
// ($XDG_CACHE_HOME, read when a main frame is made), never the user's.
#include <QByteArray>
#include <QDir>
#include <QString>

namespace tarvo::testing {

class PrivateThumbnailCache {
 public:
  explicit PrivateThumbnailCache(const QString& folder) : old_(qgetenv("XDG_CACHE_HOME")) {
    qputenv("XDG_CACHE_HOME", QDir(folder).filePath("cache").toUtf8());
  }
  ~PrivateThumbnailCache() { qputenv("XDG_CACHE_HOME", old_); }
  PrivateThumbnailCache(const PrivateThumbnailCache&) = delete;
  PrivateThumbnailCache& operator=(const PrivateThumbnailCache&) = delete;

 private:
  QByteArray old_;
};

}  // namespace tarvo::testing
