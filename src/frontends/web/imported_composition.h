// A composition file brought in from the device, read as every program of the system reads a
// file from elsewhere: stored in Shift-JIS when it can be opened, refused with a line saying
// why, in the words of the child's screen, when it cannot.
#pragma once

#include <string>
#include <string_view>

namespace platform::web {

struct ImportedComposition {
  std::string bytes;    // what drive A: stores, Shift-JIS; empty when refused
  std::string refusal;  // one line in UTF-8 when the file is refused, else empty
};

ImportedComposition ImportComposition(std::string_view file);

}  // namespace platform::web
