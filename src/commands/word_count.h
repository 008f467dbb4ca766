// F6: how often a word occurs in the composition.
#pragma once

#include <string>
#include <string_view>

#include "editor/text_buffer.h"
#include "shell/program.h"

// Occurrences of `word` in text lines 1 to LineCount, tried at every character of a line, so
// that overlapping occurrences all count; never across two lines. An empty word occurs 0 times.
long long CountOccurrences(const Document& document, std::string_view word);

// Asks for a word below the window, keeps it in `searchWord` for find-next, shows how often it
// occurs on row 19 and waits for a key.
void CountWord(Program& program, std::string& searchWord);
