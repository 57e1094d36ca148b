// Times finding drawings by their text, warm: `tarvo-cli find FOLDER WORD`
// over a folder of generated drawings (by default 10,000 of 20,000 lines and
// 200 texts each, one in a hundred holding the word), against reading the
// same files' bytes with `cat` to /dev/null in the same run. The files are
// read once before either is timed, so that both come from the page cache.
// Medians of several runs; the machine's load is printed before and after.
//
//   tarvo-bench-search [FILES [TARVO-CLI]]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchDrawings.h"
#include "MeasuredProcess.h"
#include "fixtures/DrawingBuilder.h"

namespace {

namespace fs = std::filesystem;
constexpr int kRuns = 5;

std::string Load() {
  std::ifstream in("/proc/loadavg");
  std::string a, b, c;
  in >> a >> b >> c;
  return a + " " + b + " " + c + " (1, 5, 15 min), " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " cores";
}

// Where each text's string stands in the drawing's bytes: its placeholder.
std::vector<std::size_t> PlaceholderOffsets(const std::vector<std::uint8_t>& bytes) {
  const std::string placeholder(tarvo::bench::kSearchTextLength, '#');
  std::vector<std::size_t> offsets;
  const auto* begin = reinterpret_cast<const char*>(bytes.data());
  std::string_view all(begin, bytes.size());
  for (std::size_t at = all.find(placeholder); at != std::string_view::npos;
       at = all.find(placeholder, at + placeholder.size())) {
    offsets.push_back(at);
  }
  return offsets;
}

// Writes count drawings; the texts of each are kanji from JIS level 1 taken in
// turn, and every hundredth drawing holds the word "階段" (stairs) in one text.
void WriteFolder(const fs::path& folder, std::size_t count) {
  std::vector<std::uint8_t> bytes = tarvo::fixtures::BuildDrawing(tarvo::bench::SearchDrawingFields());
  const std::vector<std::size_t> offsets = PlaceholderOffsets(bytes);
  const std::vector<std::string> kanji = tarvo::bench::JisLevel1Kanji();
  const std::string word = "\x8A\x4B\x92\x69";  // 階段, which is not in level 1's run below
  std::size_t next = 0;
  for (std::size_t file = 0; file < count; ++file) {
    for (std::size_t t = 0; t < offsets.size(); ++t) {
      std::string text;
      while (text.size() < tarvo::bench::kSearchTextLength) {
        std::string k = kanji[next++ % kanji.size()];
        if (k == "\x8A\x4B" || k == "\x92\x69") k = "\x88\x9F";  // the word appears only where it is put
        text += k;
      }
      if (file % 100 == 0 && t == file / 100 % offsets.size()) text.replace(0, word.size(), word);
      std::memcpy(bytes.data() + offsets[t], text.data(), text.size());
    }
    char name[32];
    std::snprintf(name, sizeof name, "plan-%05zu.jwc", file);
    tarvo::fixtures::WriteBytes((folder / name).string(), bytes);
  }
}

double Median(const std::vector<std::string>& command, int expectedStatus) {
  return tarvo::bench::MedianSecondsOrExit(command, kRuns, expectedStatus);
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10'000;
  const fs::path self = fs::absolute(argv[0]).parent_path();
  const std::string cli = argc > 2 ? argv[2] : (self / "tarvo-cli").string();
  const fs::path folder = fs::temp_directory_path() / ("tarvo-bench-search-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::printf("load before: %s\n", Load().c_str());
  WriteFolder(folder, count);
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(folder)) bytes += entry.file_size();
  std::printf("%zu drawings of 20000 lines, 2000 arcs, 200 texts each: %.2f GB in all, %.0f KB each\n", count,
              bytes / 1e9, bytes / 1e3 / count);

  const std::string readAll = "cat " + folder.string() + "/*.jwc > /dev/null";
  const std::vector<std::string> cat = {"/bin/sh", "-c", readAll};
  const std::vector<std::string> find = {cli, "find", folder.string(), "\xE9\x9A\x8E\xE6\xAE\xB5"};  // 階段
  Median(cat, 0);  // warms the page cache
  std::size_t found = 0;
  if (FILE* report = popen(("'" + cli + "' find '" + folder.string() + "' " + find[3]).c_str(), "r")) {
    char line[4096];
    while (std::fgets(line, sizeof line, report) != nullptr) found += line[0] == '/';
    pclose(report);
  }
  std::printf("drawings found: %zu (%zu hold the word)\n", found, (count + 99) / 100);
  const double catSeconds = Median(cat, 0);
  const double findSeconds = Median(find, 0);
  std::printf("cat of every file to /dev/null (baseline): %8.3f s\n", catSeconds);
  std::printf("tarvo-cli find FOLDER 階段:                  %8.3f s (goal < 2 s and < 1.5 x the baseline); %.2f x\n",
              findSeconds, findSeconds / catSeconds);
  std::printf("load after: %s\n", Load().c_str());
  fs::remove_all(folder);
  return 0;
}
