#include <gtest/gtest.h>

#include "core/document/LoadedDrawing.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using fixtures::BuildContainerStream;
using fixtures::BuildDrawing;
using fixtures::BuildSymbol;
using fixtures::DrawingFields;

void Read(LoadedDrawing& drawing, const std::vector<std::uint8_t>& bytes) {
  MemoryByteSource source(bytes);
  JwcReadResult read = ReadJwcStream(source);
  drawing.Adopt(read);
}

DrawingFields A2Plan() {
  DrawingFields s;
  s.title = "  Plan  ";
  s.paperCode = 2;
  s.paperUnitsLong = 600;
  s.groupNames[1] = "WALLS";
  s.entities.lines = {{0, 0, 10, 10}, {1, 1, 2, 2}};
  return s;
}

TEST(LoadedDrawing, StartsEmptyOnTheFirstRunPaper) {
  const LoadedDrawing drawing;
  EXPECT_EQ(drawing.Tables().lines.size(), 0);
  EXPECT_TRUE(drawing.EntityArea().empty());
  EXPECT_EQ(drawing.PaperCode(), 3);
  EXPECT_EQ(drawing.PaperUnitsLong(), 518);
  EXPECT_EQ(drawing.PaperUnitsShort(), 368);
  EXPECT_DOUBLE_EQ(drawing.UnitsPerMm(), 518.0 / 420);
  EXPECT_TRUE(drawing.IsStateComplete());
  EXPECT_EQ(drawing.GroupName(0), "");
}

// A failed read says what it found (kind, title), but the tables, paper and
// layer states stay those of the drawing read before it.
TEST(LoadedDrawing, ADamagedReadKeepsTheDrawingBeforeIt) {
  LoadedDrawing drawing;
  Read(drawing, BuildDrawing(A2Plan()));
  const std::shared_ptr<const DrawingTables> tables = drawing.SharedTables();
  const std::uint8_t* groupVisible = drawing.LayerStates().groupVisible;

  DrawingFields damaged;
  damaged.extended = true;
  damaged.title = "Other";
  damaged.paperCode = 4;
  damaged.truncateBy = 4;
  Read(drawing, BuildDrawing(damaged));
  EXPECT_EQ(drawing.FileKind(), jwc::kKindExtendedDrawing);
  EXPECT_EQ(drawing.DrawingTitle(), "Other");
  EXPECT_EQ(drawing.SharedTables(), tables);
  EXPECT_EQ(drawing.PaperCode(), 2);
  EXPECT_EQ(drawing.PaperUnitsLong(), 600);
  EXPECT_EQ(drawing.GroupName(1), "WALLS");
  EXPECT_EQ(drawing.LayerStates().groupVisible, groupVisible);

  Read(drawing, std::vector<std::uint8_t>(500, 'z'));
  EXPECT_EQ(drawing.FileKind(), jwc::kKindUnreadable);
  EXPECT_EQ(drawing.DrawingTitle(), "");
  EXPECT_EQ(drawing.SharedTables(), tables);
}

// The layer states of a drawing are its header's bytes, wherever the header
// form puts them, so that the plain bytes written carry every change.
TEST(LoadedDrawing, ADrawingsLayerStatesAreItsHeaderInBothForms) {
  for (const bool extended : {false, true}) {
    DrawingFields s = A2Plan();
    s.extended = extended;
    s.groupVisible[3] = 0;
    s.layerEditable[0x3A] = 0;
    s.groupWriteLayer[5] = 0x57;
    LoadedDrawing drawing;
    Read(drawing, BuildDrawing(s));
    const LayerStateArrays& layers = drawing.LayerStates();
    EXPECT_EQ(layers.groupVisible[3], 0) << extended;
    EXPECT_EQ(layers.groupVisible[2], 1) << extended;
    EXPECT_EQ(layers.layerEditable[0x3A], 0) << extended;
    EXPECT_EQ(layers.groupWriteLayer[5], 0x57) << extended;

    layers.layerVisible[0x12] = 0;
    s.layerVisible[0x12] = 0;
    EXPECT_EQ(drawing.PlainJwcBytes(), BuildDrawing(s)) << extended;
  }
}

// A symbol brings no paper: the paper stays, its units per millimetre are its
// scale, and its layers (all visible and editable) are arrays of its own.
TEST(LoadedDrawing, ASymbolAfterADrawingKeepsThePaperAndOwnsItsLayerStates) {
  LoadedDrawing drawing;
  Read(drawing, BuildDrawing(A2Plan()));
  const std::vector<std::uint8_t> drawingBytes = drawing.PlainJwcBytes();
  drawing.LayerStates().groupVisible[4] = 0;

  fixtures::SymbolFields symbol;
  symbol.scale = 20;
  symbol.entities.lines = {{0, 0, 1, 1}};
  const std::vector<std::uint8_t> symbolBytes = BuildSymbol(symbol);
  Read(drawing, symbolBytes);
  EXPECT_TRUE(drawing.IsSymbol());
  EXPECT_EQ(drawing.PaperCode(), 2);
  EXPECT_EQ(drawing.PaperUnitsLong(), 600);
  EXPECT_EQ(drawing.Tables().paperUnitsLong, 600);
  EXPECT_DOUBLE_EQ(drawing.UnitsPerMm(), 20);
  EXPECT_DOUBLE_EQ(drawing.TenthMmPerUnit(), 0.5);
  EXPECT_EQ(drawing.GroupName(1), "");
  const LayerStateArrays& layers = drawing.LayerStates();
  EXPECT_EQ(layers.groupVisible[4], 1);
  layers.layerVisible[7] = 0;
  EXPECT_EQ(drawing.PlainJwcBytes(), symbolBytes) << "the symbol's states are not in its header";
}

TEST(LoadedDrawing, AContainerKeepsItsStoredPathAndStateLength) {
  fixtures::ContainerFields c;
  c.path = "D:\\plans\\house.jwc";
  LoadedDrawing drawing;
  Read(drawing, BuildContainerStream(BuildDrawing(A2Plan()), c));
  EXPECT_TRUE(drawing.IsContainer());
  EXPECT_EQ(drawing.ContainerPath(), c.path);
  EXPECT_EQ(drawing.DrawingTitle(), "Plan");
  EXPECT_TRUE(drawing.IsStateComplete());

  c.displayState = std::vector<std::uint8_t>(800, 0);
  Read(drawing, BuildContainerStream(BuildDrawing(A2Plan()), c));
  EXPECT_FALSE(drawing.IsStateComplete());
  Read(drawing, BuildDrawing(A2Plan()));
  EXPECT_FALSE(drawing.IsStateComplete()) << "only a container's read says";
  c.displayState.reset();
  Read(drawing, BuildContainerStream(BuildDrawing(A2Plan()), c));
  EXPECT_TRUE(drawing.IsStateComplete());
}

}  // namespace
}  // namespace tarvo
