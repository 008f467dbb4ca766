// Whether a file's bytes can be a composition at all, for tools that read files they are
// given rather than ones the editor wrote.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/document.h"

namespace files {

// Why `bytes` are not a composition, or nothing when they can be one: Shift-JIS text up to the
// end byte 0x1A, no more lines of it than the editor reads, and no control bytes anywhere but
// line ends, tabs, form feeds and end bytes.
std::optional<std::string> WhyNotAComposition(std::string_view bytes);

// Puts the lines `bytes` hold into slots 1 onward of `document` and sets its LineCount; or
// leaves `document` alone and returns why the bytes cannot be a composition.
std::optional<std::string> ReadDocument(std::string_view bytes, document::Document& document);

}  // namespace files
