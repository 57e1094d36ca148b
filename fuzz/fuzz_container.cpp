// Feeds arbitrary bytes, as a file, to the code of tarvo-cli info and
// save-tvo: libgsf reads a compound file's directory and "Contents" stream
// (any other file is read as a plain drawing), the document reads the
// drawing, info reports it as text and as JSON, and save-tvo writes it as a
// container. What info prints must be valid UTF-8 without raw control
// characters; a drawing that opened must be written, and the container
// written must open again with the same drawing, byte for byte.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzWorkspace.h"
#include "cli/CliServices.h"
#include "cli/Commands.h"

namespace {

tarvo::fuzzing::FuzzWorkspace& Workspace() {
  static tarvo::fuzzing::FuzzWorkspace workspace;
  return workspace;
}

// Every byte sequence is a whole UTF-8 character, and nothing below a space
// but the line ends of the text report.
bool IsCleanUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 && c != '\n') return false;
      if (c == 0x7F) return false;
      ++i;
      continue;
    }
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (length == 0 || c > 0xF4 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// What info prints of path, in the text form or as JSON.
std::string Info(const tarvo::cli::Arguments& args) {
  std::ostringstream printed;
  std::streambuf* const standardOutput = std::cout.rdbuf(printed.rdbuf());
  tarvo::cli::RunInfo(args);
  std::cout.rdbuf(standardOutput);
  return printed.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = Workspace().WriteInput("input.tvo", std::span<const std::uint8_t>(data, size));
  const std::string output = Workspace().PathOf("saved.tvo");

  if (!IsCleanUtf8(Info({input})) || !IsCleanUtf8(Info({"--json", input}))) std::abort();

  tarvo::cli::CliServices services;
  const auto original = services.Open(input);
  const int saved = tarvo::cli::RunSaveTvo({input, output});
  if (!original) return 0;
  if (saved != 0) std::abort();  // a drawing that opens is written
  const auto reopened = services.Open(output);
  if (!reopened || !reopened->Drawing().IsContainer() ||
      reopened->Drawing().PlainJwcBytes() != original->Drawing().PlainJwcBytes())
    std::abort();
  return 0;
}
