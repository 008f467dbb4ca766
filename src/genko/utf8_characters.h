// Characters of the sheets between Unicode scalars and UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

namespace genko {

// The Unicode scalar of one well-formed UTF-8 character.
char32_t CodeOf(std::string_view character);

// Writes the UTF-8 form of `code` into `out`; its length, 1 to 4.
std::size_t EncodeUtf8(char32_t code, char out[4]);

}  // namespace genko
