#pragma once
// The file a picture of a drawing is written to: a PNG image, an SVG image or
// a PDF page, with the drawing surface that paints it.
#include <memory>
#include <optional>
#include <string>

#include "core/platform/FileAccess.h"
#include "core/platform/Surface.h"
#include "core/platform/TextCodec.h"

namespace tarvo::cli {

enum class TargetFormat { Png, Svg, Pdf };

// By the file name's extension, in any case; nothing for other extensions.
std::optional<TargetFormat> TargetFormatOf(const std::string& path);

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  virtual tarvo::Surface& Surface() = 0;
  // The size of the picture in device units (pixels, or the vector device's units).
  int DeviceWidth() const { return width_; }
  int DeviceHeight() const { return height_; }
  // Finishes the picture and writes it through the safe write path. A
  // picture that ran out of memory throws std::bad_alloc, as making the
  // target does when its image cannot be allocated.
  virtual WriteResult Save(const std::string& path, const WriteRequest& request) = 0;

 protected:
  RenderTarget(int width, int height) : width_(width), height_(height) {}

 private:
  int width_, height_;
};

// A drawing window's client area of width x height pixels, filled with
// background. A PNG is compressed at pngLevel (zlib's 0 to 9).
std::unique_ptr<RenderTarget> MakePixelTarget(TargetFormat format, int width, int height, Colour background,
                                              const TextCodec& codec, int pngLevel);
// A white sheet of paper of the given size.
std::unique_ptr<RenderTarget> MakePaperTarget(TargetFormat format, double widthMm, double heightMm,
                                              const TextCodec& codec, int pngLevel);

}  // namespace tarvo::cli
