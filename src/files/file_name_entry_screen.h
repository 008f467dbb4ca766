// The file-name entry: a name typed in a box, completed into a search pattern, and looked up in
// the directory browser until a file is picked or a new name is confirmed.
#pragma once

#include <optional>
#include <string>

#include "program/program.h"

namespace files {

// Asks until a name is chosen, and returns it: a file picked in the browser or a new name;
// nullopt when the child leaves the question with Esc where the name is typed (Esc in the
// browser goes back to the typing).
// `existingFile` 1: an existing composition is wanted, and a name that matches nothing is a new
// file only after the child says so (which sets it to 0); 0: such a name is taken at once.
// `afterError`: the run-time error handler has just told of an error, so the first listing
// asks no new-file question.
std::optional<std::string> EnterFileName(program::Program& program, int& existingFile,
                                         bool afterError = false);

// Lists `pattern` and lets the child browse, with the error handler armed: the picked file's
// full name or a confirmed new name; nullopt when nothing was chosen.
std::optional<std::string> BrowseFiles(program::Program& program, std::string pattern,
                                       int& existingFile, bool afterError);

}  // namespace files
