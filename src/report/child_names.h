// Who wrote each composition: the child is the sub-folder it lies in, else the name its name line
// gives, else its file name. The same name found in two folders or ZIPs given is two children,
// each told by where it was found.
#pragma once

#include <string>
#include <vector>

namespace report {

struct ChildClue {
  std::string folder;    // the sub-folder under what was given, or ""
  std::string nameLine;  // the child's name from the name line, or ""
  std::string fileStem;  // the file's name without its extension
  std::string source;    // the folder, ZIP or file given it was found in
};

// One name per clue, in the same order: UTF-8, "あおき はると", or "たろう（3-1組）" where two
// sources hold a child of that name.
std::vector<std::string> ChildNames(const std::vector<ChildClue>& clues);

}  // namespace report
