/*
 * Loads the four word lists from fixed file names in one directory. Each file is read whole and
 * parsed by ParseWordList, and a failure becomes a message for the user.
 */
#include "report/word_lists.h"

#include <fstream>
#include <sstream>

namespace report {
namespace {

bool ReadList(const std::filesystem::path& file, WordList& list, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the word list " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  WordListError at;
  const auto parsed = ParseWordList(text.str(), at);
  if (!parsed) {
    // Gives the message the form path:line: text, with the line number that ParseWordList left in
    // `at`.
    error = file.string() + ":" + std::to_string(at.line) +
            ": not a word the program can hold (UTF-8, characters of Shift-JIS)";
    return false;
  }
  list = *parsed;
  return true;
}

}  // namespace

std::optional<WordLists> ReadWordLists(const std::filesystem::path& directory, std::string& error) {
  WordLists lists;
  // The chain stops at the first list that fails, so `error` describes that one, and lists already
  // read are dropped.
  if (!ReadList(directory / "spoken-forms.txt", lists.spokenForms, error) ||
      !ReadList(directory / "doubled-expressions.txt", lists.doubledExpressions, error) ||
      !ReadList(directory / "ra-dropping-verbs.txt", lists.raDroppingVerbs, error) ||
      !ReadList(directory / "openers.txt", lists.openers, error)) {
    return std::nullopt;
  }
  return lists;
}

}  // namespace report
