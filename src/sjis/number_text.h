// How the system writes numbers into its messages.
#pragma once

#include <string>

namespace sjis {

// The sign position (" " or "-") and the shortest decimal form: up to 7 significant digits,
// no trailing zeros, no point for whole numbers, no zero before the point below 1 (" .5").
std::string NumberText(double value);

// A number written on its own: NumberText followed by one space.
std::string StandaloneNumberText(double value);

// `text` padded on the left to `width` characters; a longer text keeps its last `width`.
std::string FitField(const std::string& text, int width);

}  // namespace sjis
