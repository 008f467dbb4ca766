// The word lists of the checks, read from the files under data/report/ (installed beside the
// program in share/dondon/report/).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "report/word_list.h"

namespace report {

struct WordLists {
  WordList spokenForms;         // spoken-forms.txt
  WordList doubledExpressions;  // doubled-expressions.txt
  WordList raDroppingVerbs;     // ra-dropping-verbs.txt: stems whose potential takes られる
  WordList openers;             // openers.txt: words a sentence begins with
};

// The four lists from `directory`; on failure nullopt with `error` saying which file and line.
std::optional<WordLists> ReadWordLists(const std::filesystem::path& directory, std::string& error);

}  // namespace report
