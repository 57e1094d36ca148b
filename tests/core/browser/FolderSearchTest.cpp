/*
 * Runs the folder search over drawings built in memory and collects what it reports. SearchFolder
 * takes the names from the folder fake, the bytes of plain drawings from MemoryFiles and
 * containers from the compound file fake, and hands each hit to a callback. Reading is shared with
 * a pool, so the tests do not rely on the order of hits and sort them by path first. All hits have
 * been delivered when the call returns, so they can be read without waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "core/browser/FolderSearch.h"
#include "core/platform/SharedWorkPool.h"
#include "core/shell/ApplicationState.h"
#include "fixtures/DrawingBuilder.h"
#include "fixtures/FakeFolderNamespace.h"
#include "fixtures/MemoryCompoundFile.h"

namespace tarvo {
namespace {

// Plain files held in memory by path.
class MemoryFiles final : public FileAccess {
 public:
  OpenedFile OpenForReading(const std::string& path) override {
    const auto found = files.find(path);
    // An unknown path is an ordinary answer with a problem code, not an exception.
    if (found == files.end()) return {nullptr, FileProblem::Missing};
    return {std::make_unique<MemoryByteSource>(found->second), FileProblem::None};
  }
  WriteResult WriteFile(const std::string&, std::span<const std::uint8_t>, const WriteRequest&) override {
    return {FileProblem::Other, "read only"};
  }
  std::map<std::string, std::vector<std::uint8_t>> files;
};

std::vector<std::uint8_t> DrawingWith(std::string title, std::string text) {
  fixtures::DrawingFields d;
  d.title = std::move(title);
  d.entities.lines = {{0, 0, 10, 10}};
  // The first text never matches, so the wanted one has index 1 and its own coordinates; a hit
  // that mixed up the two would show.
  d.entities.texts = {{1, 2, 3, 4, "nothing here"}, {50, 60, 90, 60, std::move(text), 2, 0x05}};
  return fixtures::BuildDrawing(d);
}

class FolderSearchTest : public ::testing::Test {
 protected:
  // The path goes into both fakes: one lists it, the other supplies its bytes.
  void Add(const std::string& path, std::vector<std::uint8_t> bytes) {
    folders.AddFile(path);
    files.files[path] = std::move(bytes);
  }
  // Each file stands for one case: a word found in a text, a drawing without it, the word in a
  // file that is no drawing, a drawing too short to read, and a word found only in a title two
  // folders down.
  void SetUp() override {
    Add("/d/a.jwc", DrawingWith("plan", "STAIR up"));
    Add("/d/b.jwc", DrawingWith("plan", "roof"));
    Add("/d/notes.txt", {'s', 't', 'a', 'i', 'r'});
    Add("/d/broken.jwc", {'j', 'w'});
    Add("/d/sub/deeper/c.JWK", DrawingWith("stair", "x"));
    // The container is listed like the others, but its content is held by the compound file fake
    // alone, so the search must read it from there.
    folders.AddFile("/d/e.tvo");
    compoundFiles.files["/d/e.tvo"] = {"Contents", fixtures::BuildContainerStream(DrawingWith("", "stair")), {}};
  }
  std::vector<SearchHit> Search(const std::string& words, bool recursive, unsigned filter = kFilterAll) {
    SearchRequest request{"/d", recursive, filter, SearchQuery::FromShiftJisWords({words})};
    std::vector<SearchHit> hits;
    // The empty stop token can never be stopped. The callback appends without a lock, which relies
    // on hits being delivered one at a time.
    SearchFolder(request, {folders, files, compoundFiles}, pool, {}, [&](SearchHit&& hit) { hits.push_back(hit); });
    std::sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) { return a.path < b.path; });
    return hits;
  }
  static std::vector<std::string> Paths(const std::vector<SearchHit>& hits) {
    std::vector<std::string> paths;
    for (const SearchHit& hit : hits) paths.push_back(hit.path);
    return paths;
  }

  fixtures::FakeFolderNamespace folders;
  MemoryFiles files;
  fixtures::MemoryCompoundFile compoundFiles;
  TaskPool threads{3};
  // Must stay below the threads it is built on.
  SharedWorkPool pool{threads};
};

TEST_F(FolderSearchTest, FindsTheDrawingsOfTheFolderAndItsContainers) {
  const std::vector<SearchHit> hits = Search("stair", false);
  // "stair" matches "STAIR up", so case is ignored. The text file is not reported although it
  // holds the word, and the unreadable drawing does not end the search.
  EXPECT_EQ(Paths(hits), (std::vector<std::string>{"/d/a.jwc", "/d/e.tvo"}));
  ASSERT_EQ(hits[0].texts.size(), 1u);
  EXPECT_EQ(hits[0].texts[0].index, 1);
  EXPECT_EQ(hits[0].texts[0].text.string, "STAIR up");
  EXPECT_EQ(hits[0].texts[0].text.x1, 50);
  EXPECT_EQ(hits[0].texts[0].text.y2, 60);
  // The sub-folder is given relative to the folder searched, so it is empty for files directly in
  // it.
  EXPECT_EQ(hits[0].subFolder, "");
  EXPECT_EQ(hits[0].name, "a.jwc");
  EXPECT_EQ(hits[0].title, "");  // the title holds no word
}

TEST_F(FolderSearchTest, WalksIntoSubFoldersWhenAsked) {
  const std::vector<SearchHit> hits = Search("stair", true);
  EXPECT_EQ(Paths(hits), (std::vector<std::string>{"/d/a.jwc", "/d/e.tvo", "/d/sub/deeper/c.JWK"}));
  EXPECT_EQ(hits[2].subFolder, "sub/deeper");
  EXPECT_EQ(hits[2].title, "stair");
  // A match in the title is enough for a hit, even with no matching text.
  EXPECT_TRUE(hits[2].texts.empty());
}

TEST_F(FolderSearchTest, KeepsTheExtensionFilter) {
  // Filter bits combine, and "c.JWK" passes despite its capitals; "a.jwc" holds the word but is
  // filtered out.
  EXPECT_EQ(Paths(Search("stair", true, kFilterJwk | kFilterTvo)),
            (std::vector<std::string>{"/d/e.tvo", "/d/sub/deeper/c.JWK"}));
  EXPECT_TRUE(Search("stair", true, kFilterDxf).empty());
}

TEST_F(FolderSearchTest, AStoppedSearchFindsNothingMore) {
  std::stop_source stop;
  stop.request_stop();
  int found = 0;
  SearchFolder({"/d", true, kFilterAll, SearchQuery::FromShiftJisWords({"stair"})}, {folders, files, compoundFiles},
               pool, stop.get_token(), [&](SearchHit&&) { ++found; });
  EXPECT_EQ(found, 0);
}

// The pool's one thread is held by other work for the whole search: the
// search reads every file on the calling thread, waiting for no task that
// is still queued, and the tasks it left in the pool end without reading
// once they come up.
TEST_F(FolderSearchTest, FindsEverythingWhileThePoolsOnlyThreadIsBusy) {
  TaskPool one(1);
  SharedWorkPool busyPool(one);
  std::mutex gate;
  // Locked before the task is posted, so the thread is sure to block on it whenever it gets there.
  gate.lock();
  one.Post([&] { std::lock_guard held(gate); });
  std::vector<std::string> paths;
  SearchFolder({"/d", true, kFilterAll, SearchQuery::FromShiftJisWords({"stair"})}, {folders, files, compoundFiles},
               busyPool, {}, [&](SearchHit&& hit) { paths.push_back(hit.path); });
  // Released only after the search has returned. A search that waited for its queued tasks would
  // hang above and never reach this line.
  gate.unlock();
  // Lets the leftover tasks run out while the locals of this test still exist.
  one.WaitIdle();
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{"/d/a.jwc", "/d/e.tvo", "/d/sub/deeper/c.JWK"}));
}

}  // namespace
}  // namespace tarvo
