#pragma once
// The Shift-JIS string of a text record, read from the string pool.
#include <optional>
#include <string_view>

#include "core/model/JwRecords.h"
#include "core/render/RenderContext.h"

namespace tarvo {

// The bytes from the record's address up to the next NUL, or to the end of the
// pool when no NUL comes first; nothing when the address lies outside the pool.
std::optional<std::string_view> PoolString(const RenderContext& context, const JwTextRecord& text);

}  // namespace tarvo
