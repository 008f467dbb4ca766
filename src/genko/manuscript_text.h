// The sheets as plain text, for tests and for checking a layout by eye.
#pragma once

#include <string>
#include <vector>

#include "genko/manuscript_layout.h"

namespace genko {

// For each sheet a line "sheet N", then one line per manuscript line from the right-hand one
// to the left-hand one: the 20 squares from top to bottom joined by '|', each written as what
// it holds (nothing when empty), and the marks hanging below the grid, if any, as a 21st field.
std::string ManuscriptText(const std::vector<Sheet>& sheets);

}  // namespace genko
