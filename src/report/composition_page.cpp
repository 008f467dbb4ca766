#include "report/composition_page.h"

#include <map>

#include "report/figure_names.h"
#include "report/page_style.h"
#include "report/text_format.h"
#include "report/unicode_lines.h"

namespace report {
namespace {

using analysis::EndingStyle;
using analysis::kEndingClasses;

constexpr long long kRowsPerSheet = 20;

std::string Card(const std::string& value, std::string_view label) {
  return "<div class=\"card\"><b>" + EscapeHtml(value) + "</b><span>" + std::string(label) +
         "</span></div>";
}

std::string FileName(const ReportedComposition& c) { return Utf8Path(c.Input.Path.filename()); }

bool IsSentenceLevel(Check kind) {
  return kind == Check::LongSentence || kind == Check::ManyCommas || kind == Check::NoComma ||
         kind == Check::RepeatedEnding;
}

// What the text shows of each character and each sentence.
struct Marks {
  std::vector<std::vector<int>> WordFinding;  // per line and character: finding number or 0
  std::vector<std::vector<bool>> Kanji;       // not yet taught by the grade
  std::map<std::size_t, std::vector<int>> SentenceFindings;  // sentence: finding numbers
};

Marks MarksOf(const CompositionFigures& f, const ReportOptions& options) {
  Marks marks;
  for (const std::u32string& line : f.Lines) {
    marks.WordFinding.emplace_back(line.size(), 0);
    marks.Kanji.emplace_back(line.size(), false);
  }
  for (std::size_t i = 0; i < f.Findings.size(); ++i) {
    const Finding& finding = f.Findings[i];
    const int number = static_cast<int>(i) + 1;
    marks.SentenceFindings[finding.Sentence].push_back(number);
    if (IsSentenceLevel(finding.Kind)) continue;
    for (std::size_t c = finding.Begin; c < finding.Begin + finding.Length; ++c) {
      marks.WordFinding[finding.Line - 1][c] = number;
    }
  }
  if (options.Grade) {
    for (const analysis::KanjiPlace& place : f.KanjiPlaces) {
      if (AboveGrade(place.Class, *options.Grade)) marks.Kanji[place.Line - 1][place.Column] = true;
    }
  }
  return marks;
}

std::string SentenceClasses(const CompositionFigures& f, std::size_t index) {
  const Sentence& s = f.Sentences[index];
  std::string classes = "s";
  for (const Finding& finding : f.Findings) {
    if (finding.Sentence == index && IsSentenceLevel(finding.Kind)) {
      classes += " warn";
      break;
    }
  }
  if (!s.Quoted && f.MinorityStyle != EndingStyle::None &&
      kEndingClasses[s.EndingClass].Style == f.MinorityStyle) {
    classes += " minor";
  }
  return classes;
}

std::string EndTag(const CompositionFigures& f, std::size_t index, const Marks& marks) {
  const Sentence& s = f.Sentences[index];
  std::string tag = "<sup class=\"tag\">" + std::string(EndingClassName(s.EndingClass));
  const std::string_view style = StyleName(kEndingClasses[s.EndingClass].Style);
  if (!style.empty()) tag += "・" + std::string(style);
  tag += "</sup>";
  if (const auto found = marks.SentenceFindings.find(index);
      found != marks.SentenceFindings.end()) {
    tag += "<sup class=\"fn\">";
    for (const int number : found->second) {
      tag += "<a href=\"#f" + std::to_string(number) + "\">" + std::to_string(number) + "</a>";
    }
    tag += "</sup>";
  }
  return tag;
}

// The text, one paragraph a line; narrative sentences as spans that carry their marks, quoted
// speech tinted, the sentence end followed by its ending class and finding numbers.
std::string MarkedText(const CompositionFigures& f, const Marks& marks) {
  std::string html = "<div class=\"text\">\n";
  std::size_t nextSentence = 0;
  for (std::size_t l = 0; l < f.Lines.size(); ++l) {
    const std::u32string& line = f.Lines[l];
    const int lineNumber = static_cast<int>(l) + 1;
    if (line.empty() && l + 1 == f.Lines.size()) break;  // the empty line after the last
    html += "<p id=\"l" + std::to_string(lineNumber) + "\">";
    // The sentences of this line, narrative ones by where they begin.
    std::map<std::size_t, std::size_t> narrativeBegins;
    std::map<std::size_t, std::size_t> ends;
    while (nextSentence < f.Sentences.size() && f.Sentences[nextSentence].Line == lineNumber) {
      const Sentence& s = f.Sentences[nextSentence];
      if (!s.Quoted) narrativeBegins[s.Begin] = nextSentence;
      ends[s.End] = nextSentence;
      ++nextSentence;
    }
    std::string inner;  // the classes of the open character span
    bool sentenceOpen = false;
    int depth = 0;
    const auto closeInner = [&] {
      if (!inner.empty()) html += "</span>";
      inner.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char32_t c = line[i];
      if (const auto begins = narrativeBegins.find(i); begins != narrativeBegins.end()) {
        closeInner();
        html += "<span class=\"" + SentenceClasses(f, begins->second) + "\" id=\"s" +
                std::to_string(begins->second) + "\">";
        sentenceOpen = true;
      }
      if (c == U'「' || c == U'『') ++depth;
      std::string classes;
      if (depth > 0) classes += "q";
      if (marks.Kanji[l][i]) classes += classes.empty() ? "k" : " k";
      if (marks.WordFinding[l][i] != 0) classes += classes.empty() ? "w" : " w";
      if ((c == U'」' || c == U'』') && depth > 0) --depth;
      if (classes != inner) {
        closeInner();
        if (!classes.empty()) html += "<span class=\"" + classes + "\">";
        inner = classes;
      }
      html += EscapeHtml(Utf8Of(std::u32string_view(&line[i], 1)));
      if (const auto ending = ends.find(i); ending != ends.end()) {
        const bool quoted = f.Sentences[ending->second].Quoted;
        if (quoted) {
          html += EndTag(f, ending->second, marks);
        } else {
          closeInner();
          html += EndTag(f, ending->second, marks) + "</span>";
          sentenceOpen = false;
        }
      }
    }
    closeInner();
    if (sentenceOpen) html += "</span>";
    html += "</p>\n";
  }
  return html + "</div>\n";
}

std::string Legend(const ReportOptions& options) {
  std::string legend =
      "<p class=\"legend\"><span class=\"s warn\">長さ・読点・文末のくり返し</span>"
      "<span class=\"w\">話し言葉・重ね言葉・ら抜き・書き出し</span>"
      "<span class=\"s minor\">少ないほうの文末（地の文）</span><span class=\"q\">「」の中</span>";
  if (options.Grade) {
    legend += "<span class=\"k\">" + std::to_string(*options.Grade) + "年までに習わない漢字</span>";
  }
  return legend + "</p>\n";
}

std::string FindingsList(const CompositionFigures& f) {
  if (f.Findings.empty()) return "<p>なおしたいところは見つかりませんでした。</p>\n";
  std::string html = "<ol class=\"findings\">\n";
  for (std::size_t i = 0; i < f.Findings.size(); ++i) {
    const Finding& finding = f.Findings[i];
    const Sentence& s = f.Sentences[finding.Sentence];
    std::u32string_view text =
        std::u32string_view(f.Lines[s.Line - 1]).substr(s.Begin, s.End - s.Begin + 1);
    html += "<li id=\"f" + std::to_string(i + 1) + "\"><b>" +
            std::string(kChecks[static_cast<int>(finding.Kind)].Title) + "</b>：" +
            EscapeHtml(finding.Detail) + " <a href=\"#s" + std::to_string(finding.Sentence) +
            "\">" + std::to_string(s.Line) + "行目</a>「" + EscapeHtml(Utf8Of(text)) + "」</li>\n";
  }
  return html + "</ol>\n";
}

std::string KanjiSection(const CompositionFigures& f, const ReportOptions& options) {
  std::string html = "<h2>漢字（F3 と同じ数）</h2>\n<p>字数 " + std::to_string(f.Kanji.N) +
                     "、漢字 " + std::to_string(f.Kanji.M) + "（" +
                     ScaledDecimal(f.Kanji.ShareHundredths, 2) +
                     "％）："
                     "<b>" +
                     std::string(KanjiVerdictName(f.KanjiVerdict)) + "</b>。漢字の表は " +
                     KanjiTableName(options.Table) +
                     "。</p>\n"
                     "<div "
                     "class=\"scroll\"><table><thead><tr><th>学年</th><th>数</"
                     "th><th>使った漢字（使った回数が2回以上なら×回数）</th>"
                     "</tr></thead><tbody>\n";
  const int order[] = {1, 2, 3, 4, 5, 6, 0, 7};
  for (const int kanjiClass : order) {
    const KanjiOfClass& list = f.KanjiByClass[kanjiClass];
    std::string kanji;
    for (std::size_t i = 0; i < list.Kanji.size(); ++i) {
      kanji += Utf8Of(std::u32string_view(&list.Kanji[i], 1));
      if (list.Uses[i] > 1) kanji += "<small>×" + std::to_string(list.Uses[i]) + "</small>";
      kanji += " ";
    }
    const bool above = options.Grade && AboveGrade(kanjiClass, *options.Grade);
    html += "<tr><th>" + KanjiClassName(kanjiClass) + "</th><td class=\"n\">" +
            std::to_string(f.Kanji.C[kanjiClass]) + "</td><td class=\"kanjilist" +
            (above ? " k" : "") + "\">" + kanji + "</td></tr>\n";
  }
  html += "</tbody></table></div>\n";
  if (options.Grade) {
    html += "<p>" + std::to_string(*options.Grade) + "年までに習わない漢字：" +
            std::to_string(f.AboveGrade) + "こ（本文に色をつけています）</p>\n";
  }
  return html;
}

std::string ParagraphSection(const CompositionFigures& f) {
  const auto& paragraphs = f.Paragraphs.Paragraphs;
  std::string html = "<h2>段落（F4 と同じ数）</h2>\n<p>段落 " + std::to_string(paragraphs.size()) +
                     "、字さげのない段落 " + std::to_string(f.Paragraphs.Unindented);
  std::string unindented;
  for (std::size_t k = 0; k < paragraphs.size(); ++k) {
    if (f.ParagraphLines[k].Indented) continue;
    unindented += (unindented.empty() ? "" : "、") + std::string("第") + std::to_string(k + 1) +
                  "段落（<a href=\"#l" + std::to_string(f.ParagraphLines[k].Line) + "\">" +
                  std::to_string(f.ParagraphLines[k].Line) + "行目</a>）";
  }
  if (!unindented.empty()) html += "：" + unindented;
  html +=
      "</p>\n<div class=\"scroll\"><table><thead><tr><th>段落</th><th>行</th><th>文</th>"
      "<th>字数</th><th>平均の文の長さ</th><th>字さげ</th></tr></thead><tbody>\n";
  for (std::size_t k = 0; k < paragraphs.size(); ++k) {
    const analysis::ParagraphCount& p = paragraphs[k];
    html += "<tr><td class=\"n\">" + std::to_string(k + 1) + "</td><td class=\"n\">" +
            std::to_string(f.ParagraphLines[k].Line) + "</td><td class=\"n\">" +
            std::to_string(p.Sentences) + "</td><td class=\"n\">" + std::to_string(p.Characters) +
            "</td><td class=\"n\">" + ScaledDecimal(p.Characters * 10 / p.Sentences, 1) +
            "</td><td>" +
            (f.ParagraphLines[k].Indented ? "あり" : "<span class=\"bad\">なし</span>") +
            "</td></tr>\n";
  }
  return html + "</tbody></table></div>\n";
}

std::string EndingSection(const CompositionFigures& f) {
  std::string html =
      "<h2>文末（F5 "
      "と同じ数）</h2>\n<p>プログラム（F5）の判定：ていねいな言いかたとふつうの言いかたが<b>" +
      std::string(StyleVerdictName(f.Endings.Mixed())) + "</b>（ふつう " +
      std::to_string(f.Endings.PlainTally) + "、ていねい " + std::to_string(f.Endings.PoliteTally) +
      "）。<br>「」『』の中をのぞいた地の文の判定：<b>" +
      std::string(StyleVerdictName(f.Narrative.Mixed())) + "</b>（ふつう " +
      std::to_string(f.Narrative.PlainTally) + "、ていねい " +
      std::to_string(f.Narrative.PoliteTally) + "）。</p>\n";
  if (f.MinorityStyle != EndingStyle::None) {
    html += "<p>地の文で少ないほうの「" + std::string(StyleName(f.MinorityStyle)) +
            "」の文に波線を引いています。</p>\n";
  }
  html +=
      "<div class=\"scroll\"><table><thead><tr><th>文末</th><th>数</th><th>うち「」の中</th>"
      "<th>言いかた</th></tr></thead><tbody>\n";
  for (int i = 0; i < analysis::kEndingClassCount; ++i) {
    if (f.Endings.Counts[i] == 0) continue;
    html += "<tr><td>" + std::string(EndingClassName(i)) + "</td><td class=\"n\">" +
            std::to_string(f.Endings.Counts[i]) + "</td><td class=\"n\">" +
            std::to_string(f.Quoted.Counts[i]) + "</td><td>" +
            std::string(StyleName(kEndingClasses[i].Style)) + "</td></tr>\n";
  }
  html += "</tbody></table></div>\n";
  std::string quoted;
  for (const Sentence& s : f.Sentences) {
    if (!s.Quoted) continue;
    quoted +=
        "<li>" +
        EscapeHtml(
            Utf8Of(std::u32string_view(f.Lines[s.Line - 1]).substr(s.Begin, s.End - s.Begin + 1))) +
        " <sup class=\"tag\">" + std::string(EndingClassName(s.EndingClass)) + "</sup></li>\n";
  }
  if (!quoted.empty())
    html += "<p>「」『』の中の文（地の文の判定には数えません）：</p><ul>\n" + quoted + "</ul>\n";
  return html;
}

std::string ReadabilitySection(const CompositionFigures& f) {
  const Readability& r = f.Readability;
  return "<h2>読みやすさ（建石ら 1988）</h2>\n<p>" + Fixed(r.Score, 1) +
         "（高いほど読みやすい。平均 50 前後になるよう作られた式です）</p>\n"
         "<p class=\"note\">文の平均の長さ " +
         Fixed(r.Ls, 1) + "字、ひらがなの続き " + Fixed(r.Lh, 2) + "字、漢字の続き " +
         Fixed(r.Lc, 2) + "字、カタカナの続き " + Fixed(r.Lk, 2) + "字、英数字の続き " +
         Fixed(r.La, 2) + "字、句点あたりの読点 " + Fixed(r.Cp, 2) + "</p>\n";
}

}  // namespace

std::string SheetsText(long long rows) {
  const long long sheets = rows / kRowsPerSheet;
  const long long rest = rows % kRowsPerSheet;
  if (sheets == 0) return std::to_string(rest) + "行";
  return std::to_string(sheets) + "枚" + (rest == 0 ? "" : "と" + std::to_string(rest) + "行");
}

std::string KanjiTableName(analysis::KanjiTable table) {
  return table == analysis::KanjiTable::Year2020 ? "2020年度からの表（1026字）"
                                                 : "1989年の表（1006字）";
}

std::string CompositionPage(const ClassReport& report, const ReportedComposition& composition) {
  const CompositionFigures& f = composition.Figures;
  const Marks marks = MarksOf(f, report.Options);
  std::string html = PageHead(composition.Input.Child + "：" + FileName(composition));
  html += "<p class=\"noprint\"><a href=\"index.html\">← クラスの一覧へ</a></p>\n<h1>" +
          EscapeHtml(composition.Input.Child) + "：" + EscapeHtml(FileName(composition)) +
          "</h1>\n<p class=\"meta\">" + DateText(composition.Input.Date) + "・文字コード " +
          std::string(EncodingName(composition.FileEncoding)) + "・改行 " +
          std::string(LineEndsName(composition.FileLineEnds));
  if (composition.Substituted > 0) {
    html +=
        "・Shift-JIS にない文字 " + std::to_string(composition.Substituted) + "こを〓にしました";
  }
  html += "</p>\n<div class=\"cards\">" + Card(std::to_string(f.Kanji.N), "字数") +
          Card(ScaledDecimal(f.Kanji.ShareHundredths, 2) + "％", "漢字の割合") +
          Card(Fixed(f.AverageSentenceLength, 1) + "字", "文の平均の長さ") +
          Card(std::to_string(f.Findings.size()), "なおしたいところ") +
          Card(Fixed(f.Readability.Score, 1), "読みやすさ") +
          Card(SheetsText(f.ManuscriptRows), "原稿用紙（400字）") + "</div>\n";
  html +=
      "<section><h2>本文</h2>\n" + Legend(report.Options) + MarkedText(f, marks) + "</section>\n";
  html += "<section><h2>なおしたいところ</h2>\n" + FindingsList(f) + "</section>\n";
  html += "<section>" + KanjiSection(f, report.Options) + "</section>\n";
  html += "<section>" + ParagraphSection(f) + "</section>\n";
  html += "<section>" + EndingSection(f) + "</section>\n";
  html += "<section>" + ReadabilitySection(f) + "</section>\n";
  if (!composition.Sheets.empty()) {
    html += "<section><h2>原稿用紙</h2>\n";
    for (const std::string& sheet : composition.Sheets)
      html += "<div class=\"sheet\">" + sheet + "</div>\n";
    html += "</section>\n";
  }
  return html + PageEnd(false);
}

}  // namespace report
