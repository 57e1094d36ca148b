#pragma once
// The extension filter of the file list: which files a folder shows, the six
// commands that switch the filter's bits, and what kind of file a name is.
#include <optional>
#include <string_view>

#include "core/shell/ApplicationState.h"

namespace tarvo {

// The bit a filter command (kExtensionFilterFirst..kExtensionFilterLast)
// switches; nothing for other ids.
std::optional<unsigned> FilterBitOfCommand(int commandId);

// The filter after command commandId: its bit flips; "all" on stands alone
// and "all" off switches every type on; a type switched on clears "all".
unsigned ToggleExtensionFilter(unsigned filter, int commandId);

// Whether a file of this name is listed: everything when the "all" bit is
// set, otherwise the types whose bits are set, by the last four characters
// without regard to case.
bool PassesExtensionFilter(unsigned filter, std::string_view name);

enum class BrowseFileKind {
  Container,  // ".TVO": opened as an ordinary document
  Drawing,    // ".BAK", ".JWC", ".JWK", ".DXF": shown in the browse window
  Other,
};

BrowseFileKind BrowseFileKindOf(std::string_view path);

// The drawings that the browse grid pages through (".DXF" files are listed but not paged).
bool IsPagedDrawing(std::string_view path);

}  // namespace tarvo
