#include "core/browser/FolderSearch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "core/browser/BrowserPaths.h"
#include "core/browser/ExtensionFilter.h"

namespace tarvo {
namespace {

struct QueuedFile {
  std::string path, subFolder, name;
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

// The files the walk has found and no one has taken yet, and the tasks on
// the pool that read them: each reads one file, then hands its place in the
// pool on to the next file, and no more than the pool's width are in it at
// once. The caller reads what is left once the walk is over and waits only
// for the files being read: a task that comes up after the search has
// ended finds it over and ends.
struct SearchState {
  SearchState(WorkPool& pool, const SearchRequest& request, SearchFiles files, std::stop_token stop,
              const std::function<void(SearchHit&&)>& found)
      : pool(pool), request(request), files(files), stop(std::move(stop)), found(found) {}

  WorkPool& pool;
  const SearchRequest& request;
  SearchFiles files;
  std::stop_token stop;
  const std::function<void(SearchHit&&)>& found;
  std::mutex mutex, foundMutex;
  std::condition_variable ended;
  std::deque<QueuedFile> queued;
  int inPool = 0;   // tasks handed to the pool that have not ended
  int reading = 0;  // files being read now, by the tasks or the caller
  int posting = 0;  // threads handing tasks to the pool now
  bool over = false;

  static void Push(const std::shared_ptr<SearchState>& state, QueuedFile file) {
    std::unique_lock lock(state->mutex);
    state->queued.push_back(std::move(file));
    StartTasks(state, lock);
  }

  static void StartTasks(const std::shared_ptr<SearchState>& state, std::unique_lock<std::mutex>& lock) {
    if (state->over) return;  // the pool and the request may have gone
    const int wanted = static_cast<int>(std::min<std::size_t>(state->queued.size(), std::max(state->pool.Width(), 1)));
    const int more = wanted - state->inPool;
    if (more <= 0) return;
    state->inPool += more;
    ++state->posting;
    lock.unlock();  // the pool may run a task at once on this thread
    for (int i = 0; i < more; ++i) state->pool.Start([state] { RunTask(state); });
    lock.lock();
    if (--state->posting == 0) state->ended.notify_all();
  }

  static void RunTask(const std::shared_ptr<SearchState>& state) {
    std::unique_lock lock(state->mutex);
    state->ReadNext(lock);
    --state->inPool;
    StartTasks(state, lock);
  }

  // Reads one queued file; false when there was none to read.
  bool ReadNext(std::unique_lock<std::mutex>& lock) {
    if (over || queued.empty() || stop.stop_requested()) return false;
    const QueuedFile file = std::move(queued.front());
    queued.pop_front();
    ++reading;
    lock.unlock();
    if (std::optional<SearchHit> hit = SearchFile(file, request.query, files); hit && !stop.stop_requested()) {
      std::lock_guard foundLock(foundMutex);
      found(std::move(*hit));
    }
    lock.lock();
    --reading;
    ended.notify_all();
    return true;
  }

  // Ends the search: no task reads after this returns.
  void End(std::unique_lock<std::mutex>& lock) {
    over = true;
    ended.wait(lock, [this] { return reading == 0 && posting == 0; });
  }
};

// Offers the files of folder to the queue and walks into its sub-folders
// when asked; links to folders are not followed, so that no loop of links
// walks for ever.
void Walk(const SearchRequest& request, const FolderNamespace& folders, const std::shared_ptr<SearchState>& state) {
  std::deque<std::string> pending{""};
  while (!pending.empty() && !state->stop.stop_requested()) {
    const std::string subFolder = std::move(pending.front());
    pending.pop_front();
    const std::string folder = subFolder.empty() ? request.folder : JoinPath(request.folder, subFolder);
    std::vector<FolderEntry> entries;
    folders.List(folder, EntryKinds::Files, entries);
    for (FolderEntry& entry : entries) {
      if (!PassesExtensionFilter(request.extensionFilter, entry.name)) continue;
      if (BrowseFileKindOf(entry.name) == BrowseFileKind::Other) continue;
      SearchState::Push(state, {JoinPath(folder, entry.name), subFolder, std::move(entry.name)});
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

void SearchFolder(const SearchRequest& request, SearchFiles files, WorkPool& pool, std::stop_token stop,
                  const std::function<void(SearchHit&&)>& found) {
  if (request.query.Empty()) return;
  const auto state = std::make_shared<SearchState>(pool, request, files, std::move(stop), found);
  try {
    Walk(request, files.folders, state);
  } catch (...) {
    std::unique_lock lock(state->mutex);
    state->End(lock);  // so that no task reads once the failure goes on
    throw;
  }
  std::unique_lock lock(state->mutex);
  while (state->ReadNext(lock)) {
  }
  state->End(lock);
}

}  // namespace tarvo
