// Replacing a word everywhere in the composition.
#pragma once

#include <string_view>

#include "document/document.h"

namespace whole_text {

// Replaces every occurrence of `oldWord` in text lines 1 to LineCount by `newWord`: matches
// start on whole characters, run from the left without overlapping, and the scan resumes behind
// the inserted word, so inserted text is never scanned again. An empty `oldWord` changes nothing.
// Takes time in proportion to the text. False, with nothing changed, when a paragraph or the
// document would grow longer than they may.
bool ReplaceEverywhere(document::Document& document, std::string_view oldWord,
                       std::string_view newWord);

}  // namespace whole_text
