#pragma once
// The thumbnails the file list shows, made on the program's pool of threads through
// the shared cache: the files on the screen first, the rest of the folder
// after them; another folder drops what is still queued. Each arrives on the
// interface thread, as a picture or as the reason there is none.
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "core/browser/ThumbnailCache.h"
#include "core/browser/ThumbnailQueue.h"
#include "core/platform/WorkPool.h"

namespace tarvo {

class ThumbnailPictures final : public QObject {
  Q_OBJECT

 public:
  // settingsFile: the settings drawings are read with; root: the cache's folder.
  ThumbnailPictures(std::string settingsFile, std::string root, QObject* parent);
  ~ThumbnailPictures() override;

  // The folder's files, in the list's order, at a size in pixels.
  void Restart(const std::vector<std::string>& paths, int pixels);
  // The shown size changed within the same class of pictures.
  void SetPixels(int pixels);
  // Drops everything: nothing is shown.
  void Stop();
  void ShowFirst(const std::vector<std::string>& paths);
  // The file is made again, before the others (it was renamed, say).
  void Remake(const std::string& path);

  // The picture of path at the shown size; null while there is none.
  QPixmap PictureOf(const std::string& path);
  // Why path has no picture; empty while it may still get one.
  QString FailureOf(const std::string& path) const;
  int Pixels() const { return pixels_; }
  std::size_t Waiting() const { return queue_->Waiting(); }

 signals:
  void Arrived(const QString& path);

 private:
  struct Entry {
    QImage image;
    QPixmap shown;  // the image at the shown size
    QString failure;
  };
  void Receive(std::uint64_t generation, const QString& path, const QImage& image, const QString& failure);

  std::string settingsFile_, root_;
  std::atomic<int> thumbnailClass_{static_cast<int>(ThumbnailClass::Normal)};
  int pixels_ = kNormalThumbnailPixels;
  QHash<QString, Entry> entries_;
  std::unique_ptr<WorkPool> pool_;
  std::unique_ptr<ThumbnailQueue> queue_;
};

}  // namespace tarvo
