// The file-name entry: a name typed in a box, completed into a search pattern, and looked up in
// the directory browser until a file is picked or a new name is confirmed.
#pragma once

#include <string>

#include "program/program.h"

namespace files {

// `existingFile` 1: an existing composition is wanted, and a name that matches nothing is a new
// file only after the child says so (which sets it to 0); 0: such a name is taken at once.
// Returns with a non-empty name; the error handler stays armed after a new name.
void EnterFileName(program::Program& program, std::string& name, int& existingFile);

// Lists the pattern in `name` and lets the child browse: on return `name` holds the picked
// file's full name, a confirmed new name, or "" (nothing chosen).
void BrowseFiles(program::Program& program, std::string& name, int& existingFile);

}  // namespace files
