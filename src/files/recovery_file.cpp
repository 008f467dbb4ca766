/*
 * Turns the composition's lines into the bytes of a composition file and puts them on a drive
 * under a numbered name. WriteRecoveryFile and TextToKeep both go through RecoveryBytes, so a
 * composition of empty lines gives nothing either way. TextToKeep asks first whether the
 * composition is open and changed; WriteRecoveryFile does not.
 */
#include "files/recovery_file.h"

#include <algorithm>
#include <span>
#include <vector>

#include "files/composition_file.h"
#include "files/composition_format.h"
#include "files/file_names.h"
#include "platform/numbered_file.h"

namespace files {

namespace {

// The directory part of a file name ("a:\SUB\" of "a:\SUB\SAKU.TXT", "a:" of "a:SAKU.TXT"); ""
// for a name without a drive or a directory.
std::string DirectoryOf(const std::string& name) {
  const std::size_t cut = LastBackslashBefore(name, name.size());
  if (cut != std::string::npos) return name.substr(0, cut + 1);
  return name.size() >= 2 && name[1] == ':' ? name.substr(0, 2) : "";
}

}  // namespace

std::optional<std::string> RecoveryBytes(const document::Document& document) {
  const std::span<const std::string> lines = document::DocumentLines(document);
  // Holds for no lines at all too; a line of blanks counts as text.
  if (std::all_of(lines.begin(), lines.end(),
                  [](const std::string& line) { return line.empty(); })) {
    return std::nullopt;  // nothing to keep
  }
  return FormatComposition(lines);
}

std::optional<std::string> TextToKeep(program::Program& program) {
  if (!program.CompositionOpen || !DiffersFromItsFile(program)) return std::nullopt;
  return RecoveryBytes(program.document);
}

std::optional<std::string> WriteRecoveryFile(program::Program& program) {
  const auto bytes = RecoveryBytes(program.document);
  if (!bytes) return std::nullopt;
  std::vector<std::string> places;
  if (const std::string beside = DirectoryOf(program.FileName); !beside.empty()) {
    places.push_back(beside);
  }
  // For "a:\SUB\SAKU.TXT" the places are "a:\SUB\" and then "a:\"; for "SAKU.TXT" only "a:\".
  places.emplace_back("a:\\");
  for (const std::string& place : places) {
    if (auto name = platform::WriteNumberedFile(program.disk, place, "RECOV", ".TXT", *bytes)) {
      return name;
    }
  }
  return std::nullopt;
}

}  // namespace files
