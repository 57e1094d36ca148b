// Feeds arbitrary bytes to the drawing reader, and to its fast path for
// texts, which must agree with it, twice: as they are (a bare
// drawing, a symbol, or a container stream when they begin with its
// signature) and behind a container header, so that any bytes reach both
// paths. Every successful read must keep the promises checked below. What a
// document loads from them is then drawn in screen, printer and metafile
// passes onto a small surface that draws nothing.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "core/document/CJwDoc.h"
#include "core/document/DrawingTextReader.h"
#include "core/document/JwcFormat.h"
#include "core/document/JwcReader.h"
#include "core/document/LoadedDrawing.h"
#include "core/model/ByteSource.h"
#include "core/model/LittleEndian.h"
#include "core/render/NullSurface.h"
#include "core/render/RenderPass.h"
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

// The fast text reader refuses what the full reader refuses, and of what
// both read gives the same title, names and texts.
void CompareTextReader(std::span<const std::uint8_t> bytes, tarvo::JwcReadResult& full) {
  tarvo::MemoryByteSource source(bytes);
  const tarvo::DrawingTexts fast = tarvo::ReadDrawingTexts(source);
  if (full.status == tarvo::JwcReadStatus::OutOfMemory) return;
  if (fast.status != full.status) std::abort();
  if (full.status != tarvo::JwcReadStatus::Ok) return;
  tarvo::LoadedDrawing loaded;
  loaded.Adopt(full);
  if (fast.title != loaded.DrawingTitle()) std::abort();
  for (int g = 0; g < 16; ++g) {
    if (fast.groupNames[g] != loaded.GroupName(g)) std::abort();
  }
  for (int l = 0; l < 256; ++l) {
    if (fast.layerNames[l] != loaded.LayerName(l)) std::abort();
  }
  if (fast.texts.size() != static_cast<std::size_t>(loaded.Tables().texts.size())) std::abort();
  for (std::size_t i = 0; i < fast.texts.size(); ++i) {
    if (fast.texts[i].string != loaded.TextString(static_cast<std::int32_t>(i))) std::abort();
  }
}

void Read(std::span<const std::uint8_t> bytes) {
  tarvo::MemoryByteSource source(bytes);
  tarvo::JwcReadResult full = tarvo::ReadJwcStream(source);
  CheckResult(full);
  CompareTextReader(bytes, full);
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
  tarvo::fixtures::MemoryCompoundFile compoundFiles;
  tarvo::fixtures::DiskFiles files;
  tarvo::fixtures::AsciiCodec codec;
  tarvo::fixtures::RecordingExtensions extensions;
  tarvo::CJwDoc doc(tarvo::fixtures::FakeEnvironment(frame, prompts, compoundFiles, codec, files, extensions), true,
                    false);
  tarvo::MemoryByteSource source(bytes);
  if (!doc.ReadDrawing(source, "fuzz.jwc")) return;
  tarvo::ScreenMapping mapping = tarvo::ComputeScreenMapping(doc.ViewWindows().ViewWindow(), 64, 48);
  if (!mapping.drawable) mapping = tarvo::ComputeScreenMapping(doc.Drawing().FrameRect(), 64, 48);
  if (!mapping.drawable) return;

  const tarvo::RenderRequest onScreen = tarvo::MakeScreenRequest(doc.SnapshotForPass(), mapping);
  tarvo::NullSurface screen(false);
  NoInput input;
  tarvo::Render(onScreen, screen, &input, &prompts);
  tarvo::NullSurface printer(true);
  for (const tarvo::RenderMode mode : {tarvo::RenderMode::Printer, tarvo::RenderMode::Metafile}) {
    const tarvo::RenderRequest request =
        tarvo::MakeRenderRequest(doc.SnapshotForPass(), mode, onScreen.scale, onScreen.clipWindow);
    tarvo::Render(request, mode == tarvo::RenderMode::Printer ? printer : screen, nullptr, &prompts);
  }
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
