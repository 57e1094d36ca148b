#include "core/browser/FileUri.h"

namespace tarvo {
namespace {

// The marks an address may hold in its path as they are. The desktop's own
// library writes a file's address the same way, so that the thumbnail cache,
// named after the address, is the same for every program.
constexpr std::string_view kKeptMarks = "/-_.~!$&'()*+,:=@";

}  // namespace

std::string FileUri(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                       kKeptMarks.find(c) != std::string_view::npos;
    if (plain) {
      uri.push_back(c);
    } else {
      uri.push_back('%');
      uri.push_back(kHex[byte >> 4]);
      uri.push_back(kHex[byte & 15]);
    }
  }
  return uri;
}

}  // namespace tarvo
