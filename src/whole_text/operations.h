// The four operations of the special menu with their screens. Each changes (or, for the
// listing, reads) text lines 1 to LineCount of the program's document.
#pragma once

#include "program/program.h"

namespace whole_text {

// Asks the word and its replacement until the child confirms with Enter, then replaces.
void ReplaceWord(program::Program& program);
// After Enter, sorts the paragraphs by their first character; the leading empty lines are moved
// behind the text in either case.
void SortParagraphs(program::Program& program);
// After Enter, cuts every paragraph into its sentences.
void SplitIntoSentences(program::Program& program);
// After Enter, asks the word and the listing's file name and writes the listing there.
void WriteWordListing(program::Program& program);

}  // namespace whole_text
