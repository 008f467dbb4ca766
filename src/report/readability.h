// The readability score of 建石ら (1988), the six-term form RS' that needs only character classes:
//   RS' = -0.12 ls - 1.37 la + 7.4 lh - 23.18 lc - 5.4 lk - 4.67 cp + 115.79
// Higher is easier to read.
//
// How the runs are counted, where the formula leaves it open:
// - a run is a longest stretch of characters of one class: alphabet (ASCII and full-width letters
//   and digits), hiragana (ぁ to ゖ, ゝ, ゞ), katakana (ァ to ヺ, ヽ, ヾ, half-width katakana) or
//   kanji (the CJK ideographs, 々 and 〆);
// - the long vowel mark ー (and half-width ｰ) lengthens the run it follows, hiragana or katakana;
//   anywhere else it starts a katakana run;
// - every other character (punctuation, brackets, spaces, signs) belongs to no run and ends the
//   one before it; so do line ends;
// - ls is the characters of the text, counted as the paragraph statistics count them (no spaces),
//   per sentence, the sentences counted as the paragraph statistics count them in every line; a
//   text without a sentence end is one sentence;
// - cp is the 読点 ("、" and "，") per 句点 ("。" and "．"); without a 句点 the text counts as one;
// - the average length of a class without a run is 0.
#pragma once

#include <string>
#include <vector>

namespace report {

struct Readability {
  double ls = 0;  // characters per sentence
  double la = 0;  // characters per alphabet run
  double lh = 0;  // per hiragana run
  double lc = 0;  // per kanji run
  double lk = 0;  // per katakana run
  double cp = 0;  // 読点 per 句点
  double score = 0;
};

Readability ScoreReadability(const std::vector<std::u32string>& lines);

}  // namespace report
