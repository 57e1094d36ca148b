#pragma once
// The per-document render state: the display properties a property set was
// applied with (the block a container stores), the references to the drawing's
// tables and layer states that the loader sets, and the state of one pass.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/model/Colour.h"
#include "core/model/DrawingWindow.h"
#include "core/model/JwRecords.h"
#include "core/platform/Surface.h"
#include "core/render/InterruptTest.h"
#include "core/render/LineStyleDrawer.h"

namespace tarvo {

class Prompts;

enum class RenderMode : std::int32_t { Screen = 0, Printer = 1, Metafile = 2 };

inline constexpr int kPenCount = 8;
inline constexpr int kTextKindCount = 10;
inline constexpr std::size_t kFontNameLength = 32;

struct ClientRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const ClientRect&, const ClientRect&) = default;
};

struct RenderContext {
  RenderContext();

  // --- display state (stored in containers, in this order) ---
  ClientRect clientRect;
  double OutZoom = 0.7;
  std::array<double, kPenCount> PenWidth;
  double PenZoom = 1.0;
  double StrFutosaAll = 1.0;
  double StrZoomAll = 1.0;
  std::array<Colour, kPenCount> WPenColor;
  std::array<Colour, kPenCount> PPenColor;
  Colour WColorBK = Rgb(0, 0, 0);
  std::int32_t writeGroup = 0;
  std::int32_t LPT_Black = 1;
  std::int32_t WViewWidthFlag = 0;
  DrawingWindow viewWindow;
  std::int32_t hozyo7Flag = 0;
  double TenWidth = 1.0;
  std::array<Colour, kPenCount> WPenColorWOnly;
  std::int32_t reserved = 0;
  // Font faces of text kinds 1..10 (index 0 is kind 1), NUL-terminated Shift-JIS.
  std::array<std::array<char, kFontNameLength>, kTextKindCount> FontName;
  std::array<double, kTextKindCount> StrZoom;
  std::array<std::int32_t, kTextKindCount> StrItalic;
  std::array<std::int32_t, kTextKindCount> StrFutosa;
  std::int32_t PrintRect = 2;

  // --- pass state and references set by the loader ---
  LineStyleDrawer lineStyle;  // the dashed-line and arc walker of the current pass
  RenderMode mode = RenderMode::Screen;
  const std::int32_t* lineOrder = nullptr;
  LineTable lines;
  ArcTable arcs;
  TextTable texts;
  PointTable points;
  const std::uint8_t* stringPool = nullptr;
  std::int64_t stringPoolLength = 0;
  std::int64_t stringPoolBase = 0;
  std::int32_t lineCount = 0, arcCount = 0, textCount = 0, pointCount = 0;
  // Text kind tables, indexed 1..10 (entry 0 unused).
  std::array<double, kTextKindCount + 1> textKindHalfWidth{};
  std::array<double, kTextKindCount + 1> textKindHeight{};
  std::array<std::int32_t, kTextKindCount + 1> textKindColor{};
  DrawingWindow printWindow;
  std::int32_t twipsPrecision = 0;
  std::int32_t firstPaintDone = 0;
  std::int32_t paperUnitsShort = 0, paperUnitsLong = 0;
  DrawingWindow clipWindow;
  DrawingWindow frameRect;
  const std::uint8_t* groupVisible = nullptr;
  const std::uint8_t* layerVisible = nullptr;
  const std::uint8_t* groupEditable = nullptr;
  const std::uint8_t* layerEditable = nullptr;
  std::array<std::array<Colour, 2>, kPenCount> colorPair{};
  std::int32_t isSymbol = 0;
  double unitsPerMm = 0;
  std::int32_t sheetsAcross = 1, sheetsDown = 1;
  std::int32_t sheetColumn = 0, sheetRow = 0;
  double scale = 1.0;
  DrawingWindow previousWindow;

  // --- state of one pass ---
  // Per pen: [0] for ordinary layers, [1] for display-only layers.
  std::array<std::array<PenSpec, 2>, kPenCount> pens{};

  // previousWindow := viewWindow; viewWindow := w.
  void SetViewWindow(const DrawingWindow& w);
  // Returns previousWindow and stores the current viewWindow in it.
  DrawingWindow TakePreviousWindow();

  // One render pass onto surface with the mode, scale and clip window the
  // caller set: the orientation aid (screen only), then lines, arcs, texts and
  // points. interrupt answers for the window that owns the surface (null:
  // never interrupted); prompts shows the font failure (null: not shown).
  void Render(Surface& surface, InterruptTest* interrupt, Prompts* prompts);

  // The layer filter: the entity's group and layer are both shown.
  bool IsVisible(std::uint8_t layer) const;
  // 1 for an entity on a display-only group or layer, else 0.
  int VariantOf(std::uint8_t layer) const;

  // The steps of Render, with the colour pairs, pens and lineStyle it set up.
  // interrupt is null when the pass must not look at pending input. The three
  // first return true when the pass is to stop.
  void BuildColorPairs();
  void CreatePens();
  bool DrawLines(Surface& surface, InterruptTest* interrupt);
  bool DrawArcs(Surface& surface, InterruptTest* interrupt);
  bool DrawTexts(Surface& surface, InterruptTest* interrupt, Prompts* prompts);
  void DrawPoints(Surface& surface);
  // A "$Paint" fill command found by the texts step.
  void Fill(std::string_view command, const JwTextRecord& text, Surface& surface);
};

}  // namespace tarvo
