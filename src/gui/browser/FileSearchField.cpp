#include "gui/browser/FileSearchField.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/browser/BrowserTexts.h"
#include "core/browser/FolderSearch.h"
#include "core/browser/SearchStatusText.h"
#include "core/platform/SharedWorkPool.h"
#include "platform/ApplicationPool.h"
#include "platform/GsfCompoundFile.h"
#include "platform/PosixFileAccess.h"

namespace tarvo {

// One search: its thread, the hits it found that the list has not taken
// yet, and whether it has ended. Shared with the thread, which may outlive
// the field's interest in it.
struct FileSearchField::Run {
  std::mutex mutex;
  std::vector<SearchHit> hits;
  std::atomic<bool> ended{false};
  PosixFileAccess files;
  GsfCompoundFile compoundFiles;
  std::jthread thread;
};

namespace {

constexpr int kTypingPauseMs = 200;
constexpr int kCollectMs = 50;

}  // namespace

FileSearchField::FileSearchField(FileList& list, const FolderNamespace& folders, const TextCodec& codec,
                                 QWidget* parent)
    : QWidget(parent),
      list_(list),
      folders_(folders),
      codec_(codec),
      field_(new QLineEdit(this)),
      subFolders_(new QCheckBox(QString::fromUtf8(browsertexts::kSearchSubFolders), this)),
      status_(new QLabel(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 2);
  layout->setSpacing(2);
  layout->addWidget(field_);
  auto* row = new QHBoxLayout;
  row->addWidget(subFolders_);
  row->addStretch();
  row->addWidget(status_);
  layout->addLayout(row);
  field_->setObjectName(QStringLiteral("search"));
  field_->setPlaceholderText(QString::fromUtf8(browsertexts::kSearchPlaceholder));
  field_->setClearButtonEnabled(true);
  field_->installEventFilter(this);
  auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
  connect(find, &QShortcut::activated, this, [this] {
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
  });
  typingPause_.setSingleShot(true);
  typingPause_.setInterval(kTypingPauseMs);
  connect(&typingPause_, &QTimer::timeout, this, &FileSearchField::Start);
  connect(field_, &QLineEdit::textChanged, this, [this] { typingPause_.start(); });
  connect(field_, &QLineEdit::returnPressed, this, &FileSearchField::Start);
  connect(subFolders_, &QCheckBox::toggled, this, &FileSearchField::Start);
  collect_.setInterval(kCollectMs);
  connect(&collect_, &QTimer::timeout, this, &FileSearchField::TakeHits);
}

FileSearchField::~FileSearchField() {
  StopRun();
  // Each stopped thread ends after the file it is reading; the field waits
  // for them only here, when the program closes its window.
  for (auto& run : stopping_) {
    if (run->thread.joinable()) run->thread.join();
  }
}

bool FileSearchField::Searching() const { return run_ != nullptr; }

bool FileSearchField::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Escape:
      field_->clear();
      ClearSearch();
      return true;
    case Qt::Key_Down:
      emit DownFromField();
      return true;
    default:
      return QWidget::eventFilter(watched, event);
  }
}

void FileSearchField::ListFilled() {
  // A fill while results are shown comes from a new folder (or a refresh):
  // the search goes on there.
  if (!list_.ShowsResults() && !field_->text().trimmed().isEmpty() && list_.Folder() != searchedFolder_) Start();
}

void FileSearchField::StopRun() {
  if (!run_) return;
  run_->thread.request_stop();
  stopping_.push_back(std::move(run_));
  run_.reset();
  // Threads that have ended are joined at once; joining them takes no time.
  std::erase_if(stopping_, [](const std::shared_ptr<Run>& run) {
    if (!run->ended) return false;
    run->thread.join();
    return true;
  });
}

void FileSearchField::ClearSearch() {
  typingPause_.stop();
  StopRun();
  collect_.stop();
  searchedFolder_.clear();
  status_->clear();
  if (list_.ShowsResults()) list_.FillFromFolder(list_.Folder());
}

void FileSearchField::Start() {
  typingPause_.stop();
  SearchQuery query = SearchQuery::FromTyped(field_->text().toStdString(), codec_);
  if (query.Empty()) return ClearSearch();
  if (list_.Folder().empty()) return;
  StopRun();
  SearchRequest request{list_.Folder(), subFolders_->isChecked(), 0, std::move(query)};
  searchedFolder_ = request.folder;
  list_.BeginResults();
  request.extensionFilter = list_.ExtensionFilter();
  auto run = std::make_shared<Run>();
  run->thread = std::jthread([run, request = std::move(request), &folders = folders_](std::stop_token stop) {
    SharedWorkPool pool(ApplicationPool());
    SearchFolder(request, {folders, run->files, run->compoundFiles}, pool, stop, [&run](SearchHit&& hit) {
      std::lock_guard lock(run->mutex);
      run->hits.push_back(std::move(hit));
    });
    run->ended = true;
  });
  run_ = std::move(run);
  status_->setText(QString::fromStdString(SearchStatusText(0, true)));
  collect_.start();
}

void FileSearchField::TakeHits() {
  if (!run_) return collect_.stop();
  std::vector<SearchHit> hits;
  {
    std::lock_guard lock(run_->mutex);
    hits.swap(run_->hits);
  }
  list_.AddResults(std::move(hits));
  if (run_->ended) {
    // Nothing more comes: what is left was taken above.
    std::lock_guard lock(run_->mutex);
    list_.AddResults(std::move(run_->hits));
    run_->thread.join();
    run_.reset();
    collect_.stop();
  }
  status_->setText(QString::fromStdString(SearchStatusText(list_.Rows().size(), run_ != nullptr)));
}

}  // namespace tarvo
