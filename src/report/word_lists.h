// The word lists of the checks, read from the files under data/report/ (installed beside the
// program in share/dondon/report/).
#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "report/word_list.h"

namespace report {

struct WordLists {
  WordList spokenForms;         // spoken-forms.txt
  WordList doubledExpressions;  // doubled-expressions.txt
  WordList raDroppingVerbs;     // ra-dropping-verbs.txt: stems whose potential takes られる
  WordList openers;             // openers.txt: words a sentence begins with
};

// The four lists from `directory`, or what is wrong, naming the file and the line.
std::variant<WordLists, std::string> ReadWordLists(const std::filesystem::path& directory);

}  // namespace report
