// Writing Shift-JIS expectations in tests as readable UTF-8.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "sjis/sjis.h"

namespace testing_support {

// The Shift-JIS bytes of a UTF-8 text; a text with no Shift-JIS form is a fault of the test.
inline std::string Sjis(std::string_view utf8) {
  const auto text = sjis::FromUtf8(utf8);
  if (!text) throw std::invalid_argument("no Shift-JIS form: " + std::string(utf8));
  return *text;
}

}  // namespace testing_support
