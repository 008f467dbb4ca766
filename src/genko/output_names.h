// The names dondon-genko gives the files it makes: one per input, never one another's and never
// an input's own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace genko {

// One name per input in the same order, without extension: the file's stem; where two inputs
// share a stem, the folder each lies in before it ("1-kumi-ensoku"); where even that is shared,
// a number after it ("ensoku-2"). A name for which `namesAnInput` is true (its output would
// replace an input, as x.pdf given and x.pdf made) gets "-genko" after it.
std::vector<std::string> OutputStems(const std::vector<std::filesystem::path>& inputs,
                                     const std::function<bool(const std::string&)>& namesAnInput);

}  // namespace genko
