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
#include "core/render/PictureSize.h"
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

// The size a picture would have in the device units of its format, worked
// out before anything is made; size is empty when it exceeds the format's
// limits (the picture is then refused).
struct PlannedPicture {
  double width = 0, height = 0;  // device units, as asked
  std::optional<PictureSize> size;
};
// A drawing window's client area of width x height pixels.
PlannedPicture PlanPixelPicture(TargetFormat format, double width, double height);
// A sheet of paper of widthMm x heightMm.
PlannedPicture PlanPaperPicture(TargetFormat format, double widthMm, double heightMm);
// "the picture would be W x H pixels, larger than ..." for a refused plan.
std::string TooLargeText(TargetFormat format, const PlannedPicture& plan);

// A drawing window's client area of a planned size, filled with background.
std::unique_ptr<RenderTarget> MakePixelTarget(TargetFormat format, PictureSize size, Colour background,
                                              const TextCodec& codec, const TargetFile& file);
// A white sheet of paper of the given size and its planned size.
std::unique_ptr<RenderTarget> MakePaperTarget(TargetFormat format, double widthMm, double heightMm, PictureSize size,
                                              const TextCodec& codec, const TargetFile& file);

}  // namespace tarvo::cli
