#include "core/browser/FolderSearch.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "core/browser/BrowserPaths.h"
#include "core/browser/ExtensionFilter.h"

namespace tarvo {
namespace {

struct QueuedFile {
  std::string path, subFolder, name;
};

// The files the walk has found and the workers have not yet taken.
class FileQueue {
 public:
  void Push(QueuedFile file) {
    {
      std::lock_guard lock(mutex_);
      files_.push_back(std::move(file));
    }
    ready_.notify_one();
  }
  void Close() {
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
    }
    ready_.notify_all();
  }
  // The next file; nothing when the walk is over and the queue empty, or on stop.
  std::optional<QueuedFile> Pop(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    if (!ready_.wait(lock, stop, [this] { return closed_ || !files_.empty(); })) return std::nullopt;
    if (files_.empty()) return std::nullopt;
    QueuedFile file = std::move(files_.front());
    files_.pop_front();
    return file;
  }

 private:
  std::mutex mutex_;
  std::condition_variable_any ready_;
  std::deque<QueuedFile> files_;
  bool closed_ = false;
};

// The stream a file's drawing is in: the file itself, or a container's
// "Contents" stream, as a document opens it.
DrawingTexts ReadTextsOf(const std::string& path, SearchFiles files) {
  if (!files.compoundFiles.IsCompoundFile(path)) {
    OpenedFile opened = files.files.OpenForReading(path);
    if (!opened.source) return {};
    return ReadDrawingTexts(*opened.source);
  }
  const StreamRead contents = files.compoundFiles.ReadStream(path, "Contents");
  if (contents.status != StreamRead::Status::Ok) return {};
  MemoryByteSource source(contents.bytes);
  return ReadDrawingTexts(source);
}

std::optional<SearchHit> SearchFile(const QueuedFile& file, const SearchQuery& query, SearchFiles files) {
  DrawingTexts drawing = ReadTextsOf(file.path, files);
  if (drawing.status != JwcReadStatus::Ok) return std::nullopt;
  const std::optional<DrawingMatch> match = query.Match(drawing);
  if (!match) return std::nullopt;
  SearchHit hit{file.path, file.subFolder, file.name, {}, {}, {}, {}};
  if (match->title) hit.title = std::move(drawing.title);
  for (int g : match->groups) hit.groupNames.emplace_back(g, std::move(drawing.groupNames[g]));
  for (int l : match->layers) hit.layerNames.emplace_back(l, std::move(drawing.layerNames[l]));
  for (int t : match->texts) hit.texts.push_back({t, std::move(drawing.texts[static_cast<std::size_t>(t)])});
  return hit;
}

// Offers the files of folder to the queue and walks into its sub-folders
// when asked; links to folders are not followed, so that no loop of links
// walks for ever.
void Walk(const SearchRequest& request, const FolderNamespace& folders, FileQueue& queue, std::stop_token stop) {
  std::deque<std::string> pending{""};
  while (!pending.empty() && !stop.stop_requested()) {
    const std::string subFolder = std::move(pending.front());
    pending.pop_front();
    const std::string folder = subFolder.empty() ? request.folder : JoinPath(request.folder, subFolder);
    std::vector<FolderEntry> entries;
    folders.List(folder, EntryKinds::Files, entries);
    for (FolderEntry& entry : entries) {
      if (!PassesExtensionFilter(request.extensionFilter, entry.name)) continue;
      if (BrowseFileKindOf(entry.name) == BrowseFileKind::Other) continue;
      queue.Push({JoinPath(folder, entry.name), subFolder, std::move(entry.name)});
    }
    if (!request.recursive) continue;
    entries.clear();
    folders.List(folder, EntryKinds::Folders, entries);
    for (const FolderEntry& entry : entries) {
      if (!entry.isLink) pending.push_back(subFolder.empty() ? entry.name : JoinPath(subFolder, entry.name));
    }
  }
}

}  // namespace

int SearchWorkerCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 1 ? static_cast<int>(cores) - 1 : 1;
}

void SearchFolder(const SearchRequest& request, SearchFiles files, int workers, std::stop_token stop,
                  const std::function<void(SearchHit&&)>& found) {
  if (request.query.Empty()) return;
  FileQueue queue;
  std::mutex foundMutex;
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < std::max(workers, 1); ++i) {
      threads.emplace_back([&] {
        while (const std::optional<QueuedFile> file = queue.Pop(stop)) {
          if (std::optional<SearchHit> hit = SearchFile(*file, request.query, files); hit && !stop.stop_requested()) {
            std::lock_guard lock(foundMutex);
            found(std::move(*hit));
          }
        }
      });
    }
    try {
      Walk(request, files.folders, queue, stop);
    } catch (...) {
      queue.Close();  // so that the workers end before the failure goes on
      throw;
    }
    queue.Close();
  }  // the workers end here, having taken every file or seen the stop
}

}  // namespace tarvo
