// The four operations of the special menu with their screens. Each changes (or, for the
// listing, reads) text lines 1 to LineCount of the program's document.
#pragma once

#include "shell/program.h"

// Asks the word and its replacement until the child confirms with Enter, then replaces.
void ReplaceWord(Program& program);
// After Enter, sorts the paragraphs by their first character; the leading empty lines are moved
// behind the text in either case.
void SortParagraphs(Program& program);
// After Enter, cuts every paragraph into its sentences.
void SplitIntoSentences(Program& program);
// After Enter, asks the word and the listing's file name and writes the listing there.
void WriteWordListing(Program& program);
