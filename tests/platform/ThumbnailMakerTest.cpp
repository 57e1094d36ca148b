#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "core/browser/FileUri.h"
#include "core/browser/PngText.h"
#include "platform/ThumbnailDrawing.h"
#include "platform/ThumbnailMaker.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class ThumbnailMakerTest : public ::testing::Test {
 protected:
  std::string Root() const { return dir_.filePath("cache/thumbnails").toStdString(); }
  std::string Settings() const { return dir_.filePath("settings.ini").toStdString(); }
  std::string Copy(const std::string& sample, const std::string& name) const {
    const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
    fs::copy_file(std::string(TARVO_SOURCE_DIR) + "/samples/" + sample, path);
    return path;
  }
  QTemporaryDir dir_;
  LocalThumbnailFiles cacheFiles_;
};

TEST_F(ThumbnailMakerTest, APictureGoesIntoTheSharedCacheForTheUserAlone) {
  const std::string drawing = Copy("plan-a3.jwc", "plan (1).jwc");
  ThumbnailMaker maker(Settings(), Root());
  const ThumbnailOutcome outcome = maker.Make(drawing, ThumbnailClass::Normal);
  ASSERT_EQ(outcome.kind, ThumbnailOutcome::Kind::Picture) << outcome.failure;

  const std::string uri = FileUri(drawing);
  const std::string stored = ThumbnailCache(cacheFiles_, Root()).PicturePath(ThumbnailClass::Normal, uri);
  ASSERT_TRUE(fs::exists(stored)) << stored;
  EXPECT_EQ(ModeOf(stored), 0600u);
  EXPECT_EQ(ModeOf(Root() + "/normal"), 0700u);
  EXPECT_EQ(ModeOf(Root()), 0700u);
  EXPECT_EQ(fs::directory_iterator(Root() + "/normal")->path().filename().string().size(), 36u)
      << "32 digits and .png; no temporary file beside it";

  // Another program's PNG reader sees the picture and its keys.
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(stored)));
  EXPECT_EQ(image.width(), 128);
  EXPECT_EQ(image.text("Thumb::URI").toStdString(), uri);
  struct stat st {};
  ::stat(drawing.c_str(), &st);
  EXPECT_EQ(image.text("Thumb::MTime").toStdString(), std::to_string(st.st_mtim.tv_sec));
  EXPECT_EQ(image.text("Thumb::Size").toStdString(), std::to_string(st.st_size));

  // The same picture the thumbnailer draws for the file manager, keys aside.
  LocalFileFolder files;
  struct Quiet : Prompts {
    PromptAnswer Show(const std::string&, PromptButtons, PromptIcon, const std::string&) override {
      return PromptAnswer::Ok;
    }
  } quiet;
  HeadlessDocuments documents(quiet, files, Settings());
  ReadOutcome read;
  auto doc = documents.Open(drawing, read);
  ASSERT_TRUE(doc);
  const ThumbnailDrawing drawn = DrawThumbnail(*doc, 128, documents.Codec(), &quiet);
  QImage direct;
  ASSERT_TRUE(direct.loadFromData(drawn.png.data(), static_cast<int>(drawn.png.size()), "PNG"));
  EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32), direct.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(ThumbnailMakerTest, AnOldPictureIsReplacedPrivatelyWhenTheFileChanged) {
  const std::string drawing = Copy("plan-a3.jwc", "plan.jwc");
  ThumbnailMaker maker(Settings(), Root());
  ASSERT_EQ(maker.Make(drawing, ThumbnailClass::Large).kind, ThumbnailOutcome::Kind::Picture);
  const std::string stored = Root() + "/large/" + fs::directory_iterator(Root() + "/large")->path().filename().string();
  ::chmod(stored.c_str(), 0644);
  fs::last_write_time(drawing, fs::last_write_time(drawing) + std::chrono::hours(1));
  const ThumbnailOutcome again = maker.Make(drawing, ThumbnailClass::Large);
  ASSERT_EQ(again.kind, ThumbnailOutcome::Kind::Picture);
  EXPECT_EQ(ModeOf(stored), 0600u);
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(stored)));
  EXPECT_EQ(image.width(), 256);
  struct stat st {};
  ::stat(drawing.c_str(), &st);
  EXPECT_EQ(image.text("Thumb::MTime").toStdString(), std::to_string(st.st_mtim.tv_sec));
}

TEST_F(ThumbnailMakerTest, ADamagedFileIsRememberedWithItsReason) {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/samples/plan-a3.jwc", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const std::string damaged = dir_.filePath("cut.jwc").toStdString();
  std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  const std::string foreign = dir_.filePath("notes.jwc").toStdString();
  std::ofstream(foreign, std::ios::binary) << "%PDF-1.4\n";

  ThumbnailMaker maker(Settings(), Root());
  for (const std::string& path : {damaged, foreign}) {
    SCOPED_TRACE(path);
    const ThumbnailOutcome failed = maker.Make(path, ThumbnailClass::Normal);
    ASSERT_EQ(failed.kind, ThumbnailOutcome::Kind::Failed);
    EXPECT_FALSE(failed.failure.empty());
    const std::string remembered = ThumbnailCache(cacheFiles_, Root()).FailurePath(FileUri(path));
    EXPECT_EQ(ModeOf(remembered), 0600u);
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(remembered))) << "a whole PNG";
    EXPECT_EQ(image.text("Thumb::URI").toStdString(), FileUri(path));
    EXPECT_EQ(image.text("X-TARVO::Failure").toStdString(), failed.failure);
    EXPECT_EQ(maker.Make(path, ThumbnailClass::Normal).failure, failed.failure);
  }
  EXPECT_FALSE(fs::exists(Root() + "/normal"));
}

}  // namespace
}  // namespace tarvo
