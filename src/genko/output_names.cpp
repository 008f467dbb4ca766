/*
 * Builds the names in passes over one list: plain stems, folder prefixes where stems repeat, then
 * numbers and suffixes.
 */
#include "genko/output_names.h"

#include <map>

namespace genko {
namespace {

// How many times each name is held.
std::map<std::string, int> Counts(const std::vector<std::string>& names) {
  std::map<std::string, int> counts;
  for (const std::string& name : names) ++counts[name];
  return counts;
}

}  // namespace

std::vector<std::string> OutputStems(const std::vector<std::filesystem::path>& inputs,
                                     const std::function<bool(const std::string&)>& namesAnInput) {
  std::vector<std::string> stems;
  for (const std::filesystem::path& input : inputs) stems.push_back(input.stem().string());
  // Counted before any stem changes, so prefixing the first of two equal stems cannot make the
  // second look unique.
  const std::map<std::string, int> shared = Counts(stems);
  for (std::size_t i = 0; i < stems.size(); ++i) {
    // Empty for a bare file name, which is left to the numbering below.
    const std::string folder = inputs[i].parent_path().filename().string();
    if (shared.at(stems[i]) > 1 && !folder.empty()) stems[i] = folder + "-" + stems[i];
  }
  const std::map<std::string, int> still = Counts(stems);
  std::map<std::string, int> seen;
  for (std::string& stem : stems) {
    if (still.at(stem) > 1) {
      // a/1/x.txt and b/1/x.txt both arrive as "1-x"; the first keeps it, the second becomes
      // "1-x-2".
      const int number = ++seen[stem];
      if (number > 1) stem += "-" + std::to_string(number);
    }
    while (namesAnInput && namesAnInput(stem)) stem += "-genko";
  }
  return stems;
}

}  // namespace genko
