// Decimal numbers as printf's %.Nf writes them, without its locale and format parsing: the
// sheets and the report write hundreds of thousands of them.
#pragma once

#include <string>

namespace genko {

// Appends `value` with `decimals` digits after the point (at most 20).
void AppendFixed(std::string& out, double value, int decimals);

}  // namespace genko
