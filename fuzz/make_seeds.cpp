// Writes the seed corpus of a fuzz target into the folder named on the
// command line, each seed a file of its own. For fuzz_reader (the default):
// small drawings, extended drawings, symbols, containers and a few damaged
// files; for fuzz_page_sets: page set files, whole and damaged; for
// fuzz_order_file: order files, whole, damaged and announcing more names than
// they hold; for fuzz_automation_calls: sessions of a client that makes
// objects and calls each member; for fuzz_options_<command>: command lines of
// the command (arguments apart by NUL bytes); for fuzz_container and
// fuzz_render: the reader's seeds as files, the containers inside compound
// files, and damaged compound files.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/LittleEndian.h"
#include "core/pages/PageSetFile.h"
#include "core/shell/CHintOrderList.h"
#include "fixtures/DrawingBuilder.h"
#ifdef TARVO_SEEDS_OF_FILES
#include "ContainerSeeds.h"
#endif

namespace {

using namespace tarvo::fixtures;
using Seed = std::pair<std::string, std::vector<std::uint8_t>>;

// One of each entity kind and the variants the renderer tells apart.
EntityLists SampleEntities() {
  EntityLists e;
  e.lines = {{10, 10, 500, 10, 1, 1, 0x00},
             {10, 20, 500, 300, 5, 3, 0x12},
             {0, 0, 518, 368, 9, 7, 0xFF},
             {50, 50, 50, 50, 12, 9, 0x21}};
  e.arcs = {{200, 200, 50, 10000, 0, 0, 0, 1, 2, 0x00},
            {300, 150, 40, 10000, 0, 5898240, 0, 2, 1, 0x01},
            {100, 250, 60, 5000, 1474560, 11796480, 2949120, 3, 4, 0x10},
            {400, 250, 30, 20000, 0, 0, 7864320, 1, 5, 0x3F}};
  e.texts = {{20, 300, 120, 300, "TARVO", 1, 0x00, 0},
             {20, 280, 20, 180, "\x83\x65\x83\x58\x83\x67", 5, 0x02, 32},
             {30, 250, 200, 260, "$$BestPage", 3, 0x00, 0},
             {30, 230, 200, 230, "outside", 2, 0x00, 0, 0xFFFF0}};
  e.points = {{100, 100, 0x00, 1}, {200, 100, 0x05, 8}};
  return e;
}

DrawingFields Drawing(bool extended, EntityLists entities) {
  DrawingFields described;
  described.extended = extended;
  described.title = "seed";
  described.entities = std::move(entities);
  return described;
}

SymbolFields Symbol() {
  SymbolFields described;
  described.placementX = 10;
  described.placementY = 20;
  described.divisor = 2;
  described.scale = 50;
  described.entities = SampleEntities();
  return described;
}

std::vector<Seed> Seeds() {
  const auto drawing = BuildDrawing(Drawing(false, SampleEntities()));
  const auto extended = BuildDrawing(Drawing(true, SampleEntities()));
  const auto symbol = BuildSymbol(Symbol());

  DrawingFields truncated = Drawing(false, SampleEntities());
  truncated.truncateBy = 100;
  DrawingFields negativeCounts = Drawing(false, {});
  negativeCounts.numericList = "-1,0,0,0";
  DrawingFields reversedPool = Drawing(false, {});
  reversedPool.poolBounds = "200,0,100,0";
  ContainerFields shortState;
  shortState.stateLength = 400;
  ContainerFields longState;
  longState.displayState = std::vector<std::uint8_t>(1000, 0x11);
  ContainerFields withItems;
  withItems.itemCount = 2;

  return {
      {"empty.jwc", BuildDrawing(Drawing(false, {}))},
      {"drawing.jwc", drawing},
      {"extended.jwc", extended},
      {"symbol.jwk", symbol},
      {"container-drawing.tvo", BuildContainerStream(drawing)},
      {"container-extended.tvo", BuildContainerStream(extended)},
      {"container-symbol.tvo", BuildContainerStream(symbol)},
      {"container-short-state.tvo", BuildContainerStream(drawing, shortState)},
      {"container-long-state.tvo", BuildContainerStream(drawing, longState)},
      {"container-items.tvo", BuildContainerStream(drawing, withItems)},
      {"damaged-truncated.jwc", BuildDrawing(truncated)},
      {"damaged-negative-counts.jwc", BuildDrawing(negativeCounts)},
      {"damaged-reversed-pool.jwc", BuildDrawing(reversedPool)},
      {"damaged-short.jwc", std::vector<std::uint8_t>(drawing.begin(), drawing.begin() + 399)},
  };
}

tarvo::Page SeedPage(std::string name, std::uint8_t state, std::uint8_t writeGroup) {
  tarvo::Page page;
  page.name = std::move(name);
  page.groupStates.fill(state);
  page.layerStates.fill(state);
  page.writeGroup = writeGroup;
  for (int g = 0; g < 16; ++g) page.groupWriteLayer[g] = static_cast<std::uint8_t>(g * 16);
  return page;
}

std::vector<Seed> PageSetSeeds() {
  const tarvo::Page base = SeedPage(" (base)", 3, 0);
  const std::vector<tarvo::Page> pages{base, SeedPage("P-0)  walls", 3, 0), SeedPage("P-1)  ", 1, 1),
                                       SeedPage(std::string(300, 'n'), 0, 15), SeedPage("group 200", 3, 200)};
  const std::vector<std::uint8_t> set = tarvo::WritePageSet(pages);
  std::vector<std::uint8_t> negative = tarvo::WritePageSet(pages);
  tarvo::StoreLE<std::int32_t>(negative.data() + 4, -3);
  // A wide-string mark before the first name's prefix.
  std::vector<std::uint8_t> wide(set.begin(), set.begin() + 8);
  wide.insert(wide.end(), {0xFF, 0xFE, 0xFF});
  wide.insert(wide.end(), set.begin() + 8, set.end());
  std::vector<std::uint8_t> many = tarvo::WritePageSet(pages);
  tarvo::StoreLE<std::int32_t>(many.data() + 4, 0x7FFFFFFF);
  return {
      {"set-empty.bpd", tarvo::WritePageSet(std::vector<tarvo::Page>{base})},
      {"set.bpd", set},
      {"set-negative-count.bpd", negative},
      {"set-many-announced.bpd", many},
      {"set-wide-mark.bpd", wide},
      {"set-truncated.bpd", std::vector<std::uint8_t>(set.begin(), set.end() - 40)},
  };
}

std::vector<Seed> OrderFileSeeds() {
  const std::vector<std::string> names{"A", "C", std::string(300, 'L'), "plan"};
  const std::vector<std::uint8_t> order = tarvo::WriteOrderFile(names);
  std::vector<std::uint8_t> endless = order;
  tarvo::StoreLE<std::uint32_t>(endless.data() + 4, 0xFFFFFFFF);
  endless.resize(endless.size() + 20000, 0);  // empty names beyond the most an order file holds
  return {
      {"order.sys", order},
      {"order-empty.sys", tarvo::WriteOrderFile(std::vector<std::string>{})},
      {"order-truncated.sys", std::vector<std::uint8_t>(order.begin(), order.end() - 2)},
      {"order-endless.sys", endless},
  };
}

// A session as fuzz_automation_calls reads it: operation bytes and their
// fields (texts with a 16-bit length first).
class SessionSeed {
 public:
  // The first byte: an application started normally.
  SessionSeed() : bytes_{1} {}
  SessionSeed& Byte(std::uint8_t b) {
    bytes_.push_back(b);
    return *this;
  }
  SessionSeed& Text(const std::string& text) {
    tarvo::AppendLE<std::uint16_t>(bytes_, static_cast<std::uint16_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  // A call of member with signature on an object of kind (0 browser, 1 document, 2 printer).
  SessionSeed& Call(std::uint8_t kind, std::uint8_t member, const std::string& signature,
                    const std::vector<std::string>& texts) {
    Byte(6).Byte(2).Byte(kind).Byte(0).Byte(0).Byte(1).Byte(member).Text(signature);
    for (const std::string& text : texts) Text(text);
    return *this;
  }
  std::vector<std::uint8_t> Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

std::vector<Seed> AutomationSeeds() {
  SessionSeed made;
  made.Byte(0).Byte(0).Byte(0).Byte(0).Byte(1).Byte(1).Byte(0).Byte(1).Byte(2);  // a browser, a document, a printer
  SessionSeed calls = made;
  calls.Call(0, 1, "s", {"JWC"})
      .Call(0, 0, "s", {std::string(5000, 'p')})
      .Call(0, 2, "ss", {"title", "/"})
      .Call(1, 5, "s", {"白地"})
      .Call(1, 7, "", {});
  SessionSeed properties = made;
  properties.Byte(7).Byte(1).Byte(1).Byte(0).Byte(1).Byte(0).Byte(1);  // Visible written
  properties.Byte(7).Byte(0).Text("/plan.jwc").Byte(1).Byte(9).Byte(0).Byte(2).Byte(0).Byte(0xF0).Byte(0xFF);
  SessionSeed lifetime = made;
  lifetime.Byte(3).Byte(0).Byte(4).Byte(1).Byte(0).Byte(5).Byte(1).Byte(2).Byte(2).Byte(1).Byte(0).Byte(0);
  return {
      {"session-made.bin", made.Bytes()},
      {"session-calls.bin", calls.Bytes()},
      {"session-properties.bin", properties.Bytes()},
      {"session-lifetime.bin", lifetime.Bytes()},
  };
}

// Command lines of a command, its arguments apart by NUL bytes.
std::vector<Seed> OptionSeeds(const std::string& command) {
  const std::map<std::string, std::vector<std::vector<std::string>>> lines = {
      {"info", {{"plan.jwc"}, {"--json", "a.jwc", "b.tvo"}, {"--", "-dash.jwc"}, {"--bogus"}}},
      {"convert", {{"plan.jwc", "plan.tvo"}, {"--", "-in.jwc", "out.jwc"}, {"one"}}},
      {"render",
       {{"plan.jwc", "-o", "out.png"},
        {"plan.jwc", "-o", "out.pdf", "--width", "800", "--height", "600", "--mode", "print"},
        {"plan.jwc", "-o", "out.svg", "--window", "0,300,500,0", "--png-level", "9", "--property-set", "白地"},
        {"plan.jwc", "-o", "out.png", "--window", "0,300,500,0,7"}}},
      {"thumbnail", {{"plan.jwc", "out.png"}, {"-s", "256", "plan.jwc", "out.png"}, {"--size", "0", "a", "b"}}},
      {"pages",
       {{"plan.jwc"},
        {"plan.jwc", "--json", "--wizard", "layers"},
        {"plan.jwc", "--set", "sets.BPD"},
        {"plan.jwc", "--set", "a.BPD", "--wizard", "groups"}}},
      {"print",
       {{"plan.jwc", "-o", "out.pdf"},
        {"a.jwc", "b.jwc", "--printer", "office", "--copies", "3", "--sheets", "2x3", "--zoom", "50"},
        {"plan.jwc", "-o", "out.pdf", "--pages", "wizard-layers", "--range", "auto", "--precision", "1440dpi",
         "--paper", "A4", "--orientation", "portrait", "--active-settings"},
        {"plan.jwc", "-o", "out.pdf", "--paper", "a3", "--sheets", " 2 x 3", "--zoom", "+150", "--pages", "sets.bpd",
         "--", "-dash.jwc"}}},
      {"remote",
       {{"view", "plan.jwc"},
        {"close-all"},
        {"draw-property", "白地", "/com/quorvik/Tarvo/Document/1"},
        {"quit", "x"},
        {"view", "--", "-dash.jwc"}}},
  };
  const auto found = lines.find(command);
  if (found == lines.end()) throw std::runtime_error("no command " + command);
  std::vector<Seed> seeds;
  for (const std::vector<std::string>& line : found->second) {
    std::vector<std::uint8_t> bytes;
    for (const std::string& argument : line) {
      if (!bytes.empty()) bytes.push_back(0);
      bytes.insert(bytes.end(), argument.begin(), argument.end());
    }
    seeds.push_back({"line-" + std::to_string(seeds.size()) + ".args", bytes});
  }
  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s FOLDER [fuzz_TARGET]\n", argv[0]);
    return 2;
  }
  const std::string target = argc == 3 ? argv[2] : "fuzz_reader";
  constexpr std::string_view kOptionsTarget = "fuzz_options_";
#ifdef TARVO_SEEDS_OF_FILES
  const bool ofFiles = target == "fuzz_container" || target == "fuzz_render";
#else
  const bool ofFiles = false;
#endif
  const std::map<std::string, std::vector<Seed> (*)()> seedsOf = {{"fuzz_reader", Seeds},
                                                                  {"fuzz_page_sets", PageSetSeeds},
                                                                  {"fuzz_order_file", OrderFileSeeds},
                                                                  {"fuzz_automation_calls", AutomationSeeds}};
  const auto known = seedsOf.find(target);
  if (known == seedsOf.end() && !ofFiles && !target.starts_with(kOptionsTarget)) {
    std::fprintf(stderr, "make_seeds: no seeds for %s\n", target.c_str());
    return 2;
  }
  try {
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
#ifdef TARVO_SEEDS_OF_FILES
    if (ofFiles) {
      tarvo::fuzzing::WriteFileSeeds(folder, Seeds());
      return 0;
    }
#endif
    const std::vector<Seed> seeds =
        known != seedsOf.end() ? known->second() : OptionSeeds(target.substr(kOptionsTarget.size()));
    for (const auto& [name, bytes] : seeds) WriteBytes((folder / name).string(), bytes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
