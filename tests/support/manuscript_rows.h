// Manuscript lines written as dondon-genko --text writes them, from their first squares.
#pragma once

#include <algorithm>
#include <string>

namespace testing_support {

// The fields given, then empty squares up to 20, then the marks below the grid if any.
inline std::string Row(const std::string& squares, const std::string& below = "") {
  int fields = 1;
  for (const char c : squares) fields += c == '|' ? 1 : 0;
  std::string row = squares + std::string(static_cast<std::size_t>(std::max(20 - fields, 0)), '|');
  return below.empty() ? row : row + '|' + below;
}

}  // namespace testing_support
