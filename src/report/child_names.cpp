/*
 * Gives each composition a child's name by taking the first non-empty clue, and adds the source in
 * full-width brackets when that name turned up under more than one source.
 */
#include "report/child_names.h"

#include <map>
#include <set>

namespace report {

std::vector<std::string> ChildNames(const std::vector<ChildClue>& clues) {
  std::vector<std::string> names;
  names.reserve(clues.size());
  std::map<std::string, std::set<std::string>> sources;  // by name, where it was found
  for (const ChildClue& clue : clues) {
    names.push_back(!clue.folder.empty()     ? clue.folder
                    : !clue.nameLine.empty() ? clue.nameLine
                                             : clue.fileStem);
    sources[names.back()].insert(clue.source);
  }
  // Needs the finished map, since a later clue may bring a name's second source.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (sources[names[i]].size() > 1) names[i] += "（" + clues[i].source + "）";
  }
  return names;
}

}  // namespace report
