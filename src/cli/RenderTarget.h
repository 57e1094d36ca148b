#pragma once
// The file a picture of a drawing is written to: a PNG image, an SVG image or
// a PDF page, with the drawing surface that paints it. The file is opened
// through the safe write path when the target is made; SVG and PDF go to it
// as they are drawn, a PNG once the picture is complete.
#include <memory>
#include <optional>
#include <string>

#include "core/platform/FileAccess.h"
#include "core/platform/Surface.h"
#include "core/platform/TextCodec.h"
#include "platform/SafeFileWrite.h"

namespace tarvo::cli {

enum class TargetFormat { Png, Svg, Pdf };

// By the file name's extension, in any case; nothing for other extensions.
std::optional<TargetFormat> TargetFormatOf(const std::string& path);

// Where a picture goes and how: the file, the request of its write and the
// compression level of a PNG (zlib's, 0 to 9).
struct TargetFile {
  std::string path;
  WriteRequest request;
  int pngLevel = 1;
};

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  virtual tarvo::Surface& Surface() = 0;
  // The size of the picture in device units (pixels, or the vector device's units).
  int DeviceWidth() const { return width_; }
  int DeviceHeight() const { return height_; }
  // Why the file cannot be written, known before anything is drawn (for
  // example when it names an input); written otherwise.
  const WriteResult& OpenProblem() const { return file_.Failure(); }
  // Finishes the picture and puts the file in place. A picture that ran out
  // of memory throws std::bad_alloc, as making the target does when its
  // image cannot be allocated.
  virtual WriteResult Save() = 0;

 protected:
  RenderTarget(int width, int height, const TargetFile& file)
      : file_(file.path, file.request), width_(width), height_(height) {}
  SafeFileStream file_;

 private:
  int width_, height_;
};

// A drawing window's client area of width x height pixels, filled with background.
std::unique_ptr<RenderTarget> MakePixelTarget(TargetFormat format, int width, int height, Colour background,
                                              const TextCodec& codec, const TargetFile& file);
// A white sheet of paper of the given size.
std::unique_ptr<RenderTarget> MakePaperTarget(TargetFormat format, double widthMm, double heightMm,
                                              const TextCodec& codec, const TargetFile& file);

}  // namespace tarvo::cli
