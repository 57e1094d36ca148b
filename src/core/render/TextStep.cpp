// The texts step of the render pass: each text culled in drawing units, laid
// out along its baseline with the fonts of its kind, drawn as its outline box
// when too small to read; "$Paint" texts are fill commands instead.
#include <algorithm>

#include "core/platform/Prompts.h"
#include "core/render/EntityBytes.h"
#include "core/render/FontSlots.h"
#include "core/render/LogicalUnits.h"
#include "core/render/PassInterruption.h"
#include "core/render/PoolString.h"
#include "core/render/RenderContext.h"
#include "core/render/RenderMessages.h"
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

bool IsFillCommand(std::string_view s) { return s.substr(0, 6) == "$Paint"; }

// What the step last set on the surface and in slot 0, so that colour and
// fonts change only when a text differs from the one before.
struct LastText {
  int kind = -1, variant = -1, vertical = -1, escapement = -1;
};

}  // namespace

bool RenderContext::DrawTexts(Surface& surface, InterruptTest* interrupt, Prompts* prompts) {
  const TextKindValues kinds = ComputeTextKinds(*this);
  FontSlots fonts(surface);
  surface.SetBkMode(BackgroundMode::Transparent);
  surface.SetTextAlign(kAlignLeft | kAlignBottom);
  if (!fonts.CreateFirst()) {
    if (prompts != nullptr) prompts->Show(messages::kTextFontFailed, PromptButtons::Ok, PromptIcon::None);
    return true;
  }
  const bool printed = mode != RenderMode::Screen;
  const std::int32_t smallest = printed ? 1 : 3;  // a font below this is drawn as its outline
  PassInterruption interruption(interrupt, firstPaintDone == 1, kTextsPerInputTest);
  LastText last;

  for (std::int32_t i = 0; i < texts.size(); ++i) {
    const JwTextRecord text = texts[i];
    if (!IsVisible(text.layer) || !IsUsable(text)) continue;
    const int kind = text.kind;
    if (printed && hozyo7Flag == 0 && IsTextKind(kind) && textKindColor[kind] == kAuxiliaryPen) continue;
    const std::optional<std::string_view> string = PoolString(*this, text);
    if (!string) continue;
    if (IsFillCommand(*string)) {
      Fill(*string, text, surface);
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
      surface.SetTextColor(colorPair[pen][v]);
      last.variant = v;
    }
    if (kind != last.kind || vertical != last.vertical || run.escapement != last.escapement) {
      ordinary.escapement = ordinary.orientation = run.escapement;
      last.escapement = run.escapement;
      if (kind != last.kind || vertical != last.vertical) {
        last.kind = kind;
        last.vertical = vertical;
        const auto& name = FontName[kind - 1];
        const auto nameEnd = std::find(name.begin(), name.end(), '\0');
        fonts.SetOrdinaryFace(std::string_view(name.data(), static_cast<std::size_t>(nameEnd - name.begin())),
                              vertical == 1);
        ordinary.weight = kinds.fontWeight[kind];
        ordinary.italic = StrItalic[kind - 1] != 0;
      }
      fonts.Release();
    }

    if (ordinary.height < smallest || ordinary.width < smallest) {
      surface.SelectPen(pens[pen][v]);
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
