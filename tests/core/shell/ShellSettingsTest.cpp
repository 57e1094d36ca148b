#include <gtest/gtest.h>

#include "core/shell/DocumentTemplate.h"
#include "core/shell/FrameContextMenu.h"
#include "core/shell/HomePageAddress.h"
#include "fixtures/MemorySettingsStore.h"

namespace tarvo {
namespace {

TEST(HomePageAddress, OnlyWebAddressesAreOpened) {
  fixtures::MemorySettingsStore store;
  EXPECT_EQ(HomePageAddress(store), "https://tarvo.quorvik.jp/") << "the built-in address while none is set";
  const std::vector<std::pair<std::string, bool>> cases = {{"https://example.org/tarvo", true},
                                                           {"HTTP://example.org/", true},
                                                           {"file:///etc/passwd", false},
                                                           {"/usr/bin/xterm", false},
                                                           {"javascript:alert(1)", false},
                                                           {"https://", false},
                                                           {"https://a b", false},
                                                           {"", false}};
  for (const auto& [address, accepted] : cases) {
    store.WriteString("Settings", "HomePage", address);
    EXPECT_EQ(HomePageAddress(store).has_value(), accepted) << address;
  }
}

TEST(DocumentTemplate, TheDrawingTemplateStringSplitsIntoItsSevenFields) {
  const DocumentTemplateStrings strings = ParseDocumentTemplateString(kDrawingTemplateString);
  EXPECT_EQ(strings.windowTitle, "");
  EXPECT_EQ(strings.documentName, "新規図面");
  EXPECT_EQ(strings.fileNewName, "JWC");
  EXPECT_EQ(strings.filterName, "TARVO図面ファイル (*.tvo)");
  EXPECT_EQ(strings.filterExtension, ".tvo");
  EXPECT_EQ(strings.registeredType, "TARVO.Document");
  EXPECT_EQ(strings.registeredTypeName, "TARVO図面");
  const DocumentTemplateStrings shortOne = ParseDocumentTemplateString("Title\nName");
  EXPECT_EQ(shortOne.documentName, "Name");
  EXPECT_EQ(shortOne.registeredTypeName, "");
}

TEST(DocumentTemplate, TemplatesAreFoundByTheExactFileNewName) {
  const std::vector<DocumentTemplateStrings> templates = {ParseDocumentTemplateString("\nA\nJWK"),
                                                          ParseDocumentTemplateString(kDrawingTemplateString),
                                                          ParseDocumentTemplateString("\nB\nJWC")};
  EXPECT_EQ(FindTemplateByFileNewName(templates, "JWC"), 1u);
  EXPECT_EQ(FindTemplateByFileNewName(templates, "jwc"), std::nullopt);
  EXPECT_EQ(FindTemplateByFileNewName(templates, "JW"), std::nullopt);
}

TEST(DocumentTemplate, OpenFiltersOfferTheDrawingsThenTheTemplateThenEverything) {
  const auto filters = FileOpenFilters(ParseDocumentTemplateString(kDrawingTemplateString));
  EXPECT_EQ(filters, (std::vector<std::string>{"図面ファイル (*.jwc *.jwk *.bak *.tvo)", "TARVO図面ファイル (*.tvo)",
                                               "すべてのファイル (*)"}));
}

TEST(FrameContextMenu, ShownOnlyOutsideTheWindowAreaAndTheLayerBars) {
  const FrameContextAreas areas{{0, 0, 800, 600}, {100, 80, 800, 580}, {0, 30, 300, 55}, {300, 30, 600, 55}};
  EXPECT_EQ(FrameContextMenuPoint(areas, {10, 10}, false), (ScreenPoint{10, 10})) << "the standard bar";
  EXPECT_EQ(FrameContextMenuPoint(areas, {50, 300}, false), (ScreenPoint{50, 300})) << "the workspace bar";
  EXPECT_EQ(FrameContextMenuPoint(areas, {400, 300}, false), std::nullopt) << "the window area";
  EXPECT_EQ(FrameContextMenuPoint(areas, {100, 80}, false), std::nullopt) << "its corner";
  EXPECT_EQ(FrameContextMenuPoint(areas, {299, 54}, false), std::nullopt) << "the layer group bar";
  EXPECT_EQ(FrameContextMenuPoint(areas, {300, 30}, false), std::nullopt) << "the layer bar";
  EXPECT_EQ(FrameContextMenuPoint(areas, {700, 40}, false), (ScreenPoint{700, 40}));
  EXPECT_EQ(FrameContextMenuPoint(areas, {400, 300}, true), (ScreenPoint{5, 5})) << "from the keyboard";
}

}  // namespace
}  // namespace tarvo
