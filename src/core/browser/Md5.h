#pragma once
// The MD5 digest of some bytes as 32 lower-case hexadecimal digits: the name
// the shared thumbnail cache gives a file's pictures. Not for security.
#include <string>
#include <string_view>

namespace tarvo {

std::string Md5Hex(std::string_view bytes);

}  // namespace tarvo
