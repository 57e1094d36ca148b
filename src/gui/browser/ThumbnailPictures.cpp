#include "gui/browser/ThumbnailPictures.h"

#include <QImage>
#include <QPainter>
#include <QSet>

#include "core/browser/BrowserTexts.h"
#include "core/platform/SharedWorkPool.h"
#include "platform/ApplicationPool.h"
#include "platform/ThumbnailMaker.h"

namespace tarvo {

ThumbnailPictures::ThumbnailPictures(std::string settingsFile, std::string root, QObject* parent)
    : QObject(parent),
      settingsFile_(std::move(settingsFile)),
      root_(std::move(root)),
      pool_(std::make_unique<SharedWorkPool>(ApplicationPool())) {
  queue_ = std::make_unique<ThumbnailQueue>(*pool_, [this](const std::string& path, std::uint64_t generation) {
    // On a pool thread: a maker of its own, the picture decoded here too.
    ThumbnailMaker maker(settingsFile_, root_);
    const ThumbnailOutcome outcome = maker.Make(path, static_cast<ThumbnailClass>(thumbnailClass_.load()));
    QImage image;
    QString failure = QString::fromStdString(outcome.failure);
    if (outcome.kind == ThumbnailOutcome::Kind::Picture &&
        !image.loadFromData(outcome.png.data(), static_cast<int>(outcome.png.size()), "PNG")) {
      failure = QString::fromUtf8(browsertexts::kThumbnailNotDrawn);
    }
    QMetaObject::invokeMethod(
        this,
        [this, generation, path = QString::fromStdString(path), image, failure] {
          Receive(generation, path, image, failure);
        },
        Qt::QueuedConnection);
  });
}

// The queue goes first: it waits for the tasks that still run.
ThumbnailPictures::~ThumbnailPictures() { queue_.reset(); }

void ThumbnailPictures::Restart(const std::vector<std::string>& paths, int pixels) {
  const ThumbnailClass wanted = ThumbnailClassFor(pixels);
  if (static_cast<int>(wanted) != thumbnailClass_.load()) entries_.clear();
  thumbnailClass_ = static_cast<int>(wanted);
  pixels_ = pixels;
  // Pictures of files still listed stay shown until their new ones arrive.
  QSet<QString> listed;
  for (const std::string& path : paths) listed.insert(QString::fromStdString(path));
  for (auto it = entries_.begin(); it != entries_.end();) {
    it = listed.contains(it.key()) ? std::next(it) : entries_.erase(it);
  }
  for (Entry& entry : entries_) entry.shown = {};
  queue_->Restart(paths);
}

void ThumbnailPictures::SetPixels(int pixels) {
  pixels_ = pixels;
  for (Entry& entry : entries_) entry.shown = {};
}

void ThumbnailPictures::Stop() {
  queue_->Restart({});
  entries_.clear();
}

void ThumbnailPictures::ShowFirst(const std::vector<std::string>& paths) { queue_->ShowFirst(paths); }

void ThumbnailPictures::Remake(const std::string& path) { queue_->Requeue(path); }

QPixmap ThumbnailPictures::PictureOf(const std::string& path) {
  const auto found = entries_.find(QString::fromStdString(path));
  if (found == entries_.end() || found->image.isNull()) return {};
  if (found->shown.isNull()) {
    QImage shown = found->image.scaled(pixels_, pixels_, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A thin edge, so that white paper stands out from the list's background.
    QPainter edge(&shown);
    edge.setPen(QColor(160, 160, 160));
    edge.drawRect(shown.rect().adjusted(0, 0, -1, -1));
    edge.end();
    found->shown = QPixmap::fromImage(shown);
  }
  return found->shown;
}

QString ThumbnailPictures::FailureOf(const std::string& path) const {
  const auto found = entries_.find(QString::fromStdString(path));
  return found != entries_.end() && found->image.isNull() ? found->failure : QString();
}

void ThumbnailPictures::Receive(std::uint64_t generation, const QString& path, const QImage& image,
                                const QString& failure) {
  if (generation != queue_->Generation()) return;  // asked for a folder no longer shown
  entries_[path] = {image, {}, image.isNull() ? failure : QString()};
  emit Arrived(path);
}

}  // namespace tarvo
