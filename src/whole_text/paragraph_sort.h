// Putting the paragraphs in order by their first character.
#pragma once

#include "document/document.h"

namespace whole_text {

// Sorts text lines 1 to LineCount by their first character as a byte string (the empty line
// first), with a Shell sort of halving gaps; lines with equal first characters end in the order
// this sequence of swaps leaves them.
void SortByFirstCharacter(document::Document& document);

// Moves the empty lines at the start of the text behind it: with k leading empty lines and some
// text after them, line i takes the contents of slot i + k (empty past the last slot).
void MoveLeadingEmptyLinesBehind(document::Document& document);

}  // namespace whole_text
