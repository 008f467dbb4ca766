// Replacing a word everywhere in the composition.
#pragma once

#include <string_view>

#include "editor/text_buffer.h"

// Replaces every occurrence of `oldWord` in text lines 1 to LineCount by `newWord`: matches
// start on whole characters, run from the left without overlapping, and the scan resumes behind
// the inserted word, so inserted text is never scanned again. An empty `oldWord` changes nothing.
void ReplaceEverywhere(Document& document, std::string_view oldWord, std::string_view newWord);
