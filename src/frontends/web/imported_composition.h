// A composition file brought in from the device: taken as it is when it is Shift-JIS, converted
// when it is another editor's UTF-8 text, refused with a line saying why when the program could
// not open it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::web {

// Bigger files are refused before they are looked at, so that a wrong file cannot stall the page.
inline constexpr std::size_t kLargestImportedFile = 4 * 1024 * 1024;

struct ImportedComposition {
  std::string bytes;    // what drive A: stores, Shift-JIS; empty when refused
  std::string refusal;  // one line in UTF-8 when the file is refused, else empty
};

ImportedComposition ImportComposition(std::string_view file);

}  // namespace platform::web
