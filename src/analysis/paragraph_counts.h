// The sentences and characters of every paragraph, and the paragraphs without indentation.
#pragma once

#include <string>
#include <vector>

#include "document/document.h"

namespace analysis {

// S(k) and L(k) of one paragraph.
struct ParagraphCount {
  long long sentences = 0;
  long long characters = 0;
};

struct ParagraphStatistics {
  std::vector<ParagraphCount> paragraphs;  // paragraph k at index k - 1
  long long unindented = 0;
};

// A paragraph is a text line among 1 to LineCount that holds a "。" or a "．".
ParagraphStatistics CountParagraphs(const document::Document& document);

// Report line 0 (the paragraph count), line 1 (the paragraphs without indentation) and line
// k + 1 for every paragraph k.
std::vector<std::string> BuildParagraphReport(const ParagraphStatistics& statistics);

}  // namespace analysis
