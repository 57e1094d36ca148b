#include "core/document/SafeFileWrite.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace tarvo {

bool WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  fs::path temp;
  std::error_code exists;
  do {  // a name of our own beside the target, never an existing file
    temp = target;
    temp += ".tmp" + std::to_string(std::random_device{}());
  } while (fs::exists(temp, exists));
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      fs::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace tarvo
