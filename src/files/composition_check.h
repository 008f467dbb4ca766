// Whether a file's bytes can be a composition at all, for tools that read files they are
// given rather than ones the editor wrote.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace files {

// Why `bytes` are not a composition, or nothing when they can be one: Shift-JIS text up to the
// end byte 0x1A, no more lines of it than the editor reads, and no control bytes anywhere but
// line ends, tabs, form feeds and end bytes.
std::optional<std::string> WhyNotAComposition(std::string_view bytes);

}  // namespace files
