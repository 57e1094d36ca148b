#include "core/browser/ThumbnailCache.h"

#include <algorithm>

#include "core/ProductVersion.h"
#include "core/browser/BrowserTexts.h"
#include "core/browser/FileUri.h"
#include "core/browser/Md5.h"

namespace tarvo {
namespace {

// The folder of this program's remembered failures; other programs keep their own.
constexpr char kFailureFolder[] = "/fail/com.quorvik.Tarvo/";

const std::string* ValueOf(const std::vector<PngText>& keys, const char* key) {
  const auto found = std::find_if(keys.begin(), keys.end(), [key](const PngText& text) { return text.key == key; });
  return found != keys.end() ? &found->value : nullptr;
}

}  // namespace

ThumbnailClass ThumbnailClassFor(int pixels) {
  return pixels <= kNormalThumbnailPixels ? ThumbnailClass::Normal : ThumbnailClass::Large;
}

int PixelsOf(ThumbnailClass thumbnailClass) {
  return thumbnailClass == ThumbnailClass::Normal ? kNormalThumbnailPixels : kLargeThumbnailPixels;
}

std::string ThumbnailRoot(const char* xdgCacheHome, const char* home) {
  if (xdgCacheHome != nullptr && xdgCacheHome[0] == '/') return std::string(xdgCacheHome) + "/thumbnails";
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.cache/thumbnails";
  return {};
}

std::vector<PngText> ThumbnailKeys(const std::string& uri, const FileStamp& stamp) {
  return {{thumbnailkeys::kUri, uri},
          {thumbnailkeys::kModified, std::to_string(stamp.modified)},
          {thumbnailkeys::kSize, std::to_string(stamp.size)},
          {thumbnailkeys::kSoftware, std::string("TARVO ") + kProductVersion}};
}

bool KeysDescribe(const std::vector<PngText>& keys, const std::string& uri, const FileStamp& stamp) {
  const std::string* keyUri = ValueOf(keys, thumbnailkeys::kUri);
  const std::string* modified = ValueOf(keys, thumbnailkeys::kModified);
  if (keyUri == nullptr || *keyUri != uri || modified == nullptr || *modified != std::to_string(stamp.modified)) {
    return false;
  }
  const std::string* size = ValueOf(keys, thumbnailkeys::kSize);
  return size == nullptr || *size == std::to_string(stamp.size);
}

ThumbnailCache::ThumbnailCache(ThumbnailFiles& files, std::string root) : files_(files), root_(std::move(root)) {}

std::string ThumbnailCache::PicturePath(ThumbnailClass thumbnailClass, const std::string& uri) const {
  return root_ + (thumbnailClass == ThumbnailClass::Normal ? "/normal/" : "/large/") + Md5Hex(uri) + ".png";
}

std::string ThumbnailCache::FailurePath(const std::string& uri) const {
  return root_ + kFailureFolder + Md5Hex(uri) + ".png";
}

ThumbnailOutcome ThumbnailCache::Get(const std::string& path, ThumbnailClass thumbnailClass,
                                     const std::function<DrawnThumbnail(const std::string& path, int pixels)>& draw) {
  // The stamp is taken before the file is read: a file that changes while it
  // is drawn gets a picture stamped with its older state, drawn anew next time.
  const std::optional<FileStamp> stamp = files_.StampOf(path);
  if (!stamp) return {ThumbnailOutcome::Kind::Failed, {}, browsertexts::kThumbnailFileGone};
  const std::string uri = FileUri(path);
  const std::string picturePath = PicturePath(thumbnailClass, uri);
  const std::string failurePath = FailurePath(uri);
  if (!root_.empty()) {
    if (auto cached = files_.Read(picturePath)) {
      const auto keys = ReadPngText(*cached);
      if (keys && KeysDescribe(*keys, uri, *stamp)) return {ThumbnailOutcome::Kind::Picture, std::move(*cached), {}};
    }
    if (auto failed = files_.Read(failurePath)) {
      const auto keys = ReadPngText(*failed);
      if (keys && KeysDescribe(*keys, uri, *stamp)) {
        const std::string* reason = ValueOf(*keys, thumbnailkeys::kFailure);
        return {ThumbnailOutcome::Kind::Failed, {}, reason != nullptr ? *reason : browsertexts::kThumbnailNotDrawn};
      }
    }
  }
  DrawnThumbnail drawn = draw(path, PixelsOf(thumbnailClass));
  std::vector<PngText> keys = ThumbnailKeys(uri, *stamp);
  if (!drawn.png.empty()) {
    std::vector<std::uint8_t> png = WithPngText(drawn.png, keys);
    if (!png.empty()) {
      // A cache that cannot be written still shows the picture, drawn again next time.
      if (!root_.empty()) files_.WritePrivate(picturePath, png);
      return {ThumbnailOutcome::Kind::Picture, std::move(png), {}};
    }
  }
  const std::string failure = drawn.failure.empty() ? browsertexts::kThumbnailNotDrawn : drawn.failure;
  keys.push_back({thumbnailkeys::kFailure, failure});
  if (!root_.empty() && drawn.fileAtFault) files_.WritePrivate(failurePath, WithPngText(OnePixelPng(), keys));
  return {ThumbnailOutcome::Kind::Failed, {}, failure};
}

}  // namespace tarvo
