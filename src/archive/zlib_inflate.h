// Raw deflate data unpacked by zlib: the inflate of ZIP entries where no other is given.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace archive {

// Exactly `size` bytes from `deflated`, or nothing when the data is broken, ends early or would
// give more.
std::optional<std::string> ZlibInflate(std::string_view deflated, std::size_t size);

}  // namespace archive
