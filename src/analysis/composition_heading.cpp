/*
 * Takes up to two non-blank lines before the first paragraph as the title and the name line.
 * FindHeading cuts each into words and joins them again with one half-width space, so the kind and
 * number of spaces typed make no difference. From the second line it first drops the leading words
 * that NamesClass recognises.
 */
#include "analysis/composition_heading.h"

#include <string_view>
#include <vector>

#include "analysis/characters.h"
#include "analysis/paragraph_lines.h"
#include "sjis/message_text.h"

namespace analysis {
namespace {

bool IsSpace(std::string_view character) {
  return character == " " || character == "\t" ||
         FullWidthCode(character) == FullWidthCode(kFullWidthSpace);
}

// The words of a line, split at half-width and full-width spaces.
std::vector<std::string> Words(std::string_view line) {
  // The last element is the word being built. A space opens a new one only when that word has
  // characters, so leading and repeated spaces yield no empty words.
  std::vector<std::string> words(1);
  for (std::size_t at = 0; at < line.size();) {
    const std::string_view character = sjis::CharAt(line, at);
    if (IsSpace(character)) {
      if (!words.back().empty()) words.emplace_back();
    } else {
      words.back() += character;
    }
    at += character.size();
  }
  // A trailing space, or a line with nothing but spaces, leaves an empty last word. Dropping it
  // gives a blank line no words at all, by which FindHeading skips it.
  if (words.back().empty()) words.pop_back();
  return words;
}

// 三年一組, 3年2組, 二組, 5班, 12番: a word naming the child's class or number, not the child.
bool NamesClass(const std::string& word) {
  static const std::string kMarks[] = {sjis::MessageText("組"), sjis::MessageText("年"),
                                       sjis::MessageText("班"), sjis::MessageText("番")};
  for (const std::string& mark : kMarks) {
    // The matching bytes must also begin at a character boundary: the trail byte of one character
    // and the byte after it can look like a mark.
    if (word.size() >= mark.size() && word.ends_with(mark) &&
        !sjis::IsTrailPosition(word, word.size() - mark.size())) {
      return true;
    }
  }
  return false;
}

}  // namespace

CompositionHeading FindHeading(const document::Document& document) {
  const std::vector<ParagraphLine> paragraphs = FindParagraphLines(document);
  // Without a paragraph the search runs through the last text line.
  const int firstParagraph = paragraphs.empty() ? document.LineCount + 1 : paragraphs[0].line;
  std::vector<std::vector<std::string>> lines;
  for (int line = 1; line < firstParagraph && lines.size() < 2; ++line) {
    std::vector<std::string> words = Words(document.TextBuffer[line]);
    if (!words.empty()) lines.push_back(std::move(words));
  }
  CompositionHeading heading;
  const auto joined = [](auto begin, auto end) {
    std::string text;
    for (auto word = begin; word != end; ++word) text += (text.empty() ? "" : " ") + *word;
    return text;
  };
  if (!lines.empty()) heading.title = joined(lines[0].begin(), lines[0].end());
  if (lines.size() == 2) {
    auto name = lines[1].begin();
    while (name != lines[1].end() && NamesClass(*name)) ++name;
    heading.name = name == lines[1].end() ? joined(lines[1].begin(), lines[1].end())
                                          : joined(name, lines[1].end());
  }
  return heading;
}

}  // namespace analysis
