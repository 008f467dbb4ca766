// The word listing: every place a word is used, with its paragraph and sentence numbers and the
// text around it, as the lines of a composition file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "platform/clock.h"

namespace whole_text {

// The date as year-month-day: "1995-03-14".
std::string DateText(const platform::Date& date);

// The lines of the listing of `word` over text lines 1 to LineCount: the header naming
// `compositionName` and `today`, one line per occurrence, the footer with the count. An empty
// word occurs at every character position. Only as many occurrences are listed as leave the
// listing at 998 lines, the most a composition file is read with; the count counts them all.
std::vector<std::string> WordListingLines(const document::Document& document, std::string_view word,
                                          std::string_view compositionName,
                                          const platform::Date& today);

}  // namespace whole_text
