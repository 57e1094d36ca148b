// The texts step of the render pass: each text culled in drawing units, laid
// out along its baseline with the fonts of its kind, drawn as its outline box
// when too small to read; "$Paint" texts are fill commands instead.
#include <algorithm>

#include "core/platform/Prompts.h"
#include "core/render/EntityBytes.h"
#include "core/render/FillCommand.h"
#include "core/render/FontSlots.h"
#include "core/render/LogicalUnits.h"
#include "core/render/PassInterruption.h"
#include "core/render/RenderMessages.h"
#include "core/render/RenderPass.h"
#include "core/render/TextDirection.h"
#include "core/render/TextKinds.h"
#include "core/render/TextRun.h"

namespace tarvo {
namespace {

constexpr int kTextsPerInputTest = 16;
constexpr int kAuxiliaryPen = 7;

bool IsUsable(const JwTextRecord& t) {
  return IsUsableCoordinate(t.x1) && IsUsableCoordinate(t.y1) && IsUsableCoordinate(t.x2) && IsUsableCoordinate(t.y2);
}

// What the step last set on the surface and in slot 0, so that colour and
// fonts change only when a text differs from the one before.
struct LastText {
  int kind = -1, variant = -1, vertical = -1, escapement = -1;
};

}  // namespace

bool RenderPass::DrawTexts(InterruptTest* interrupt, Prompts* prompts) {
  Surface& surface = surface_;
  const TextTable& texts = drawing_.texts;
  const auto& textKindColor = drawing_.textKindColor;
  const DrawingWindow& clipWindow = request_.clipWindow;
  const double scale = request_.scale;
  const TextKindValues kinds = ComputeTextKinds(request_);
  FontSlots fonts(surface);
  surface.SetBkMode(BackgroundMode::Transparent);
  surface.SetTextAlign(kAlignLeft | kAlignBottom);
  if (!fonts.CreateFirst()) {
    if (prompts != nullptr) prompts->Show(messages::kTextFontFailed, PromptButtons::Ok, PromptIcon::None);
    return true;
  }
  const bool printed = request_.mode != RenderMode::Screen;
  const std::int32_t smallest = printed ? 1 : 3;  // a font below this is drawn as its outline
  PassInterruption interruption(interrupt, request_.source.firstPaintDone, kTextsPerInputTest);
  LastText last;

  for (std::int32_t i = 0; i < texts.size(); ++i) {
    const JwTextRecord text = texts[i];
    if (!Shows(text.layer) || !IsUsable(text)) continue;
    const int kind = text.kind;
    if (printed && display_.hozyo7Flag == 0 && IsTextKind(kind) && textKindColor[kind] == kAuxiliaryPen) continue;
    const std::optional<std::string_view> string = drawing_.StringOf(text);
    if (!string) continue;
    if (IsFillCommand(*string)) {
      Fill(*string, text);
      continue;
    }
    if (!IsTextKind(kind) || TextIsOutside(text, kinds.boxHeight[kind], clipWindow)) continue;

    const int v = VariantOf(text.layer);
    const int pen = PenIndex(textKindColor[kind]);
    const int vertical = (text.flags & kTextFlagVertical) != 0 ? 1 : 0;
    TextRun run;
    run.x1 = ToLogical(text.x1 * scale);
    run.y1 = ToLogical(text.y1 * scale);
    run.x2 = ToLogical(text.x2 * scale);
    run.y2 = ToLogical(text.y2 * scale);
    run.text = *string;

    FontSpec& ordinary = fonts.Ordinary();
    if (kind != last.kind) {
      ordinary.height = kinds.fontHeight[kind];
      ordinary.width = kinds.fontWidth[kind];
    }
    SetRunDirection(run, text, ordinary.height, ordinary.width);
    if (kind != last.kind || v != last.variant) {
      surface.SetTextColor(request_.colorPair[pen][v]);
      last.variant = v;
    }
    if (kind != last.kind || vertical != last.vertical || run.escapement != last.escapement) {
      ordinary.escapement = ordinary.orientation = run.escapement;
      last.escapement = run.escapement;
      if (kind != last.kind || vertical != last.vertical) {
        last.kind = kind;
        last.vertical = vertical;
        const auto& name = display_.FontName[kind - 1];
        const auto nameEnd = std::find(name.begin(), name.end(), '\0');
        fonts.SetOrdinaryFace(std::string_view(name.data(), static_cast<std::size_t>(nameEnd - name.begin())),
                              vertical == 1);
        ordinary.weight = kinds.fontWeight[kind];
        ordinary.italic = display_.StrItalic[kind - 1] != 0;
      }
      fonts.Release();
    }

    if (ordinary.height < smallest || ordinary.width < smallest) {
      surface.SelectPen(request_.pens[pen][v]);
      DrawTextOutline(surface, run);
    } else {
      run.measure = MeasureText(run.text);
      if (fonts.CreateNeeded(run.measure.singleByteMarks, run.measure.doubleByteMarks)) {
        DrawTextRun(surface, fonts, run);
      }
    }
    if (interruption.CountDrawn()) return true;
  }
  return false;
}

}  // namespace tarvo
