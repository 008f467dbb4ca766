#include "analysis/paragraph_counts.h"

#include <string_view>

#include "analysis/characters.h"
#include "analysis/paragraph_lines.h"
#include "sjis/message_text.h"
#include "sjis/number_text.h"

namespace analysis {
namespace {

using sjis::MessageText;

// Spaces and control bytes take no place among a paragraph's characters.
bool IsCountedCharacter(unsigned code, std::size_t length) {
  return length == 2 ? code != FullWidthCode(kFullWidthSpace) : code > 0x20;
}

// One walk over the line's characters by their codes. A sentence end is counted when the
// character after it is known: a period right after it takes the sentence end over.
ParagraphCount CountParagraph(std::string_view line) {
  ParagraphCount count;
  bool afterSentenceEnd = false;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t length = sjis::CharLength(line, at);
    const unsigned code = CharacterCode(line.substr(at, length));
    if (afterSentenceEnd && !IsPeriodCode(code)) ++count.sentences;
    afterSentenceEnd = IsSentenceEndCode(code);
    if (IsCountedCharacter(code, length)) ++count.characters;
    at += length;
  }
  if (afterSentenceEnd) ++count.sentences;
  return count;
}

std::string Field(double value, int width) {
  return sjis::FitField(sjis::NumberText(value), width);
}

double AsNumber(long long count) { return static_cast<double>(count); }

}  // namespace

ParagraphStatistics CountParagraphs(const document::Document& document) {
  ParagraphStatistics statistics;
  for (const ParagraphLine& paragraph : FindParagraphLines(document)) {
    if (!paragraph.indented) ++statistics.unindented;
    statistics.paragraphs.push_back(CountParagraph(document.TextBuffer[paragraph.line]));
  }
  return statistics;
}

std::vector<std::string> BuildParagraphReport(const ParagraphStatistics& statistics) {
  const std::string number = MessageText("　だい");
  const std::string sentences = MessageText("だんらくには文が ");
  const std::string characters = MessageText(" あります。もじは ");
  const std::string average = MessageText(" で、へいきん");
  const std::string end = MessageText(" もじ。");

  std::vector<std::string> report;
  report.push_back(MessageText("だんらくは") +
                   sjis::NumberText(AsNumber(std::ssize(statistics.paragraphs))) +
                   MessageText("あります。"));
  report.push_back(MessageText("　字さげのないだんらくが ") +
                   sjis::NumberText(AsNumber(statistics.unindented)) +
                   MessageText(" ありました。"));
  long long k = 0;
  for (const ParagraphCount& count : statistics.paragraphs) {
    // The average sentence length, cut to one decimal.
    const long long averageTenths = count.characters * 10 / count.sentences;
    report.push_back(number + Field(AsNumber(++k), 3) + sentences +
                     Field(AsNumber(count.sentences), 3) + characters +
                     Field(AsNumber(count.characters), 3) + average +
                     Field(AsNumber(averageTenths) / 10, 5) + end);
  }
  return report;
}

}  // namespace analysis
