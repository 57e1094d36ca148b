#pragma once
// A drawing document whose extension is the pages' own, with the favourite
// page sets in a folder in memory and the page dialogs scripted.
#include <gtest/gtest.h>

#include "core/pages/DocumentPages.h"
#include "core/pages/FavouritePageStore.h"
#include "core/pages/PagesExtension.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "fixtures/MemoryFileFolder.h"
#include "fixtures/MemorySettingsStore.h"
#include "fixtures/ScriptedPageDialogs.h"

namespace tarvo::pages_testing {

inline constexpr char kSetFolder[] = "/data/SysData/BestPage";

// A drawing whose group 5 is display only, layer 0x12 hidden, group 1 named
// "walls" and layer 0x2A named "doors".
inline fixtures::DrawingFields PlanFields() {
  fixtures::DrawingFields s;
  s.groupEditable[5] = 0;
  s.layerVisible[0x12] = 0;
  s.layerEditable[0x12] = 0;
  s.groupNames[1] = "walls";
  s.layerNames[0x2A] = "doors";
  return s;
}

struct PagesHarness : fixtures::DocumentHarness {
  PagesHarness() : store(kSetFolder, files, codec), extension(store, settings, codec, prompts) {
    doc = std::make_unique<CJwDoc>(
        fixtures::FakeEnvironment(frame, prompts, compoundFiles, codec, fileAccess, extension), false, false);
  }
  bool LoadPlan(fixtures::DrawingFields fields = PlanFields()) { return Load(fixtures::BuildDrawing(fields)); }
  // The names of the pages, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Page& page : doc->Pages().Pages()) names.push_back(page.name);
    return names;
  }
  const LayerStateArrays& L() const { return doc->Drawing().LayerStates(); }
  std::string SetPath(const std::string& name) const { return std::string(kSetFolder) + "/" + name + ".BPD"; }

  fixtures::MemoryFileFolder files;
  fixtures::MemorySettingsStore settings;
  fixtures::ScriptedPageDialogs dialogs;
  FavouritePageStore store;
  PagesExtension extension;
};

// A page whose every state byte is b, named name.
inline Page UniformPage(const std::string& name, std::uint8_t b, std::uint8_t writeGroup = 0) {
  Page page;
  page.name = name;
  page.groupStates.fill(b);
  page.layerStates.fill(b);
  page.writeGroup = writeGroup;
  for (int g = 0; g < 16; ++g) page.groupWriteLayer[g] = static_cast<std::uint8_t>(g * 16 + 1);
  return page;
}

}  // namespace tarvo::pages_testing
