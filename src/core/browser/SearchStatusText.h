#pragma once
// What the line under the search field says: how many drawings were found,
// and while the search still reads files, that it does.
#include <cstddef>
#include <string>

namespace tarvo {

// "検索中... 12 件" while searching, "12 件" once every file was read.
std::string SearchStatusText(std::size_t found, bool searching);

}  // namespace tarvo
