#include "cli/RenderTarget.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <algorithm>
#include <cmath>
#include <new>
#include <optional>

#include "platform/PdfSurface.h"
#include "platform/PngWriter.h"
#include "platform/RasterSurface.h"
#include "platform/SafeFileWrite.h"
#include "platform/SvgSurface.h"

namespace tarvo::cli {
namespace {

constexpr int kScreenDpi = 96;
constexpr int kPaperImageDpi = 150;  // a printed sheet as a PNG
constexpr int kPaperSvgDpi = 254;    // one SVG unit per 0.1 mm

WriteResult WriteSafely(const std::string& path, const QByteArray& bytes, const WriteRequest& request) {
  return WriteFileSafely(path, {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())},
                         request);
}

// A buffer that remembers a write it could not take: QBuffer reports a
// failed allocation only to the writer, and the PDF and SVG writers do not
// pass that on, so a picture could otherwise end truncated without a word.
class CheckedBuffer final : public QBuffer {
 public:
  explicit CheckedBuffer(QByteArray* bytes) : QBuffer(bytes) {}
  bool Failed() const { return failed_; }

 protected:
  qint64 writeData(const char* data, qint64 length) override {
    const qint64 written = QBuffer::writeData(data, length);
    if (written != length) failed_ = true;
    return written;
  }

 private:
  bool failed_ = false;
};

int DotsPerMetre(int dpi) { return static_cast<int>(std::lround(dpi / 0.0254)); }

int Pixels(double mm, int dpi) { return std::max(1, static_cast<int>(std::lround(mm / 25.4 * dpi))); }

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
  ImageTarget(int width, int height, int dpi, Colour background, const TextCodec& codec, int pngLevel)
      : RenderTarget(width, height),
        image_(MakeImage(width, height, dpi, background)),
        surface_(std::in_place, image_, codec),
        pngLevel_(pngLevel) {}
  tarvo::Surface& Surface() override { return *surface_; }
  WriteResult Save(const std::string& path, const WriteRequest& request) override {
    // The painter ends first: saving an image a painter still holds copies it.
    surface_.reset();
    SafeFileStream file(path, request);
    if (!WritePng(image_, pngLevel_, file)) {
      if (!file.Failure().Written()) return file.Failure();
      return {FileProblem::Other, "the PNG image could not be encoded"};
    }
    return file.Commit();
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

// SVG and PDF write into memory while the surface paints, and to the file
// once the surface has finished the document.
template <typename VectorSurfaceType>
class VectorTarget final : public RenderTarget {
 public:
  template <typename... Args>
  explicit VectorTarget(int width, int height, Args&&... args) : RenderTarget(width, height) {
    buffer_.open(QIODevice::WriteOnly);
    surface_ = std::make_unique<VectorSurfaceType>(buffer_, std::forward<Args>(args)...);
  }
  tarvo::Surface& Surface() override { return *surface_; }
  WriteResult Save(const std::string& path, const WriteRequest& request) override {
    const bool finished = surface_->Finish();
    surface_.reset();
    buffer_.close();
    if (buffer_.Failed()) throw std::bad_alloc();
    if (!finished) return {FileProblem::Other, "the picture could not be completed"};
    return WriteSafely(path, bytes_, request);
  }

 private:
  QByteArray bytes_;
  CheckedBuffer buffer_{&bytes_};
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

std::unique_ptr<RenderTarget> MakePixelTarget(TargetFormat format, int width, int height, Colour background,
                                              const TextCodec& codec, int pngLevel) {
  std::unique_ptr<RenderTarget> target;
  switch (format) {
    case TargetFormat::Png:
      return std::make_unique<ImageTarget>(width, height, kScreenDpi, background, codec, pngLevel);
    case TargetFormat::Svg:
      target = std::make_unique<VectorTarget<SvgSurface>>(width, height, QSize(width, height), codec, kScreenDpi);
      break;
    case TargetFormat::Pdf:
      target = std::make_unique<VectorTarget<PdfSurface>>(
          width, height, QPageSize(QSizeF(width * 72.0 / kScreenDpi, height * 72.0 / kScreenDpi), QPageSize::Point),
          QPageLayout::Portrait, codec, kScreenDpi);
      break;
  }
  FillDevice(target->Surface(), width, height, background);
  return target;
}

std::unique_ptr<RenderTarget> MakePaperTarget(TargetFormat format, double widthMm, double heightMm,
                                              const TextCodec& codec, int pngLevel) {
  switch (format) {
    case TargetFormat::Png:
      return std::make_unique<ImageTarget>(Pixels(widthMm, kPaperImageDpi), Pixels(heightMm, kPaperImageDpi),
                                           kPaperImageDpi, 0xFFFFFF, codec, pngLevel);
    case TargetFormat::Svg: {
      const int w = Pixels(widthMm, kPaperSvgDpi), h = Pixels(heightMm, kPaperSvgDpi);
      return std::make_unique<VectorTarget<SvgSurface>>(w, h, QSize(w, h), codec, kPaperSvgDpi);
    }
    case TargetFormat::Pdf:
      return std::make_unique<VectorTarget<PdfSurface>>(
          Pixels(widthMm, PdfSurface::kDefaultResolution), Pixels(heightMm, PdfSurface::kDefaultResolution),
          QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter), QPageLayout::Portrait, codec);
  }
  return nullptr;
}

}  // namespace tarvo::cli
