/*
 * Builds the page of one composition as a single HTML string. CompositionPage has MarksOf turn
 * findings and kanji places into marks for each character and sentence, then appends the sections
 * in turn: heading and cards, marked text, findings, kanji, paragraphs, endings, readability and
 * any manuscript sheets. Ids on text lines, narrative sentences and findings are what the links
 * between sections point at, so their numbering must agree wherever it is written. The composition
 * must still have its full figures, with lines, sentences and findings, when the page is made.
 */
#include "report/composition_page.h"

#include "genko/manuscript_layout.h"
#include "report/figure_names.h"
#include "report/page_style.h"
#include "report/text_format.h"
#include "report/unicode_lines.h"
#include "sjis/sjis.h"

namespace report {
namespace {

using analysis::EndingStyle;
using analysis::kEndingClasses;

// The value is escaped here but the label goes in as it stands, so a label must be ready HTML; the
// callers pass literals.
std::string Card(const std::string& value, std::string_view label) {
  return "<div class=\"card\"><b>" + EscapeHtml(value) + "</b><span>" + std::string(label) +
         "</span></div>";
}

std::string FileName(const ReportedComposition& c) { return Utf8Path(c.input.path.filename()); }

// Decides how a finding shows in the text: true marks the sentence it is in, false marks its own
// characters. kChecks is indexed by the value of Check and must keep that order.
bool IsSentenceLevel(Check kind) { return kChecks[static_cast<int>(kind)].wholeSentence; }

// What the text shows of each character and each sentence.
struct Marks {
  std::vector<std::vector<int>> wordFinding;       // per line and character: finding number or 0
  std::vector<std::vector<bool>> kanji;            // not yet taught by the grade
  std::vector<std::vector<int>> sentenceFindings;  // per sentence: finding numbers
};

Marks MarksOf(const CompositionFigures& f, const ReportOptions& options) {
  Marks marks;
  marks.sentenceFindings.resize(f.sentences.size());
  for (const std::u32string& line : f.lines) {
    // Both tables take the shape of the lines, so that MarkedText can look up any character by its
    // line and position.
    marks.wordFinding.emplace_back(line.size(), 0);
    marks.kanji.emplace_back(line.size(), false);
  }
  for (std::size_t i = 0; i < f.findings.size(); ++i) {
    const Finding& finding = f.findings[i];
    // Counted from 1, so that 0 can mean no finding. FindingsList counts the same way for its ids,
    // which makes the links meet.
    const int number = static_cast<int>(i) + 1;
    marks.sentenceFindings[finding.sentence].push_back(number);
    // The number is noted under the sentence in either case, but a finding about the whole
    // sentence marks none of its characters.
    if (IsSentenceLevel(finding.kind)) continue;
    for (std::size_t c = finding.begin; c < finding.begin + finding.length; ++c) {
      // A finding with begin 4 and length 2 marks characters 4 and 5. Where two findings overlap
      // the later number stays; the text only asks whether it is 0.
      marks.wordFinding[finding.line - 1][c] = number;
    }
  }
  // Without a grade no kanji is marked, and the table stays false throughout.
  if (options.grade) {
    for (const analysis::KanjiPlace& place : f.kanjiPlaces) {
      if (AboveGrade(place.kanjiClass, *options.grade))
        marks.kanji[place.line - 1][place.column - 1] = true;
    }
  }
  return marks;
}

// Gives s alone, or with warn, minor or both after it, as in s warn minor. Minor is for narrative
// sentences only, since the minority style is that of the narrative.
std::string SentenceClasses(const CompositionFigures& f, std::size_t index) {
  const Sentence& s = f.sentences[index];
  std::string classes = "s";
  for (const Finding& finding : f.findings) {
    if (finding.sentence == index && IsSentenceLevel(finding.kind)) {
      // One finding is enough: the class is to be added once however many there are.
      classes += " warn";
      break;
    }
  }
  if (!s.quoted && f.minorityStyle != EndingStyle::None &&
      kEndingClasses[s.endingClass].style == f.minorityStyle) {
    classes += " minor";
  }
  return classes;
}

void AppendEndTag(std::string& html, const CompositionFigures& f, std::size_t index,
                  const Marks& marks) {
  const Sentence& s = f.sentences[index];
  Append(html, "<sup class=\"tag\">", EndingClassName(s.endingClass));
  const std::string_view style = StyleName(kEndingClasses[s.endingClass].style);
  // An ending class without a style gets its name alone, with no dot after it.
  if (!style.empty()) Append(html, "・", style);
  html += "</sup>";
  // Each number links to its item in the findings list, 3 to #f3; a sentence without findings gets
  // no empty tag.
  if (const std::vector<int>& numbers = marks.sentenceFindings[index]; !numbers.empty()) {
    html += "<sup class=\"fn\">";
    for (const int number : numbers) {
      const std::string text = std::to_string(number);
      Append(html, "<a href=\"#f", text, "\">", text, "</a>");
    }
    html += "</sup>";
  }
}

// What a character of the text is marked as, each a class of the span around it: inside
// brackets, a kanji not yet taught, part of a word a check found.
constexpr int kQuoted = 1;
constexpr int kKanji = 2;
constexpr int kWord = 4;
// Indexed by the sum of the three flags, so the entries must follow the bits: a kanji not yet
// taught inside brackets is 1 + 2 = 3, the span q k. Entry 0 is empty, as an unmarked character
// needs no span.
constexpr std::string_view kCharacterSpans[] = {
    "",
    "<span class=\"q\">",
    "<span class=\"k\">",
    "<span class=\"q k\">",
    "<span class=\"w\">",
    "<span class=\"q w\">",
    "<span class=\"k w\">",
    "<span class=\"q k w\">",
};

// One character of the text as UTF-8, escaped where HTML wants it.
void AppendEscaped(std::string& html, char32_t c) {
  switch (c) {
    case U'&':
      html += "&amp;";
      return;
    case U'<':
      html += "&lt;";
      return;
    case U'>':
      html += "&gt;";
      return;
    case U'"':
      html += "&quot;";
      return;
    case U'\'':
      html += "&#39;";
      return;
    default:
      sjis::AppendUtf8(html, c);
  }
}

// The text, one paragraph a line; narrative sentences as spans that carry their marks, quoted
// speech tinted, the sentence end followed by its ending class and finding numbers.
std::string MarkedText(const CompositionFigures& f, const Marks& marks) {
  std::string html = "<div class=\"text\">\n";
  std::size_t characters = 0;
  // Counted first so that the string seldom has to grow: 4 bytes is the most UTF-8 takes for a
  // character, and 96 a sentence leaves room for tags. 800 characters in 20 sentences reserve 3200
  // + 1920 = 5120 bytes. It is an estimate, not a limit.
  for (const std::u32string& line : f.lines) characters += line.size();
  html.reserve(characters * 4 + f.sentences.size() * 96);
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // The sentences of a line by the character they begin (narrative ones) and end at.
  std::vector<std::size_t> beginsAt;
  std::vector<std::size_t> endsAt;
  // Runs on from line to line and is never set back, so the sentences must stand in the order of
  // their lines: one out of place would stop the loop below and keep all after it from being
  // marked.
  std::size_t nextSentence = 0;
  for (std::size_t l = 0; l < f.lines.size(); ++l) {
    const std::u32string& line = f.lines[l];
    const int lineNumber = static_cast<int>(l) + 1;
    if (line.empty() && l + 1 == f.lines.size()) break;  // the empty line after the last
    Append(html, "<p id=\"l", std::to_string(lineNumber), "\">");
    // Refilled for each line, so that no sentence of the line before is left in them; the storage
    // is used again.
    beginsAt.assign(line.size(), kNone);
    endsAt.assign(line.size(), kNone);
    while (nextSentence < f.sentences.size() && f.sentences[nextSentence].line == lineNumber) {
      const Sentence& s = f.sentences[nextSentence];
      // A quoted sentence notes only its end: it gets an end tag but no span of its own, as it may
      // stand in the middle of a narrative one.
      if (!s.quoted && s.begin < line.size()) beginsAt[s.begin] = nextSentence;
      if (s.end < line.size()) endsAt[s.end] = nextSentence;
      ++nextSentence;
    }
    int inner = 0;  // the classes of the open character span
    bool sentenceOpen = false;
    // Starts at 0 on each line, so a bracket left open tints no further than the end of its
    // paragraph.
    int depth = 0;
    const auto closeInner = [&] {
      if (inner != 0) html += "</span>";
      inner = 0;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char32_t c = line[i];
      if (const std::size_t begins = beginsAt[i]; begins != kNone) {
        // A character span must not cross the border of a sentence span, or the tags would be
        // wrongly nested; so it is closed before a sentence opens, and again before one closes.
        closeInner();
        Append(html, "<span class=\"", SentenceClasses(f, begins), "\" id=\"s",
               std::to_string(begins), "\">");
        sentenceOpen = true;
      }
      // Raised before the classes are worked out and lowered after them, so that both brackets
      // count as inside: in あ「い」う the three characters 「い」 are tinted and う is not. A closing
      // bracket without an opening one leaves the depth at 0.
      if (c == U'「' || c == U'『') ++depth;
      const int classes = (depth > 0 ? kQuoted : 0) | (marks.kanji[l][i] ? kKanji : 0) |
                          (marks.wordFinding[l][i] != 0 ? kWord : 0);
      if ((c == U'」' || c == U'』') && depth > 0) --depth;
      // A span is opened only where the classes change, so a run of characters marked alike shares
      // one.
      if (classes != inner) {
        closeInner();
        html += kCharacterSpans[classes];
        inner = classes;
      }
      AppendEscaped(html, c);
      if (const std::size_t ending = endsAt[i]; ending != kNone) {
        if (f.sentences[ending].quoted) {
          // The tag goes inside whatever spans are open, as the narrative sentence around the
          // speech may go on after it.
          AppendEndTag(html, f, ending, marks);
        } else {
          // The order matters: the character span closes first so that the tag takes none of its
          // colour, then the tag is written, and last the sentence span closes around it.
          closeInner();
          AppendEndTag(html, f, ending, marks);
          html += "</span>";
          sentenceOpen = false;
        }
      }
    }
    closeInner();
    // A sentence whose end was not met within the line still has its span open, which has to close
    // before the paragraph does.
    if (sentenceOpen) html += "</span>";
    html += "</p>\n";
  }
  return html + "</div>\n";
}

// The samples bear the same classes as the marks in the text, so they look as the marks do. The
// one for kanji is shown only with a grade, as MarksOf sets that mark only then.
std::string Legend(const ReportOptions& options) {
  std::string legend =
      "<p class=\"legend\"><span class=\"s warn\">長さ・読点・文末のくり返しとまじり・句点</span>"
      "<span class=\"w\">話し言葉・重ね言葉・ら抜き・書き出し・かぎかっこ</span>"
      "<span class=\"s minor\">少ないほうの文末（地の文）</span><span class=\"q\">「」の中</span>";
  if (options.grade) {
    legend += "<span class=\"k\">" + std::to_string(*options.grade) + "年までに習わない漢字</span>";
  }
  return legend + "</p>\n";
}

std::string FindingsList(const CompositionFigures& f) {
  if (f.findings.empty()) return "<p>なおしたいところは見つかりませんでした。</p>\n";
  std::string html = "<ol class=\"findings\">\n";
  for (std::size_t i = 0; i < f.findings.size(); ++i) {
    const Finding& finding = f.findings[i];
    const Sentence& s = f.sentences[finding.sentence];
    // end is the sentence's last character, not the one after it, hence the + 1: 5 to 9 is 5
    // characters. The view points into the lines and copies nothing.
    std::u32string_view text =
        std::u32string_view(f.lines[s.line - 1]).substr(s.begin, s.end - s.begin + 1);
    // The id must be the number MarksOf gave the finding, its index and one.
    Append(html, "<li id=\"f", std::to_string(i + 1), "\"><b>",
           kChecks[static_cast<int>(finding.kind)].title, "</b>：");
    AppendEscapedHtml(html, finding.detail);
    Append(html, " <a href=\"#s", std::to_string(finding.sentence), "\">", std::to_string(s.line),
           "行目</a>「");
    for (const char32_t c : text) AppendEscaped(html, c);
    html += "」</li>\n";
  }
  return html + "</ol>\n";
}

std::string KanjiSection(const CompositionFigures& f, const ReportOptions& options) {
  std::string html = "<h2>漢字（F3 と同じ数）</h2>\n<p>字数 " + std::to_string(f.kanji.N) +
                     "、漢字 " + std::to_string(f.kanji.M) + "（" +
                     ScaledDecimal(f.kanji.shareHundredths, 2) +
                     "％）："
                     "<b>" +
                     std::string(KanjiVerdictName(f.kanjiVerdict)) + "</b>。漢字の表は " +
                     KanjiTableName(options.table) +
                     "。</p>\n"
                     "<div "
                     "class=\"scroll\"><table><thead><tr><th>学年</th><th>数</"
                     "th><th>使った漢字（使った回数が2回以上なら×回数）</th>"
                     "</tr></thead><tbody>\n";
  // A row of the table may take in several kanji classes: their kanji follow one another in one
  // cell, and its number is the row's own count over the F3 figures.
  for (const KanjiLine& kanjiLine : KanjiLines()) {
    std::string kanji;
    bool above = false;
    for (const int kanjiClass : kanjiLine.classes) {
      const KanjiOfClass& list = f.kanjiByClass[kanjiClass];
      for (std::size_t i = 0; i < list.kanji.size(); ++i) {
        kanji += Utf8Of(std::u32string_view(&list.kanji[i], 1));
        // A kanji used once stands alone, one used three times is followed by ×3.
        if (list.uses[i] > 1) kanji += "<small>×" + std::to_string(list.uses[i]) + "</small>";
        kanji += " ";
      }
      // Once true it stays true: a single class above the grade colours the whole row's kanji.
      above = above || (options.grade && AboveGrade(kanjiClass, *options.grade));
    }
    html += "<tr><th>" + kanjiLine.name + "</th><td class=\"n\">" +
            std::to_string(kanjiLine.Count(f.kanji)) + "</td><td class=\"kanjilist" +
            (above ? " k" : "") + "\">" + kanji + "</td></tr>\n";
  }
  html += "</tbody></table></div>\n";
  if (options.grade) {
    html += "<p>" + std::to_string(*options.grade) + "年までに習わない漢字：" +
            std::to_string(f.aboveGrade) + "こ（本文に色をつけています）</p>\n";
  }
  return html;
}

std::string ParagraphSection(const CompositionFigures& f) {
  const auto& paragraphs = f.paragraphs.paragraphs;
  std::string html = "<h2>段落（F4 と同じ数）</h2>\n<p>段落 " + std::to_string(paragraphs.size()) +
                     "、字さげのない段落 " + std::to_string(f.paragraphs.unindented);
  // Gathered before it is written, so that the colon appears only when some paragraph is not
  // indented. The links lead to the line ids MarkedText gives its paragraphs.
  std::string unindented;
  for (std::size_t k = 0; k < paragraphs.size(); ++k) {
    if (f.paragraphLines[k].indented) continue;
    unindented += (unindented.empty() ? "" : "、") + std::string("第") + std::to_string(k + 1) +
                  "段落（<a href=\"#l" + std::to_string(f.paragraphLines[k].line) + "\">" +
                  std::to_string(f.paragraphLines[k].line) + "行目</a>）";
  }
  if (!unindented.empty()) html += "：" + unindented;
  html +=
      "</p>\n<div class=\"scroll\"><table><thead><tr><th>段落</th><th>行</th><th>文</th>"
      "<th>字数</th><th>平均の文の長さ</th><th>字さげ</th></tr></thead><tbody>\n";
  for (std::size_t k = 0; k < paragraphs.size(); ++k) {
    const analysis::ParagraphCount& p = paragraphs[k];
    // The average is worked out in tenths with whole numbers and so is cut, not rounded: 100
    // characters in 3 sentences give 333, shown with one decimal.
    html += "<tr><td class=\"n\">" + std::to_string(k + 1) + "</td><td class=\"n\">" +
            std::to_string(f.paragraphLines[k].line) + "</td><td class=\"n\">" +
            std::to_string(p.sentences) + "</td><td class=\"n\">" + std::to_string(p.characters) +
            "</td><td class=\"n\">" + ScaledDecimal(p.characters * 10 / p.sentences, 1) +
            "</td><td>" +
            (f.paragraphLines[k].indented ? "あり" : "<span class=\"bad\">なし</span>") +
            "</td></tr>\n";
  }
  return html + "</tbody></table></div>\n";
}

// Three verdicts stand side by side and may differ for the same text: the first counts every
// sentence end, the second only those outside brackets, and the third is the teacher's count that
// CountNarrativeStyles made.
std::string EndingSection(const CompositionFigures& f) {
  const NarrativeStyles& teacher = f.teacher;
  std::string html =
      "<h2>文末（F5 "
      "と同じ数）</h2>\n<p>プログラム（F5）の判定：ていねいな言いかたとふつうの言いかたが<b>" +
      std::string(StyleVerdictName(f.endings.Mixed())) + "</b>（ふつう " +
      std::to_string(f.endings.plainTally) + "、ていねい " + std::to_string(f.endings.politeTally) +
      "）。<br>「」『』の中をのぞいた地の文の判定：<b>" +
      std::string(StyleVerdictName(f.narrative.Mixed())) + "</b>（ふつう " +
      std::to_string(f.narrative.plainTally) + "、ていねい " +
      std::to_string(f.narrative.politeTally) +
      "）。<br>先生の見かた（〜た・〜う も、〜ですね・〜ますよ も数える地の文）：<b>" +
      std::string(StyleVerdictName(teacher.Mixed())) + "</b>（ふつう " +
      std::to_string(teacher.plain) + "、ていねい " + std::to_string(teacher.polite) + "）。</p>\n";
  // None means the narrative is not mixed or no style could be chosen. Otherwise it is the same
  // style by which SentenceClasses marks sentences as minor, so the note and the marks agree.
  if (f.minorityStyle != EndingStyle::None) {
    html += "<p>地の文で少ないほうの「" + std::string(StyleName(f.minorityStyle)) +
            "」の文に波線を引いています。</p>\n";
  }
  html +=
      "<div class=\"scroll\"><table><thead><tr><th>文末</th><th>数</th><th>うち「」の中</th>"
      "<th>言いかた</th></tr></thead><tbody>\n";
  for (int i = 0; i < analysis::kEndingClassCount; ++i) {
    // Tested on all the ends, so a class met only in quoted speech keeps its row.
    if (f.endings.counts[i] == 0) continue;
    html += "<tr><td>" + std::string(EndingClassName(i)) + "</td><td class=\"n\">" +
            std::to_string(f.endings.counts[i]) + "</td><td class=\"n\">" +
            std::to_string(f.quoted.counts[i]) + "</td><td>" +
            std::string(StyleName(kEndingClasses[i].style)) + "</td></tr>\n";
  }
  html += "</tbody></table></div>\n";
  // Gathered first, so that the heading and the list are left out when nothing quoted was found.
  std::string quoted;
  for (const Sentence& s : f.sentences) {
    if (!s.quoted) continue;
    quoted +=
        "<li>" +
        EscapeHtml(
            Utf8Of(std::u32string_view(f.lines[s.line - 1]).substr(s.begin, s.end - s.begin + 1))) +
        " <sup class=\"tag\">" + std::string(EndingClassName(s.endingClass)) + "</sup></li>\n";
  }
  if (!quoted.empty())
    html += "<p>「」『』の中の文（地の文の判定には数えません）：</p><ul>\n" + quoted + "</ul>\n";
  return html;
}

// Nothing is worked out here: the score and the values under it come from ScoreReadability and are
// only written out, with one or two decimals.
std::string ReadabilitySection(const CompositionFigures& f) {
  const Readability& r = f.readability;
  return "<h2>読みやすさ（建石ら 1988）</h2>\n<p>" + Fixed(r.score, 1) +
         "（高いほど読みやすい。平均 50 前後になるよう作られた式です）</p>\n"
         "<p class=\"note\">文の平均の長さ " +
         Fixed(r.ls, 1) + "字、ひらがなの続き " + Fixed(r.lh, 2) + "字、漢字の続き " +
         Fixed(r.lc, 2) + "字、カタカナの続き " + Fixed(r.lk, 2) + "字、英数字の続き " +
         Fixed(r.la, 2) + "字、句点あたりの読点 " + Fixed(r.cp, 2) + "</p>\n";
}

}  // namespace

std::string SheetsText(int sheets, int lines) {
  // The lines on the last sheet are what is left after the full sheets before it. With 20 lines a
  // sheet, 3 sheets and 47 lines give 47 - 40 = 7, so 3枚目の7行まで; 60 lines give 20, a full sheet, so
  // 3枚. Nothing written on one sheet gives 0, and so 1枚.
  const int onLast = lines - (sheets - 1) * genko::kLinesPerSheet;
  if (onLast <= 0 || onLast == genko::kLinesPerSheet) return std::to_string(sheets) + "枚";
  return std::to_string(sheets) + "枚目の" + std::to_string(onLast) + "行まで";
}

std::string KanjiTableName(analysis::KanjiTable table) {
  return table == analysis::KanjiTable::Year2020 ? "2020年度からの表（1026字）"
                                                 : "1989年の表（1006字）";
}

std::string CompositionPage(const ClassReport& report, const ReportedComposition& composition) {
  const CompositionFigures& f = composition.figures;
  // Made once for the whole page, before any HTML, as a sentence's tag needs the numbers of all
  // its findings.
  const Marks marks = MarksOf(f, report.options);
  std::string html = PageHead(composition.input.child + "：" + FileName(composition));
  html += "<p class=\"noprint\"><a href=\"index.html\">← クラスの一覧へ</a></p>\n<h1>" +
          EscapeHtml(composition.input.child) + "：" + EscapeHtml(FileName(composition)) +
          "</h1>\n<p class=\"meta\">" + DateText(composition.input.date) + "・文字コード " +
          std::string(EncodingName(composition.fileEncoding)) + "・改行 " +
          std::string(LineEndsName(composition.fileLineEnds));
  // Said only when something was replaced, so that a reader knows a 〓 in the text may not be the
  // child's own.
  if (composition.substituted > 0) {
    html +=
        "・Shift-JIS にない文字 " + std::to_string(composition.substituted) + "こを〓にしました";
  }
  html += "</p>\n<div class=\"cards\">" + Card(std::to_string(f.kanji.N), "字数") +
          Card(ScaledDecimal(f.kanji.shareHundredths, 2) + "％", "漢字の割合") +
          Card(Fixed(f.averageSentenceLength, 1) + "字", "文の平均の長さ") +
          Card(std::to_string(f.findings.size()), "なおしたいところ") +
          Card(Fixed(f.readability.score, 1), "読みやすさ") +
          Card(SheetsText(f.manuscriptSheets, f.manuscriptLines), "原稿用紙（400字）") + "</div>\n";
  // Appended piece by piece: the text and the sheets are most of the page, not to be copied
  // into a joined string first.
  Append(html, "<section><h2>本文</h2>\n", Legend(report.options), MarkedText(f, marks),
         "</section>\n");
  Append(html, "<section><h2>なおしたいところ</h2>\n", FindingsList(f), "</section>\n");
  Append(html, "<section>", KanjiSection(f, report.options), "</section>\n");
  Append(html, "<section>", ParagraphSection(f), "</section>\n");
  Append(html, "<section>", EndingSection(f), "</section>\n");
  Append(html, "<section>", ReadabilitySection(f), "</section>\n");
  // Empty unless manuscript paper was asked for, and then the page has no such section.
  if (!composition.sheets.empty()) {
    Append(html, "<section><h2>原稿用紙（", std::to_string(composition.sheets.size()),
           "枚）</h2>\n");
    for (const std::string& sheet : composition.sheets) {
      // Inside the page the sheet is an element of it, so its XML declaration goes.
      const std::size_t start = sheet.find("<svg");
      const std::string_view drawing(sheet);
      // Cut through a view, so that the sheet is copied only once, into the page. A sheet in which
      // no svg tag is found goes in whole.
      Append(html, "<div class=\"sheet\">", drawing.substr(start == std::string::npos ? 0 : start),
             "</div>\n");
    }
    html += "</section>\n";
  }
  html += PageEnd(false);
  return html;
}

}  // namespace report
