#pragma once
// The thumbnails that file managers and this program share: a picture per
// file in $XDG_CACHE_HOME/thumbnails/normal (128 pixels) or large (256), named
// by the MD5 digest of the file's address, that says in its text keys which
// file it shows (Thumb::URI) and in which state (Thumb::MTime, Thumb::Size).
// A picture is good only while both still hold; a file that could not be
// drawn is remembered under fail/com.quorvik.Tarvo/ with the reason, so that
// it is not tried again until it changes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/browser/PngText.h"
#include "core/platform/ThumbnailFiles.h"

namespace tarvo {

enum class ThumbnailClass { Normal, Large };

inline constexpr int kNormalThumbnailPixels = 128;
inline constexpr int kLargeThumbnailPixels = 256;

// The class whose pictures serve a size of pixels: normal up to 128, large above.
ThumbnailClass ThumbnailClassFor(int pixels);
int PixelsOf(ThumbnailClass thumbnailClass);

// The cache's root folder: $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails
// when that is unset, empty or not an absolute path; empty without a home either.
std::string ThumbnailRoot(const char* xdgCacheHome, const char* home);

namespace thumbnailkeys {
inline constexpr char kUri[] = "Thumb::URI";
inline constexpr char kModified[] = "Thumb::MTime";
inline constexpr char kSize[] = "Thumb::Size";
inline constexpr char kSoftware[] = "Software";
inline constexpr char kFailure[] = "X-TARVO::Failure";  // why the file could not be drawn (UTF-8)
}  // namespace thumbnailkeys

// The keys a picture of the file at uri in the state stamp carries.
std::vector<PngText> ThumbnailKeys(const std::string& uri, const FileStamp& stamp);
// Whether a picture's keys say it shows the file at uri in the state stamp: the
// address and the time must match; the size too where the picture gives one.
bool KeysDescribe(const std::vector<PngText>& keys, const std::string& uri, const FileStamp& stamp);

struct ThumbnailOutcome {
  enum class Kind { Picture, Failed } kind = Kind::Failed;
  std::vector<std::uint8_t> png;  // the whole cached file, keys included (Picture)
  std::string failure;            // why there is none (Failed), UTF-8
};

// What drawing a file gives: a PNG without keys, or why there is none.
struct DrawnThumbnail {
  std::vector<std::uint8_t> png;
  std::string failure;
  // The failure lies with the file (remembered until it changes), not with
  // the moment (memory ran out), when it is tried again next time.
  bool fileAtFault = true;
};

class ThumbnailCache {
 public:
  ThumbnailCache(ThumbnailFiles& files, std::string root);

  std::string PicturePath(ThumbnailClass thumbnailClass, const std::string& uri) const;
  std::string FailurePath(const std::string& uri) const;

  // The picture of the file at path: the cached one while it still shows the
  // file as it is, else one drawn anew (draw runs on the caller's thread) and
  // stored; a failure remembered for the file as it is, or a new one, which
  // is then remembered. A file that is gone is a failure nobody remembers.
  ThumbnailOutcome Get(const std::string& path, ThumbnailClass thumbnailClass,
                       const std::function<DrawnThumbnail(const std::string& path, int pixels)>& draw);

 private:
  ThumbnailFiles& files_;
  std::string root_;
};

}  // namespace tarvo
