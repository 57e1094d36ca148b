#include "gui/browser/ThumbnailFileList.h"

#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QWheelEvent>

#include "core/browser/FileListView.h"
#include "gui/browser/FileListCommands.h"
#include "gui/browser/ThumbnailPictures.h"

namespace tarvo {
namespace {

// The file's picture in place of its icon, once it has arrived; the icon of
// its type meanwhile and when it has none.
class ThumbnailDelegate final : public QStyledItemDelegate {
 public:
  ThumbnailDelegate(FileList& list, ThumbnailPictures& pictures, QObject* parent)
      : QStyledItemDelegate(parent), list_(list), pictures_(pictures) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= list_.Rows().size()) return;
    const int pixels = pictures_.Pixels();
    // Every item has a square of the pictures' size above its name, so that
    // the names stand in one line whatever the papers' shapes.
    option->decorationSize = QSize(pixels, pixels);
    const QPixmap picture = pictures_.PictureOf(list_.PathOf(static_cast<std::size_t>(index.row())));
    if (!picture.isNull()) {
      option->icon = QIcon(picture);
    } else {
      // The type's icon stands at half that size: large enough to tell,
      // small enough not to pass for a picture.
      option->icon = QIcon(option->icon.pixmap(pixels / 2, pixels / 2));
    }
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    const int pixels = pictures_.Pixels();
    return {pixels + 12, pixels + option.fontMetrics.lineSpacing() * 2 + 10};
  }

 private:
  FileList& list_;
  ThumbnailPictures& pictures_;
};

}  // namespace

ThumbnailFileList::ThumbnailFileList(FileList& list, QAbstractItemModel& model, QItemSelectionModel& selection,
                                     ThumbnailPictures& pictures, QWidget* parent)
    : QListView(parent), list_(list), pictures_(pictures), pixels_(kDefaultThumbnail) {
  setObjectName(QStringLiteral("ThumbnailFileList"));
  setViewMode(IconMode);
  setMovement(Static);  // a drag carries the files out; it never moves an item
  setResizeMode(Adjust);
  setWrapping(true);
  setUniformItemSizes(true);  // items are measured once, never all of them
  setLayoutMode(Batched);
  setBatchSize(200);
  setWordWrap(true);
  setTextElideMode(Qt::ElideMiddle);
  setSelectionMode(ExtendedSelection);
  setEditTriggers(EditKeyPressed);
  setDragEnabled(true);
  setDragDropMode(DragOnly);
  setDefaultDropAction(Qt::CopyAction);
  setItemDelegate(new ThumbnailDelegate(list_, pictures_, this));
  setModel(&model);
  setSelectionModel(&selection);
  LayOutItems();

  shownTimer_.setSingleShot(true);
  shownTimer_.setInterval(30);
  connect(&shownTimer_, &QTimer::timeout, this, &ThumbnailFileList::PrioritiseShown);
  connect(&model, &QAbstractItemModel::modelReset, this, &ThumbnailFileList::RestartPictures);
  connect(&model, &QAbstractItemModel::rowsRemoved, this, [this] { shownTimer_.start(); });
  // Files found by a search join the list as they are found.
  connect(&model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
    if (!active_) return;
    for (int row = first; row <= last && static_cast<std::size_t>(row) < list_.Rows().size(); ++row) {
      pictures_.Remake(list_.PathOf(static_cast<std::size_t>(row)));
    }
    shownTimer_.start();
  });
  // A renamed file is another address: its picture is looked up anew.
  connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
    if (!active_) return;
    for (int row = first.row(); row <= last.row() && static_cast<std::size_t>(row) < list_.Rows().size(); ++row) {
      pictures_.Remake(list_.PathOf(static_cast<std::size_t>(row)));
    }
  });
  connect(&pictures_, &ThumbnailPictures::Arrived, this, [this](const QString&) { viewport()->update(); });
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) list_.OnDoubleClick(static_cast<std::size_t>(index.row()));
  });
  // Paging through the folder from elsewhere (single browse) keeps the current file in sight.
  connect(&selection, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (isVisible() && current.isValid()) scrollTo(current);
  });
}

void ThumbnailFileList::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active_) {
    RestartPictures();
  } else {
    pictures_.Stop();
  }
}

void ThumbnailFileList::SetPixels(int pixels) {
  pixels = ClampThumbnailPixels(pixels);
  if (pixels == pixels_) return;
  const bool otherClass = ThumbnailClassFor(pixels) != ThumbnailClassFor(pixels_);
  pixels_ = pixels;
  LayOutItems();
  if (active_ && otherClass) {
    RestartPictures();
  } else {
    pictures_.SetPixels(pixels_);
  }
}

void ThumbnailFileList::LayOutItems() {
  setIconSize(QSize(pixels_, pixels_));
  // Room for the picture and two lines of the name under it.
  const int textHeight = fontMetrics().lineSpacing() * 2;
  setGridSize(QSize(pixels_ + 16, pixels_ + textHeight + 12));
  setSpacing(4);
}

void ThumbnailFileList::RestartPictures() {
  if (!active_) return;
  std::vector<std::string> paths;
  paths.reserve(list_.Rows().size());
  for (std::size_t row = 0; row < list_.Rows().size(); ++row) paths.push_back(list_.PathOf(row));
  pictures_.Restart(paths, pixels_);
  shownTimer_.start();
}

void ThumbnailFileList::PrioritiseShown() {
  if (!active_) return;
  std::vector<std::string> shown;
  const QRect area = viewport()->rect();
  const QModelIndex first = indexAt(QPoint(gridSize().width() / 2, gridSize().height() / 2));
  for (int row = first.isValid() ? first.row() : 0; row < model()->rowCount(); ++row) {
    const QRect rect = visualRect(model()->index(row, 0));
    if (rect.top() > area.bottom()) break;
    if (rect.intersects(area)) shown.push_back(list_.PathOf(static_cast<std::size_t>(row)));
  }
  pictures_.ShowFirst(shown);
}

void ThumbnailFileList::scrollContentsBy(int dx, int dy) {
  QListView::scrollContentsBy(dx, dy);
  shownTimer_.start();
}

void ThumbnailFileList::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  shownTimer_.start();
}

void ThumbnailFileList::contextMenuEvent(QContextMenuEvent* event) { ShowFileItemMenu(list_, *this, *event); }

void ThumbnailFileList::keyPressEvent(QKeyEvent* event) {
  if (!HandleFileListKey(list_, *this, *event, state() == EditingState)) QListView::keyPressEvent(event);
}

void ThumbnailFileList::wheelEvent(QWheelEvent* event) {
  if (!event->modifiers().testFlag(Qt::ControlModifier)) {
    QListView::wheelEvent(event);
    return;
  }
  SetPixels(ThumbnailPixelsAfterWheel(pixels_, event->angleDelta().y()));
  event->accept();
}

QString ThumbnailFileList::ToolTipAt(const QModelIndex& index) const {
  if (!index.isValid() || static_cast<std::size_t>(index.row()) >= list_.Rows().size()) return {};
  const QString name = model()->data(index, Qt::ToolTipRole).toString();
  const QString failure = pictures_.FailureOf(list_.PathOf(static_cast<std::size_t>(index.row())));
  return failure.isEmpty() ? name : name + "\n" + failure;
}

bool ThumbnailFileList::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid()) {
      QToolTip::showText(help->globalPos(), ToolTipAt(index), viewport(), visualRect(index));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QListView::viewportEvent(event);
}

}  // namespace tarvo
