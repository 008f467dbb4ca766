#include "whole_text/word_listing.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "analysis/characters.h"
#include "sjis/message_text.h"
#include "sjis/number_text.h"
#include "sjis/sjis.h"

namespace whole_text {

namespace {

// Full-width spaces around each text line, so that every occurrence has 15 characters of
// context on both sides.
constexpr int kPadding = 15;
constexpr std::size_t kLeftContextBytes = 30;
constexpr std::size_t kRightContextChars = 16;
// Occurrences beyond these are counted but not listed, so that the listing, a composition file
// to be read in, opens: its three header lines and these leave room for the four footer lines.
constexpr std::size_t kMostListedLines = 998 - 4;

std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string Field3(int number) { return sjis::FitField(sjis::NumberText(number), 3); }

// Byte offset after `count` characters from `from`, or past the end when there are fewer.
std::size_t After(std::string_view text, std::size_t from, std::size_t count) {
  for (; count > 0 && from < text.size(); --count) from = sjis::NextChar(text, from);
  return count == 0 ? from : text.size() + 1;
}

// One padded text line walked character by character, with the starts of the 15 characters
// before the current one kept in a ring: the scan builds no list of characters.
class PaddedLine {
 public:
  explicit PaddedLine(std::string_view text) : text_(text) { starts_.fill(0); }

  std::size_t Offset() const { return offset_; }
  bool AtEnd() const { return offset_ >= text_.size(); }
  std::string_view Character() const { return sjis::CharAt(text_, offset_); }
  void Next() {
    starts_[index_++ % starts_.size()] = offset_;
    offset_ = sjis::NextChar(text_, offset_);
  }
  // The characters before the current one, up to kPadding of them.
  std::string_view Before() const {
    const std::size_t first = starts_[(index_ + starts_.size() - kPadding) % starts_.size()];
    return text_.substr(first, offset_ - first);
  }
  // Whether `word`, `wordChars` characters long, stands at the current character.
  bool HasAt(std::string_view word, std::size_t wordChars) const {
    // Byte by byte: the first bytes differ at most places, and a word is a few bytes long.
    if (text_.size() - offset_ < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (text_[offset_ + i] != word[i]) return false;
    return After(text_, offset_, wordChars) == offset_ + word.size();
  }
  // Up to `count` characters from `from`.
  std::string_view From(std::size_t from, std::size_t count) const {
    return text_.substr(from, std::min(After(text_, from, count), text_.size()) - from);
  }

 private:
  std::string_view text_;
  std::size_t offset_ = 0;
  std::size_t index_ = 0;
  std::array<std::size_t, kPadding + 1> starts_;
};

// The numbers are written once per paragraph and once per sentence, not for every occurrence.
std::string OccurrenceLine(std::string_view paragraphField, std::string_view sentenceField,
                           const PaddedLine& line, std::size_t wordChars, std::string_view word) {
  const std::string_view before = line.Before();
  const std::size_t left = std::min(kPadding + before.size() + 2, kLeftContextBytes);
  std::string text;
  text.reserve(8 + left + word.size() + 2 + 2 * kRightContextChars);
  text += paragraphField;
  text += "D";
  text += sentenceField;
  text += "B ";
  // The last `left` bytes of the characters before, after padding spaces and followed by two.
  const std::size_t fromBefore = std::min(before.size(), left - 2);
  text.append(left - 2 - fromBefore, ' ');
  text += before.substr(before.size() - fromBefore);
  text += "  ";
  text += word;
  text += "  ";
  if (wordChars < kRightContextChars) {
    text += line.From(line.Offset() + word.size(), kRightContextChars - wordChars);
  }
  return text;
}

}  // namespace

std::string DateText(const platform::Date& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::vector<std::string> WordListingLines(const document::Document& document, std::string_view word,
                                          std::string_view compositionName,
                                          const platform::Date& today) {
  const std::string space = sjis::MessageText("　");
  const std::string padding = Repeated(space, kPadding);
  const std::string longRule = space + std::string(59, '=') + " ";
  const std::string shortRule = space + std::string(50, '=') + " ";
  std::vector<std::string> listing = {
      longRule,
      "  " + sjis::MessageText("さくぶんファイルは") + std::string(compositionName) + "  / " +
          DateText(today) + " ",
      longRule,
  };

  const std::size_t wordChars = sjis::CountChars(word);
  int sentence = 1;
  int count = 0;
  int sentenceFieldOf = 0;
  std::string sentenceField;
  for (int i = 1; i <= document.LineCount; ++i) {
    const std::string& text = document.TextBuffer[i];
    const std::string paddedText = padding + text + padding;
    const std::string paragraphField = Field3(i);
    PaddedLine line(paddedText);
    for (int k = 0; k < kPadding; ++k) line.Next();
    // Every character of the text, and as many of the padding after it as the word is long.
    const std::size_t textEnd = padding.size() + text.size();
    for (std::size_t after = 0; after < wordChars || line.Offset() < textEnd; line.Next()) {
      if (line.AtEnd()) break;
      if (line.Offset() >= textEnd) ++after;
      if (wordChars >= 1 && analysis::IsSentenceEnd(line.Character())) ++sentence;
      if (line.HasAt(word, wordChars)) {
        if (sentenceFieldOf != sentence) sentenceField = Field3(sentenceFieldOf = sentence);
        if (listing.size() < kMostListedLines) {
          listing.push_back(OccurrenceLine(paragraphField, sentenceField, line, wordChars, word));
        }
        ++count;
      }
    }
  }

  listing.push_back(shortRule);
  listing.push_back(sjis::MessageText("　「") + std::string(word) +
                    sjis::MessageText("」はぜんぶで") + sjis::StandaloneNumberText(count) +
                    sjis::MessageText("ありました．"));
  listing.push_back(sjis::MessageText("　( D は「だんらく」、 B は「ぶん」のばんごうです。) "));
  listing.push_back(shortRule);
  return listing;
}

}  // namespace whole_text
