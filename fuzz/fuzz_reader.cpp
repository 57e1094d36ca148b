// Feeds arbitrary bytes to the drawing reader twice: as they are (a bare
// drawing, a symbol, or a container stream when they begin with its
// signature) and behind a container header, so that any bytes reach both
// paths. Every successful read must keep the promises checked below. What a
// document loads from them is then drawn in screen, printer and metafile
// passes onto a small surface that does nothing.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/document/ByteSource.h"
#include "core/document/CJwDoc.h"
#include "core/document/JwcFormat.h"
#include "core/document/JwcReader.h"
#include "core/model/LittleEndian.h"
#include "core/render/RenderContext.h"
#include "core/render/ScreenMapping.h"
#include "fixtures/DocumentHarness.h"

namespace {

using tarvo::jwc::kArcRecordSize;
using tarvo::jwc::kLineRecordSize;
using tarvo::jwc::kPointRecordSize;
using tarvo::jwc::kTextRecordSize;

bool Fits(const tarvo::EntityLayout& layout, std::uint64_t offset, std::uint64_t length) {
  return offset <= layout.total && length <= layout.total - offset;
}

// A read that says Ok holds the whole entity area, with every table inside it.
void CheckResult(const tarvo::JwcReadResult& r) {
  if (r.status != tarvo::JwcReadStatus::Ok) return;
  const tarvo::EntityLayout& l = r.layout;
  const bool tablesInside =
      Fits(l, l.lines, kLineRecordSize * std::uint64_t(l.lineCount)) &&
      Fits(l, l.arcs, kArcRecordSize * std::uint64_t(l.arcCount)) &&
      Fits(l, l.texts, kTextRecordSize * std::uint64_t(l.textCount)) &&
      Fits(l, l.points, kPointRecordSize * std::uint64_t(l.pointCount)) && Fits(l, l.pool, l.poolLength) &&
      (!l.hasNames ||
       (Fits(l, l.layerNames, tarvo::jwc::kLayerNamesLength) && Fits(l, l.groupNames, tarvo::jwc::kGroupNamesLength)));
  if (!tablesInside || r.entityArea.size() != l.total || r.displayState.size() > tarvo::jwc::kDisplayStateLength) {
    std::abort();
  }
}

void Read(std::span<const std::uint8_t> bytes) {
  tarvo::MemoryByteSource source(bytes);
  CheckResult(tarvo::ReadJwcStream(source));
}

// The bytes as the JWC part of a container stream holding a full display state.
std::vector<std::uint8_t> InContainer(std::span<const std::uint8_t> jwc) {
  std::vector<std::uint8_t> stream(tarvo::jwc::kContainerHeaderLength, 0);
  std::memcpy(stream.data(), tarvo::jwc::kContainerSignature.data(), tarvo::jwc::kContainerSignature.size());
  tarvo::StoreLE<std::int32_t>(stream.data() + tarvo::jwc::kContainerStateLengthOffset,
                               static_cast<std::int32_t>(tarvo::jwc::kDisplayStateLength));
  stream.insert(stream.end(), jwc.begin(), jwc.end());
  return stream;
}

// A surface that draws nothing; it makes fonts and answers pixels so that
// every branch of the render pass runs.
class NullSurface final : public tarvo::Surface {
 public:
  explicit NullSurface(bool printer) : printer_(printer) {}
  bool IsPrinter() const override { return printer_; }
  void SetMapping(const tarvo::Mapping& m) override { mapping_ = m; }
  tarvo::Mapping GetMapping() const override { return mapping_; }
  void SetBkMode(tarvo::BackgroundMode) override {}
  void SetBkColor(tarvo::Colour) override {}
  void SetROP2(tarvo::RasterOp) override {}
  tarvo::PenSpec SelectPen(const tarvo::PenSpec& pen) override { return std::exchange(pen_, pen); }
  tarvo::BrushSpec SelectBrush(const tarvo::BrushSpec& brush) override { return std::exchange(brush_, brush); }
  void MoveTo(std::int32_t, std::int32_t) override {}
  void LineTo(std::int32_t, std::int32_t) override {}
  void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void Arc(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
           std::int32_t) override {}
  void SetPixelV(std::int32_t, std::int32_t, tarvo::Colour) override {}
  tarvo::Colour SetPixel(std::int32_t, std::int32_t, tarvo::Colour c) override { return c; }
  std::optional<tarvo::Colour> GetPixel(std::int32_t, std::int32_t) override { return tarvo::Rgb(255, 255, 255); }
  bool ExtFloodFillSurface(std::int32_t, std::int32_t, tarvo::Colour) override { return true; }
  tarvo::FontId CreateFont(const tarvo::FontSpec&) override { return ++fonts_; }
  tarvo::FontId SelectFont(tarvo::FontId font) override { return std::exchange(font_, font); }
  void DeleteFont(tarvo::FontId) override {}
  void SetTextAlign(std::uint32_t) override {}
  void SetTextColor(tarvo::Colour) override {}
  void TextOut(std::int32_t, std::int32_t, std::string_view) override {}

 private:
  bool printer_;
  tarvo::Mapping mapping_;
  tarvo::PenSpec pen_;
  tarvo::BrushSpec brush_;
  tarvo::FontId font_ = 0, fonts_ = 0;
};

// Input for the screen pass: nothing ever waits, so every entity is drawn.
class NoInput final : public tarvo::InterruptTest {
 public:
  bool IsPending(tarvo::PendingInput) override { return false; }
  void DiscardButtonMessages() override {}
};

// Loads the bytes as a document would and draws them as a 64 x 48 pixel
// window shows them (its view window, or the frame when that shows nothing),
// then as a printer and a metafile pass of the same window and scale.
void Draw(std::span<const std::uint8_t> bytes) {
  tarvo::fixtures::FakeFrame frame;
  tarvo::fixtures::ScriptedPrompts prompts;
  tarvo::fixtures::MemoryCompoundFile files;
  tarvo::fixtures::AsciiCodec codec;
  tarvo::fixtures::RecordingExtensions extensions;
  tarvo::CJwDoc doc({&frame, &prompts, &files, &codec, &extensions}, true, false);
  tarvo::MemoryByteSource source(bytes);
  if (!doc.ReadDrawing(source, "fuzz.jwc")) return;
  tarvo::RenderContext& context = doc.Context();
  tarvo::ScreenMapping mapping = tarvo::ComputeScreenMapping(context.viewWindow, 64, 48);
  if (!mapping.drawable) mapping = tarvo::ComputeScreenMapping(context.frameRect, 64, 48);
  if (!mapping.drawable) return;

  tarvo::UseScreenMapping(context, mapping);
  NullSurface screen(false);
  NoInput input;
  context.Render(screen, &input, &prompts);
  NullSurface printer(true);
  context.mode = tarvo::RenderMode::Printer;
  context.Render(printer, nullptr, &prompts);
  context.mode = tarvo::RenderMode::Metafile;
  context.Render(screen, nullptr, &prompts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  Read(input);
  const std::vector<std::uint8_t> contained = InContainer(input);
  Read(contained);
  Draw(input);
  Draw(contained);
  return 0;
}
