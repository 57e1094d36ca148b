// Draws a drawing as `tarvo-cli render` draws it into a PNG, in the same mode
// and at the same size, but on the raster surface that splits the picture
// into bands of rows drawn on several cores (the one the desktop view's screen
// passes draw on), with an exact number of bands. The golden checks hold its
// pixels against those tarvo-cli's single surface was recorded with.
//
//   tarvo-render-bands BANDS FILE OUT.png screen|print|metafile [WIDTH HEIGHT]
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#include "cli/CliServices.h"
#include "cli/RenderTarget.h"
#include "core/printing/WholeSheetPrint.h"
#include "core/render/RenderPass.h"
#include "core/render/ScreenMapping.h"
#include "core/views/EmbeddedItem.h"
#include "platform/ParallelRasterSurface.h"

namespace {

using namespace tarvo;

// The resolutions tarvo-cli gives its PNG pictures: a window's client area,
// and a sheet of paper.
constexpr int kScreenDpi = 96;
constexpr int kPaperDpi = 150;

enum class Mode { Screen, Print, Metafile };

std::optional<Mode> ModeOf(const std::string& name) {
  if (name == "screen") return Mode::Screen;
  if (name == "print") return Mode::Print;
  if (name == "metafile") return Mode::Metafile;
  return std::nullopt;
}

std::optional<int> WholeNumber(const char* text, int low, int high) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < low || value > high) return std::nullopt;
  return static_cast<int>(value);
}

QImage Picture(PictureSize size, int dpi, Colour background) {
  QImage image(size.width, size.height, QImage::Format_RGB32);
  if (image.isNull()) throw std::bad_alloc();
  const int dotsPerMetre = static_cast<int>(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(QColor(RedOf(background), GreenOf(background), BlueOf(background)));
  return image;
}

// Draws on a surface of exactly the asked number of bands; false, after
// saying why, when the surface would not have that many.
template <typename Draw>
bool DrawInBands(QImage& image, const TextCodec& codec, int bands, Draw&& draw) {
  ParallelRasterSurface surface(image, codec, bands);
  if (surface.Bands() != bands) {
    std::cerr << "tarvo-render-bands: a picture of " << image.height() << " rows was drawn in " << surface.Bands()
              << " bands, not " << bands << "\n";
    return false;
  }
  draw(surface);
  surface.Finish();
  return true;
}

std::nullopt_t TooLarge() {
  std::cerr << "tarvo-render-bands: the picture would be larger than tarvo-cli makes\n";
  return std::nullopt;
}

// The picture of the drawing in the mode; nothing after a message when it
// cannot be made.
std::optional<QImage> Draw(cli::CliServices& services, CJwDoc& doc, Mode mode, int width, int height, int bands) {
  const TextCodec& codec = services.Codec();
  std::optional<PictureSize> size;
  bool drawn = false;
  QImage image;
  if (mode == Mode::Screen) {
    const ScreenMapping screen = ComputeScreenMapping(doc.ViewWindows().ViewWindow(), width, height);
    size = cli::PlanPixelPicture(cli::TargetFormat::Png, width, height).size;
    if (!size) return TooLarge();
    image = Picture(*size, kScreenDpi, doc.Display().WColorBK);
    drawn = DrawInBands(image, codec, bands, [&](Surface& surface) {
      if (!screen.drawable) return;
      surface.SetMapping(screen.mapping);
      Render(MakeScreenRequest(doc.SnapshotForPass(), screen), surface, nullptr, &services.Messages());
    });
  } else if (mode == Mode::Print) {
    const PrintableSize paper = PaperOf(doc);
    size = cli::PlanPaperPicture(cli::TargetFormat::Png, paper.widthMm, paper.heightMm).size;
    if (!size) return TooLarge();
    image = Picture(*size, kPaperDpi, Rgb(255, 255, 255));
    drawn = DrawInBands(image, codec, bands,
                        [&](Surface& surface) { PrintWholeSheet(doc, surface, &services.Messages()); });
  } else {
    const ItemExtent extent =
        ContentExtent(doc.ViewWindows().ViewWindow(), doc.Drawing().TenthMmPerUnit(), doc.Display().OutZoom);
    size = cli::PlanPaperPicture(cli::TargetFormat::Png, extent.cx / 100.0, extent.cy / 100.0).size;
    if (!size) return TooLarge();
    image = Picture(*size, kPaperDpi, Rgb(255, 255, 255));
    drawn = DrawInBands(image, codec, bands, [&](Surface& surface) {
      Mapping device;
      device.mode = Mapping::Mode::Anisotropic;
      device.viewportExtX = size->width;
      device.viewportExtY = size->height;
      surface.SetMapping(device);
      DrawEmbeddedItem(doc, surface);
    });
  }
  if (!drawn) return std::nullopt;
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  const auto usage = [] {
    std::cerr << "usage: tarvo-render-bands BANDS FILE OUT.png screen|print|metafile [WIDTH HEIGHT]\n";
    return 2;
  };
  if (argc != 5 && argc != 7) return usage();
  const auto bands = WholeNumber(argv[1], 1, 64);
  const auto mode = ModeOf(argv[4]);
  const auto width = argc == 7 ? WholeNumber(argv[5], 1, 20000) : 1600;
  const auto height = argc == 7 ? WholeNumber(argv[6], 1, 20000) : 1131;
  if (!bands || !mode || !width || !height) return usage();

  // Fonts and images need a GUI application object, which needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  try {
    cli::CliServices services;
    auto doc = services.Open(argv[2]);
    if (!doc) return 1;
    const auto image = Draw(services, *doc, *mode, *width, *height, *bands);
    if (!image) return 1;
    if (!image->save(QString::fromLocal8Bit(argv[3]), "PNG")) {
      std::cerr << "tarvo-render-bands: " << argv[3] << " could not be written\n";
      return 1;
    }
  } catch (const std::bad_alloc&) {
    std::cerr << "tarvo-render-bands: out of memory\n";
    return 1;
  }
  return 0;
}
