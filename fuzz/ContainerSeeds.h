#pragma once
// Seeds for the targets that take whole files: the reader's seeds as files,
// the container streams among them inside compound files as the program
// writes them, and compound files damaged in a few ways.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::fuzzing {

using Seed = std::pair<std::string, std::vector<std::uint8_t>>;

// readerSeeds: bare drawings and symbols (written as they are) and container
// streams (names beginning "container-", written inside compound files).
void WriteFileSeeds(const std::filesystem::path& folder, const std::vector<Seed>& readerSeeds);

}  // namespace tarvo::fuzzing
