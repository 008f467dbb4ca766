// Cutting every paragraph into one text line per sentence.
#pragma once

#include "document/document.h"

namespace whole_text {

// Cuts each text line behind every sentence end ("。", "．", "？", "！") that has text after it,
// a closing bracket ("」", "］", "）") right after the sentence end going with it; the rest
// begins a new text line below, so LineCount grows by one per cut and no byte is added or
// removed. Returns false when a cut was due while LineCount was already the last slot: the
// splitting stops there, and the line being scanned keeps the rest of its text.
bool SplitAtSentenceEnds(document::Document& document);

}  // namespace whole_text
