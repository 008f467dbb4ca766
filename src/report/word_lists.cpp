/*
 * Reads the four word lists of the checks from one directory. Each file is read whole and handed
 * to ParseWordList, and the first one that fails ends the reading with a message, so a caller gets
 * all four lists or none.
 */
#include "report/word_lists.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace report {
namespace {

std::variant<WordList, std::string> ReadList(const std::filesystem::path& file) {
  // Binary keeps the bytes as they are on disk; ParseWordList trims the carriage returns itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read the word list " + file.string();
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = ParseWordList(text.str());
  if (const auto* at = std::get_if<WordListError>(&parsed)) {
    return file.string() + ":" + std::to_string(at->line) +
           ": not a word the program can hold (UTF-8, characters of Shift-JIS)";
  }
  return std::move(std::get<WordList>(parsed));
}

}  // namespace

std::variant<WordLists, std::string> ReadWordLists(const std::filesystem::path& directory) {
  WordLists lists;
  // Each file name is paired with a pointer to the member it fills, so a new list needs a member
  // and a pair here.
  for (const auto& [name, list] : {std::pair{"spoken-forms.txt", &lists.spokenForms},
                                   {"doubled-expressions.txt", &lists.doubledExpressions},
                                   {"ra-dropping-verbs.txt", &lists.raDroppingVerbs},
                                   {"openers.txt", &lists.openers}}) {
    auto read = ReadList(directory / name);
    if (auto* failure = std::get_if<std::string>(&read)) return std::move(*failure);
    *list = std::move(std::get<WordList>(read));
  }
  return lists;
}

}  // namespace report
