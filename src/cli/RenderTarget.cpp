#include "cli/RenderTarget.h"

#include <QImage>
#include <QPageSize>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <optional>

#include "platform/PdfSurface.h"
#include "platform/PngWriter.h"
#include "platform/RasterSurface.h"
#include "platform/SvgSurface.h"

namespace tarvo::cli {
namespace {

constexpr int kScreenDpi = 96;
constexpr int kPaperImageDpi = 150;  // a printed sheet as a PNG
constexpr int kPaperSvgDpi = 254;    // one SVG unit per 0.1 mm

int DotsPerMetre(int dpi) { return static_cast<int>(std::lround(dpi / 0.0254)); }

int PaperDpi(TargetFormat format) {
  switch (format) {
    case TargetFormat::Png:
      return kPaperImageDpi;
    case TargetFormat::Svg:
      return kPaperSvgDpi;
    case TargetFormat::Pdf:
      break;
  }
  return PdfSurface::kDefaultResolution;
}

PictureLimits LimitsOf(TargetFormat format) {
  return format == TargetFormat::Png ? kRasterPictureLimits : kVectorPictureLimits;
}

// Paints the whole device area in one colour before the drawing.
void FillDevice(Surface& surface, int width, int height, Colour colour) {
  surface.SetMapping(Mapping{});
  const PenSpec pen = surface.SelectPen({PenStyle::Null, 0, colour});
  const BrushSpec brush = surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, colour});
  surface.Rectangle(0, 0, width + 1, height + 1);
  surface.SelectBrush(brush);
  surface.SelectPen(pen);
}

class ImageTarget final : public RenderTarget {
 public:
  ImageTarget(int width, int height, int dpi, Colour background, const TextCodec& codec, const TargetFile& file)
      : RenderTarget(width, height, file),
        image_(MakeImage(width, height, dpi, background)),
        surface_(std::in_place, image_, codec),
        pngLevel_(file.pngLevel) {}
  tarvo::Surface& Surface() override { return *surface_; }
  WriteResult Save() override {
    // The painter ends first: saving an image a painter still holds copies it.
    surface_.reset();
    if (!WritePng(image_, pngLevel_, file_)) {
      if (!file_.Failure().Written()) return file_.Failure();
      return {FileProblem::Other, "the PNG image could not be encoded"};
    }
    return file_.Commit();
  }

 private:
  static QImage MakeImage(int width, int height, int dpi, Colour background) {
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) throw std::bad_alloc();
    image.setDotsPerMeterX(DotsPerMetre(dpi));
    image.setDotsPerMeterY(DotsPerMetre(dpi));
    image.fill(QColor(RedOf(background), GreenOf(background), BlueOf(background)));
    return image;
  }
  QImage image_;
  std::optional<RasterSurface> surface_;
  int pngLevel_;
};

// SVG and PDF go to the file while the surface paints.
template <typename VectorSurfaceType>
class VectorTarget final : public RenderTarget {
 public:
  template <typename... Args>
  explicit VectorTarget(int width, int height, const TargetFile& file, Args&&... args)
      : RenderTarget(width, height, file) {
    surface_ = std::make_unique<VectorSurfaceType>(file_, std::forward<Args>(args)...);
  }
  tarvo::Surface& Surface() override { return *surface_; }
  WriteResult Save() override {
    const bool finished = surface_->Finish();
    surface_.reset();
    if (!file_.Failure().Written()) return file_.Failure();
    if (!finished) return {FileProblem::Other, "the picture could not be completed"};
    return file_.Commit();
  }

 private:
  std::unique_ptr<VectorSurfaceType> surface_;
};

}  // namespace

std::optional<TargetFormat> TargetFormatOf(const std::string& path) {
  const QString suffix = QString::fromStdString(path).section('.', -1).toLower();
  if (!QString::fromStdString(path).contains('.')) return std::nullopt;
  if (suffix == "png") return TargetFormat::Png;
  if (suffix == "svg") return TargetFormat::Svg;
  if (suffix == "pdf") return TargetFormat::Pdf;
  return std::nullopt;
}

PlannedPicture PlanPixelPicture(TargetFormat format, double width, double height) {
  return {width, height, BoundedPictureSize(width, height, LimitsOf(format))};
}

PlannedPicture PlanPaperPicture(TargetFormat format, double widthMm, double heightMm) {
  const double unitsPerMm = PaperDpi(format) / 25.4;
  return PlanPixelPicture(format, widthMm * unitsPerMm, heightMm * unitsPerMm);
}

std::string TooLargeText(TargetFormat format, const PlannedPicture& plan) {
  const PictureLimits limits = LimitsOf(format);
  const char* units = format == TargetFormat::Png ? "pixels" : "units";
  char text[256];
  std::snprintf(text, sizeof text,
                "the picture would be %.6g x %.6g %s, larger than this program makes (at most %.0f on a side and %.0f "
                "%s in all)",
                plan.width, plan.height, units, limits.side, limits.area, units);
  return text;
}

std::unique_ptr<RenderTarget> MakePixelTarget(TargetFormat format, PictureSize size, Colour background,
                                              const TextCodec& codec, const TargetFile& file) {
  const int width = size.width, height = size.height;
  std::unique_ptr<RenderTarget> target;
  switch (format) {
    case TargetFormat::Png:
      return std::make_unique<ImageTarget>(width, height, kScreenDpi, background, codec, file);
    case TargetFormat::Svg:
      target = std::make_unique<VectorTarget<SvgSurface>>(width, height, file, QSize(width, height), codec, kScreenDpi);
      break;
    case TargetFormat::Pdf:
      target = std::make_unique<VectorTarget<PdfSurface>>(
          width, height, file,
          QPageSize(QSizeF(width * 72.0 / kScreenDpi, height * 72.0 / kScreenDpi), QPageSize::Point),
          QPageLayout::Portrait, codec, kScreenDpi);
      break;
  }
  FillDevice(target->Surface(), width, height, background);
  return target;
}

std::unique_ptr<RenderTarget> MakePaperTarget(TargetFormat format, double widthMm, double heightMm, PictureSize size,
                                              const TextCodec& codec, const TargetFile& file) {
  const int w = size.width, h = size.height;
  switch (format) {
    case TargetFormat::Png:
      return std::make_unique<ImageTarget>(w, h, kPaperImageDpi, 0xFFFFFF, codec, file);
    case TargetFormat::Svg:
      return std::make_unique<VectorTarget<SvgSurface>>(w, h, file, QSize(w, h), codec, kPaperSvgDpi);
    case TargetFormat::Pdf:
      return std::make_unique<VectorTarget<PdfSurface>>(
          w, h, file, QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter), QPageLayout::Portrait, codec);
  }
  return nullptr;
}

}  // namespace tarvo::cli
