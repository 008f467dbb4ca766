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
    // Added as numbers, not branched on: sentence ends come at no pattern a branch could learn.
    count.sentences += afterSentenceEnd & !IsPeriodCode(code);
    afterSentenceEnd = IsSentenceEndCode(code);
    count.characters += IsCountedCharacter(code, length);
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
  report.reserve(statistics.paragraphs.size() + 2);
  report.push_back(MessageText("だんらくは") +
                   sjis::NumberText(AsNumber(std::ssize(statistics.paragraphs))) +
                   MessageText("あります。"));
  report.push_back(MessageText("　字さげのないだんらくが ") +
                   sjis::NumberText(AsNumber(statistics.unindented)) +
                   MessageText(" ありました。"));
  // Every paragraph's line is put together in one string made large enough at once: a full
  // composition has a thousand of them.
  const std::size_t fixedBytes =
      number.size() + sentences.size() + characters.size() + average.size() + end.size();
  long long k = 0;
  for (const ParagraphCount& count : statistics.paragraphs) {
    // The average sentence length, cut to one decimal.
    const long long averageTenths = count.characters * 10 / count.sentences;
    std::string& line = report.emplace_back();
    line.reserve(fixedBytes + 3 + 3 + 3 + 5);
    line.append(number).append(Field(AsNumber(++k), 3)).append(sentences);
    line.append(Field(AsNumber(count.sentences), 3)).append(characters);
    line.append(Field(AsNumber(count.characters), 3)).append(average);
    line.append(Field(AsNumber(averageTenths) / 10, 5)).append(end);
  }
  return report;
}

}  // namespace analysis
