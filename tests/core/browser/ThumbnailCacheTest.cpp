/*
 * Checks the thumbnail cache from its parts up to the whole: the digest that names a stored
 * picture, the text keys written into a PNG, the choice of the cache folder, and the cache itself
 * over files in memory. A request takes the drawing's stamp, looks for a stored picture or a
 * remembered failure whose keys still describe the file, and calls the drawing function only when
 * neither holds. The fixture records those calls and the writes, so the tests can tell a stored
 * answer from a newly drawn one.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/browser/BrowserTexts.h"
#include "core/browser/FileUri.h"
#include "core/browser/Md5.h"
#include "core/browser/ThumbnailCache.h"

namespace tarvo {
namespace {

TEST(Md5Hex, KnownDigests) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  // The thumbnail standard's own example of a cached picture's name.
  EXPECT_EQ(Md5Hex("file:///home/jens/photos/me.png"), "c6ee772d9e49320e97ec29a7eb5b1697");
  // Lengths at the block's edges: the padding fills one block or spills into two.
  EXPECT_EQ(Md5Hex(std::string(55, 'a')), "ef1772b6dff9a122358552954ad0df65");
  // MD5 adds one byte and an 8-byte length to the message. 55 + 9 is exactly one block of 64,
  // while 56 + 9 is 65 and needs a second block.
  EXPECT_EQ(Md5Hex(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
  // A message that fills its block leaves the padding a block of its own. The million bytes below
  // end on an edge as well, after 15625 blocks.
  EXPECT_EQ(Md5Hex(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
  EXPECT_EQ(Md5Hex(std::string(1000000, 'a')), "7707d6ae4e027c70eea2a935c2296f21");
}

TEST(PngText, KeysComeBackAsTheyWentIn) {
  const std::vector<PngText> keys{{"Thumb::URI", "file:///d/a.jwc"}, {"X-TARVO::Failure", "図面が壊れています"}};
  const std::vector<std::uint8_t> png = WithPngText(OnePixelPng(), keys);
  ASSERT_FALSE(png.empty());
  EXPECT_EQ(ReadPngText(png), keys);
  // A whole PNG without text gives an empty list, which is not the same as the nullopt given for a
  // file that cannot be read.
  EXPECT_EQ(ReadPngText(OnePixelPng()), std::vector<PngText>{});
  // Plain values go into tEXt chunks, others into iTXt.
  const std::string bytes(png.begin(), png.end());
  // In a PNG chunk the four letters of the type stand right before the data, and the data of a
  // text chunk begins with its key, so type and key can be sought as one string.
  EXPECT_NE(bytes.find("tEXtThumb::URI"), std::string::npos);
  EXPECT_NE(bytes.find("iTXtX-TARVO::Failure"), std::string::npos);
}

TEST(PngText, OnlyWholePngFilesAreRead) {
  const std::vector<std::uint8_t> png = WithPngText(OnePixelPng(), {{"Thumb::MTime", "12"}});
  // The end chunk has no data: 4 bytes of length, 4 of type and 4 of check sum make the 12 cut off
  // here.
  std::vector<std::uint8_t> cut(png.begin(), png.end() - 12);  // no end chunk
  std::vector<std::uint8_t> flipped = png;
  flipped[png.size() / 2] ^= 1;  // a chunk's check sum no longer holds
  std::vector<std::uint8_t> notPng = png;
  notPng[1] = 'Q';
  for (const auto& bad : {cut, flipped, notPng, std::vector<std::uint8_t>{}}) EXPECT_EQ(ReadPngText(bad), std::nullopt);
  // Keys cannot be added to something that is no PNG; the empty result reports that.
  EXPECT_TRUE(WithPngText(notPng, {{"a", "b"}}).empty());
}

// An unset, empty or relative cache home falls back to the home folder's .cache. With no home
// either, the root is the empty string, which the cache takes as having no folder to store in.
TEST(ThumbnailRoot, CacheHomeWhenAbsoluteElseTheHomesCache) {
  EXPECT_EQ(ThumbnailRoot("/x/cache", "/home/u"), "/x/cache/thumbnails");
  EXPECT_EQ(ThumbnailRoot(nullptr, "/home/u"), "/home/u/.cache/thumbnails");
  EXPECT_EQ(ThumbnailRoot("", "/home/u"), "/home/u/.cache/thumbnails");
  EXPECT_EQ(ThumbnailRoot("relative/cache", "/home/u"), "/home/u/.cache/thumbnails");
  EXPECT_EQ(ThumbnailRoot(nullptr, nullptr), "");
  EXPECT_EQ(ThumbnailClassFor(64), ThumbnailClass::Normal);
  EXPECT_EQ(ThumbnailClassFor(128), ThumbnailClass::Normal);
  // 128 is the last size the normal class serves; one pixel more takes the large class, which is
  // drawn at 256.
  EXPECT_EQ(ThumbnailClassFor(129), ThumbnailClass::Large);
}

// Files in memory; writes are counted.
struct MemoryThumbnailFiles : ThumbnailFiles {
  std::optional<FileStamp> StampOf(const std::string& path) override {
    const auto found = stamps.find(path);
    return found != stamps.end() ? std::optional(found->second) : std::nullopt;
  }
  std::optional<std::vector<std::uint8_t>> Read(const std::string& path) override {
    const auto found = files.find(path);
    return found != files.end() ? std::optional(found->second) : std::nullopt;
  }
  // Attempts are counted before the read-only check, so a refused write still raises the count.
  bool WritePrivate(const std::string& path, std::span<const std::uint8_t> bytes) override {
    ++writes;
    if (readOnly) return false;
    files[path].assign(bytes.begin(), bytes.end());
    return true;
  }
  std::map<std::string, FileStamp> stamps;
  std::map<std::string, std::vector<std::uint8_t>> files;
  int writes = 0;
  bool readOnly = false;
};

class ThumbnailCacheTest : public ::testing::Test {
 protected:
  static constexpr char kRoot[] = "/c/thumbnails";
  // The blank and the parentheses show the address being escaped: the blank becomes %20, the
  // parentheses stay as they are.
  static constexpr char kDrawing[] = "/d/plan (1).jwc";

  void SetUp() override { files.stamps[kDrawing] = {1700000000, 4096}; }

  // The drawing function notes the path and the pixel size it was asked for and answers with
  // whatever the test put into next.
  ThumbnailOutcome Get(ThumbnailClass thumbnailClass = ThumbnailClass::Normal) {
    return cache.Get(kDrawing, thumbnailClass, [this](const std::string& path, int pixels) {
      drawn.push_back(path + " " + std::to_string(pixels));
      return next;
    });
  }
  std::string Uri() const { return FileUri(kDrawing); }
  // Throws, and so fails the test, when nothing is stored at the path or what is there is no whole
  // PNG.
  std::vector<PngText> KeysAt(const std::string& path) { return ReadPngText(files.files.at(path)).value(); }

  // Declared before the cache, which is built on it and uses it until the end of the test.
  MemoryThumbnailFiles files;
  ThumbnailCache cache{files, kRoot};
  DrawnThumbnail next{OnePixelPng(), {}};
  std::vector<std::string> drawn;
};

TEST_F(ThumbnailCacheTest, APictureIsDrawnOnceAndStoredUnderTheDigestOfItsAddress) {
  const ThumbnailOutcome first = Get();
  ASSERT_EQ(first.kind, ThumbnailOutcome::Kind::Picture);
  EXPECT_EQ(drawn, std::vector<std::string>{"/d/plan (1).jwc 128"});
  const std::string stored = std::string(kRoot) + "/normal/" + Md5Hex("file:///d/plan%20(1).jwc") + ".png";
  EXPECT_EQ(cache.PicturePath(ThumbnailClass::Normal, Uri()), stored);
  const std::vector<PngText> keys = KeysAt(stored);
  EXPECT_EQ(keys[0], (PngText{"Thumb::URI", "file:///d/plan%20(1).jwc"}));
  EXPECT_EQ(keys[1], (PngText{"Thumb::MTime", "1700000000"}));
  EXPECT_EQ(keys[2], (PngText{"Thumb::Size", "4096"}));
  // The caller gets the very bytes that were stored, keys included, not the bare picture that was
  // drawn.
  EXPECT_EQ(first.png, files.files.at(stored));

  const ThumbnailOutcome second = Get();
  EXPECT_EQ(second.kind, ThumbnailOutcome::Kind::Picture);
  EXPECT_EQ(second.png, first.png);
  EXPECT_EQ(drawn.size(), 1u) << "a picture that still shows the file is not drawn again";
  EXPECT_EQ(files.writes, 1);
}

TEST_F(ThumbnailCacheTest, LargePicturesHaveTheirOwnFolderAndSize) {
  Get(ThumbnailClass::Large);
  EXPECT_EQ(drawn, std::vector<std::string>{"/d/plan (1).jwc 256"});
  EXPECT_EQ(files.files.count(std::string(kRoot) + "/large/" + Md5Hex(Uri()) + ".png"), 1u);
  Get(ThumbnailClass::Normal);
  EXPECT_EQ(drawn.size(), 2u) << "each class has its own picture";
}

TEST_F(ThumbnailCacheTest, APictureOfAnotherStateOrFileIsDrawnAgain) {
  // A change made to the file or to its stored picture after the first request, each of which must
  // make that picture stale. Times are compared for being equal, not for being newer: a file set
  // back by 60 seconds is drawn again too.
  struct Case {
    const char* what;
    std::function<void(MemoryThumbnailFiles&, const std::string& stored)> change;
  };
  const Case cases[] = {
      {"modified later", [](MemoryThumbnailFiles& f, const std::string&) { f.stamps[kDrawing].modified += 1; }},
      {"modified earlier", [](MemoryThumbnailFiles& f, const std::string&) { f.stamps[kDrawing].modified -= 60; }},
      {"other size", [](MemoryThumbnailFiles& f, const std::string&) { f.stamps[kDrawing].size = 1; }},
      {"another file's picture",
       [](MemoryThumbnailFiles& f, const std::string& stored) {
         // The stamp in the keys is right and only the address differs, so the address alone must
         // rule the picture out.
         f.files[stored] = WithPngText(OnePixelPng(), ThumbnailKeys("file:///d/other.jwc", f.stamps[kDrawing]));
       }},
      {"no time key",
       [](MemoryThumbnailFiles& f, const std::string& stored) {
         f.files[stored] = WithPngText(OnePixelPng(), {{"Thumb::URI", FileUri(kDrawing)}});
       }},
      {"damaged picture", [](MemoryThumbnailFiles& f, const std::string& stored) { f.files[stored].resize(30); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty cache and the first stamp, so the two drawings counted below
    // are the one before the change and the one after it.
    files.files.clear();
    files.stamps[kDrawing] = {1700000000, 4096};
    drawn.clear();
    Get();
    const std::string stored = cache.PicturePath(ThumbnailClass::Normal, Uri());
    c.change(files, stored);
    EXPECT_EQ(Get().kind, ThumbnailOutcome::Kind::Picture);
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(KeysDescribe(KeysAt(stored), Uri(), files.stamps[kDrawing])) << "the new picture replaced the old";
  }
}

TEST_F(ThumbnailCacheTest, APictureWithoutASizeKeyIsGoodWhileAddressAndTimeHold) {
  // File managers that store no size make pictures this program uses too.
  const std::string stored = cache.PicturePath(ThumbnailClass::Normal, Uri());
  files.files[stored] = WithPngText(OnePixelPng(), {{"Thumb::URI", Uri()}, {"Thumb::MTime", "1700000000"}});
  EXPECT_EQ(Get().kind, ThumbnailOutcome::Kind::Picture);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(ThumbnailCacheTest, AFailureIsRememberedUntilTheFileChanges) {
  // The last field says that the failure lies in the file and will last; only such a failure is
  // stored.
  next = {{}, "図面が壊れています", true};
  const ThumbnailOutcome failed = Get();
  EXPECT_EQ(failed.kind, ThumbnailOutcome::Kind::Failed);
  EXPECT_EQ(failed.failure, "図面が壊れています");
  // Failures have one folder for both classes, and the file there is named by the same digest as a
  // picture would be. It is a PNG whose keys carry the address, the stamp and the reason.
  const std::string remembered = std::string(kRoot) + "/fail/com.quorvik.Tarvo/" + Md5Hex(Uri()) + ".png";
  EXPECT_EQ(cache.FailurePath(Uri()), remembered);
  EXPECT_TRUE(KeysDescribe(KeysAt(remembered), Uri(), files.stamps[kDrawing]));
  EXPECT_EQ(files.files.count(cache.PicturePath(ThumbnailClass::Normal, Uri())), 0u);

  const ThumbnailOutcome again = Get();
  EXPECT_EQ(again.kind, ThumbnailOutcome::Kind::Failed);
  EXPECT_EQ(again.failure, "図面が壊れています") << "the reason comes back from the remembered failure";
  EXPECT_EQ(drawn.size(), 1u);

  // The new time no longer agrees with the remembered failure's keys, so the file gets another
  // try.
  files.stamps[kDrawing].modified += 10;
  next = {OnePixelPng(), {}, true};
  EXPECT_EQ(Get().kind, ThumbnailOutcome::Kind::Picture);
  EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(ThumbnailCacheTest, AFailureOfTheMomentIsNotRemembered) {
  // With the last field false nothing is written, and the next request draws again.
  next = {{}, "memory", false};
  EXPECT_EQ(Get().kind, ThumbnailOutcome::Kind::Failed);
  EXPECT_EQ(files.writes, 0);
  Get();
  EXPECT_EQ(drawn.size(), 2u);
}

// Without a stamp there is nothing to check or store a picture against, so the request ends before
// the drawing function is called.
TEST_F(ThumbnailCacheTest, AFileThatIsGoneIsNeitherDrawnNorRemembered) {
  files.stamps.clear();
  const ThumbnailOutcome outcome = Get();
  EXPECT_EQ(outcome.kind, ThumbnailOutcome::Kind::Failed);
  EXPECT_EQ(outcome.failure, browsertexts::kThumbnailFileGone);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(files.writes, 0);
}

TEST_F(ThumbnailCacheTest, ACacheThatCannotBeWrittenStillGivesThePicture) {
  files.readOnly = true;
  EXPECT_EQ(Get().kind, ThumbnailOutcome::Kind::Picture);
  EXPECT_EQ(Get().kind, ThumbnailOutcome::Kind::Picture);
  // Nothing could be stored, so the second request had to draw as well.
  EXPECT_EQ(drawn.size(), 2u);
  ThumbnailCache noCache(files, "");
  EXPECT_EQ(noCache
                .Get(kDrawing, ThumbnailClass::Normal,
                     [](const std::string&, int) {
                       return DrawnThumbnail{OnePixelPng(), {}, true};
                     })
                .kind,
            ThumbnailOutcome::Kind::Picture);
  // Both writes are the refused attempts of the read-only requests above; the cache with the empty
  // root added none.
  EXPECT_EQ(files.writes, 2) << "without a cache folder nothing is written";
}

}  // namespace
}  // namespace tarvo
