#include "whole_text/word_listing.h"

#include <algorithm>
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

// The bytes of `count` characters from index `first` of the characters of one text, as far as
// there are any.
std::string_view Span(const std::vector<std::string_view>& characters, std::size_t first,
                      std::size_t count) {
  const std::size_t end = std::min(first + count, characters.size());
  if (first >= end) return {};
  const char* begin = characters[first].data();
  return {begin, static_cast<std::size_t>(characters[end - 1].data() - begin) +
                     characters[end - 1].size()};
}

std::string OccurrenceLine(int paragraph, int sentence, const std::vector<std::string_view>& padded,
                           std::size_t at, std::size_t wordChars, std::string_view word) {
  std::string left =
      std::string(kPadding, ' ') + std::string(Span(padded, at - kPadding, kPadding)) + "  ";
  left.erase(0, left.size() - std::min(left.size(), kLeftContextBytes));
  std::string line = Field3(paragraph) + "D" + Field3(sentence) + "B " + left;
  line += word;
  line += "  ";
  if (wordChars < kRightContextChars) {
    line += Span(padded, at + wordChars, kRightContextChars - wordChars);
  }
  return line;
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
  for (int i = 1; i <= document.LineCount; ++i) {
    const std::string& text = document.TextBuffer[i];
    const std::string paddedText = padding + text + padding;
    const std::vector<std::string_view> padded = analysis::SplitCharacters(paddedText);
    const std::size_t last = kPadding + sjis::CountChars(text) + wordChars;  // 1-based
    for (std::size_t k = kPadding; k < last && k < padded.size(); ++k) {
      if (wordChars >= 1 && analysis::IsSentenceEnd(padded[k])) ++sentence;
      if (k + wordChars <= padded.size() && Span(padded, k, wordChars) == word) {
        if (listing.size() < kMostListedLines) {
          listing.push_back(OccurrenceLine(i, sentence, padded, k, wordChars, word));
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
