#pragma once
// The "file://" address of a path, with every byte that is not plain ASCII
// (or has a meaning in an address outside a path) percent-encoded in capital
// hexadecimal, so that a name that is not UTF-8 reaches another program with
// its real bytes.
#include <string>
#include <string_view>

namespace tarvo {

std::string FileUri(std::string_view path);

}  // namespace tarvo
