#pragma once
// Paths as the browser compares them: bytes, compared exactly (file names on
// this system are case-sensitive), after the separators are put in order.
#include <string>
#include <string_view>

namespace tarvo {

// Repeated "/" become one and a trailing "/" goes, except for the root "/".
std::string NormaliseFolderPath(std::string_view path);

// A network address ("//server/share", "smb://server/share" and the like)
// that the local file system does not reach.
bool IsNetworkAddress(std::string_view path);

// True when path is folder itself or lies below it; both normalised.
bool IsSameOrBelow(std::string_view path, std::string_view folder);

std::string JoinPath(std::string_view folder, std::string_view name);
// What follows the last "/".
std::string_view FileNameOf(std::string_view path);
// The folder that holds path ("/" for an entry of the root).
std::string_view FolderOf(std::string_view path);

// The UTF-8 text a name is shown with: the bytes themselves when they are
// valid UTF-8, otherwise each invalid byte becomes U+FFFD.
std::string DisplayTextOf(std::string_view bytes);

}  // namespace tarvo
