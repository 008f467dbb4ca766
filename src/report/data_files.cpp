/*
 * Turns figures already worked out for each composition into text: the rows of a CSV table and the
 * pieces of one JSON document. The functions return strings and write nothing themselves, so the
 * caller must join the pieces in order: header then rows, or head, compositions, tail. The JSON is
 * valid only once the tail has closed what the head opened. CSV header and row are built by two
 * separate functions that must list the same columns in the same order. Both formats draw on the
 * same CompositionFigures, but they don't count everything alike: the CSV's sentence total leaves
 * quoted sentences out, while the JSON lists them with a flag.
 */
#include "report/data_files.h"

#include <cmath>
#include <cstdio>

#include "report/checks.h"
#include "report/composition_page.h"
#include "report/figure_names.h"
#include "report/text_format.h"
#include "report/unicode_lines.h"

namespace report {
namespace {

using analysis::kEndingClassCount;

// Accepts an optional minus, then digits, or digits on both sides of one point. "-12.5" passes;
// "-2+3", "-.5", "5." and a bare "-" do not. In "1.2.3" the part after the first point is "2.3",
// which still holds a point, so it fails too.
bool IsNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  // An empty part counts as no digits, which is what turns away "-" and "5.".
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return point == std::string_view::npos
             ? digits(text)
             : digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

// A cell a spreadsheet would take as a formula (a child's folder named =HYPERLINK(…), +kun,
// -2+3 or @cmd) is kept as text by a leading apostrophe, as spreadsheet-injection guidance
// recommends; the report's own numbers stay numbers.
std::string CsvField(const std::string& text) {
  // Just the first character decides whether a cell looks like a formula. The number test then
  // exempts a negative figure: "-3.5" stays as it is, while "-2+3" gets the apostrophe.
  const bool formula = !text.empty() &&
                       std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos &&
                       !IsNumber(text);
  // The apostrophe goes on before the quoting below, so it ends up inside the quotes: =A,1 becomes
  // "'=A,1".
  const std::string cell = formula ? "'" + text : text;
  // Only a comma, a quote or a line break forces quotes round the cell; other text goes out bare.
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  // A quote inside a quoted cell is written twice: a"b becomes "a""b".
  for (const char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The comma goes before each field but the first, so an empty field still keeps its column and the
// later ones don't shift.
std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) row += (i ? "," : "") + CsvField(fields[i]);
  return row + "\r\n";
}

// Four decimals are more than any figure here means; trailing zeros dropped.
std::string JsonNumber(double value) {
  // JSON has no way to write infinity or NaN, so such a value becomes null rather than spoiling
  // the whole document.
  if (!std::isfinite(value)) return "null";
  char text[32];
  // The format always writes a decimal point, and that point stops the trimming of zeros: 100 goes
  // "100.0000", "100.", "100" and keeps its own zeros, while 2.5 goes "2.5000", "2.5".
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string Bool(bool value) { return value ? "true" : "false"; }

// Counts the sentences not marked as quoted. This feeds the CSV's 文 column, which can therefore be
// smaller than the length of the JSON's sentence list.
long long NarrativeSentences(const CompositionFigures& f) {
  long long count = 0;
  for (const Sentence& s : f.sentences) count += s.quoted ? 0 : 1;
  return count;
}

std::string KanjiOf(const KanjiOfClass& list) { return Utf8Of(list.kanji); }

}  // namespace

// The columns must stand in the order in which ClassCsvRow pushes its fields. Nothing checks this,
// so a column added, moved or dropped here needs the same change there, or later figures land
// under the wrong heading.
std::string ClassCsvHeader() {
  std::vector<std::string> header = {"名前", "ファイル", "日付", "文字コード", "改行", "字数"};
  // F3's lines: the grades' as "1年の漢字", the other two by F3's own names.
  for (const KanjiLine& line : KanjiLines()) {
    // "1年" becomes "1年の漢字"; the two names that don't end in 年 are kept whole.
    header.push_back(line.name.ends_with("年") ? line.name + "の漢字" : line.name);
  }
  header.insert(header.end(), {"漢字の数", "漢字の割合（％）", "漢字の判定", "まだ習わない漢字",
                               "段落", "字さげのない段落"});
  for (int i = 0; i < kEndingClassCount; ++i) {
    header.push_back("文末「" + std::string(EndingClassName(i)) + "」");
  }
  header.insert(header.end(),
                {"ふつうの文末", "ていねいな文末", "文末の判定（F5）", "地の文のふつう",
                 "地の文のていねい", "文末の判定（地の文）", "先生の見かたのふつう",
                 "先生の見かたのていねい", "文末の判定（先生の見かた）", "文", "文の平均の長さ",
                 "読みやすさ", "原稿用紙の枚数", "原稿用紙の行"});
  // One column for each check, in the order of kChecks. The row writes findingCounts by position,
  // so that array has to follow the same order.
  for (const CheckInfo& check : kChecks) header.push_back(std::string(check.title));

  // The byte-order mark belongs to the header alone, which must be the first thing in the file; a
  // row carries none.
  return "\xEF\xBB\xBF" + CsvRow(header);
}

// Fills the columns of ClassCsvHeader from left to right. Loops over KanjiLines() and
// kEndingClassCount are shared with the header, so those groups stay in step by themselves; the
// fixed lists between them must be matched by hand.
std::string ClassCsvRow(const ReportedComposition& c) {
  const CompositionFigures& f = c.figures;
  const NarrativeStyles& teacher = f.teacher;
  std::vector<std::string> fields = {c.input.child,
                                     Utf8Path(c.input.path),
                                     DateText(c.input.date),
                                     std::string(EncodingName(c.fileEncoding)),
                                     std::string(LineEndsName(c.fileLineEnds)),
                                     std::to_string(f.kanji.N)};
  // The last two of these columns overlap, because class 7 is added into both. With C[0] = 3 and
  // C[7] = 2 they read 5 and 2, so adding up all the kanji columns would count those 2 twice.
  for (const KanjiLine& line : KanjiLines()) fields.push_back(std::to_string(line.Count(f.kanji)));
  fields.insert(
      fields.end(),
      {std::to_string(f.kanji.M), ScaledDecimal(f.kanji.shareHundredths, 2),
       std::string(KanjiVerdictName(f.kanjiVerdict)), std::to_string(f.aboveGrade),
       std::to_string(f.paragraphs.paragraphs.size()), std::to_string(f.paragraphs.unindented)});
  for (int i = 0; i < kEndingClassCount; ++i) fields.push_back(std::to_string(f.endings.counts[i]));
  // Three pairs of tallies, each followed by its own verdict: all endings, the narrative alone,
  // and the teacher's way of counting. The verdicts can differ for one composition.
  fields.insert(
      fields.end(),
      {std::to_string(f.endings.plainTally), std::to_string(f.endings.politeTally),
       std::string(StyleVerdictName(f.endings.Mixed())), std::to_string(f.narrative.plainTally),
       std::to_string(f.narrative.politeTally), std::string(StyleVerdictName(f.narrative.Mixed())),
       std::to_string(teacher.plain), std::to_string(teacher.polite),
       std::string(StyleVerdictName(teacher.Mixed())), std::to_string(NarrativeSentences(f)),
       Fixed(f.averageSentenceLength, 1), Fixed(f.readability.score, 1),
       std::to_string(f.manuscriptSheets), std::to_string(f.manuscriptLines)});
  for (const int count : f.findingCounts) fields.push_back(std::to_string(count));
  return CsvRow(fields);
}

// Leaves both the outer object and the compositions array open for the pieces that follow. A grade
// that was not given is written as null, yet the sentence limit is still a number, since
// SentenceLimit takes the missing grade as well.
std::string ReportJsonHead(const ClassReport& report) {
  return "{\n  \"format\": \"dondon-report 1\",\n  \"kanji_table\": " +
         std::to_string(analysis::KanjiTableYear(report.options.table)) + ",\n  \"grade\": " +
         (report.options.grade ? std::to_string(*report.options.grade) : "null") +
         ",\n  \"sentence_length_limit\": " + std::to_string(SentenceLimit(report.options.grade)) +
         ",\n  \"progress_order\": " + JsonString(ProgressOrderKey(report.order)) +
         ",\n  \"compositions\": [";
}

// The comma comes before a composition, not after it, so no piece needs to know whether it is the
// last. Exactly one call, the one whose text is placed first, must pass true for first.
std::string ReportJsonComposition(const ReportedComposition& c, bool first) {
  std::string json = first ? "\n    {" : ",\n    {";
  const CompositionFigures& f = c.figures;
  const NarrativeStyles& teacher = f.teacher;
  json += "\"path\": " + JsonString(Utf8Path(c.input.path)) +
          ", \"child\": " + JsonString(c.input.child) +
          ", \"date\": " + JsonString(DateText(c.input.date)) +
          ", \"page\": " + JsonString(c.page) +
          ", \"encoding\": " + JsonString(EncodingKey(c.fileEncoding)) +
          ", \"line_ends\": " + JsonString(LineEndsKey(c.fileLineEnds)) +
          ", \"substituted_characters\": " + std::to_string(c.substituted);
  // F3
  json += ",\n     \"kanji\": {\"characters\": " + std::to_string(f.kanji.N) + ", \"by_grade\": [";
  // Indexes 1 to 6 of C are the grades; 0 and 7 are kept out of this array and written under their
  // own keys below.
  for (int g = 1; g <= 6; ++g) json += (g > 1 ? ", " : "") + std::to_string(f.kanji.C[g]);
  // Here not_taught is class 0 alone and very_difficult is class 7 alone; not_taught_at_school is
  // their sum. With 3 and 2 the keys read 3, 2 and 5, the 5 being what the CSV gives under
  // 小学校でならわないかん字.
  json += "], \"not_taught\": " + std::to_string(f.kanji.C[0]) +
          ", \"very_difficult\": " + std::to_string(f.kanji.C[7]) +
          ", \"not_taught_at_school\": " + std::to_string(f.kanji.C[0] + f.kanji.C[7]) +
          ", \"kanji\": " + std::to_string(f.kanji.M) +
          ", \"share_percent\": " + ScaledDecimal(f.kanji.shareHundredths, 2) +
          ", \"verdict\": " + JsonString(KanjiVerdictKey(f.kanjiVerdict)) +
          ", \"above_grade\": " + std::to_string(f.aboveGrade) + ", \"kanji_by_grade\": [";
  for (int g = 1; g <= 6; ++g) json += (g > 1 ? ", " : "") + JsonString(KanjiOf(f.kanjiByClass[g]));
  json += "], \"not_taught_kanji\": " + JsonString(KanjiOf(f.kanjiByClass[0])) +
          ", \"very_difficult_kanji\": " + JsonString(KanjiOf(f.kanjiByClass[7])) + "}";
  // F4
  json += ",\n     \"paragraphs\": {\"count\": " + std::to_string(f.paragraphs.paragraphs.size()) +
          ", \"unindented\": " + std::to_string(f.paragraphs.unindented) + ", \"list\": [";
  // The counts and the line data sit in two lists read with one index, so paragraphLines must have
  // an entry for each paragraph, in the same order.
  for (std::size_t k = 0; k < f.paragraphs.paragraphs.size(); ++k) {
    const analysis::ParagraphCount& p = f.paragraphs.paragraphs[k];
    // The average is worked out in tenths with whole numbers and so is cut, not rounded: 47
    // characters in 3 sentences give 470 / 3 = 156, written 15.6. The division needs every
    // paragraph to hold at least one sentence.
    json += std::string(k ? ", " : "") + "{\"line\": " + std::to_string(f.paragraphLines[k].line) +
            ", \"sentences\": " + std::to_string(p.sentences) +
            ", \"characters\": " + std::to_string(p.characters) +
            ", \"average_sentence_length\": " + ScaledDecimal(p.characters * 10 / p.sentences, 1) +
            ", \"indented\": " + Bool(f.paragraphLines[k].indented) + "}";
  }
  json += "]}";
  // F5
  const auto classes = [](const analysis::SentenceEndings& endings) {
    // The ending's own text is the key, so renaming an ending changes the JSON format as well as
    // the page and the CSV heading.
    std::string object = "{";
    for (int i = 0; i < kEndingClassCount; ++i) {
      object += (i ? ", " : "") + JsonString(EndingClassName(i)) + ": " +
                std::to_string(endings.counts[i]);
    }
    return object + "}";
  };
  // The quoted part has tallies but no mixed flag. A minority style of None becomes null, so a
  // reader can tell "no minority" from either style.
  json += ",\n     \"endings\": {\"classes\": " + classes(f.endings) +
          ", \"plain\": " + std::to_string(f.endings.plainTally) +
          ", \"polite\": " + std::to_string(f.endings.politeTally) +
          ", \"mixed\": " + Bool(f.endings.Mixed()) +
          ",\n      \"narrative\": {\"plain\": " + std::to_string(f.narrative.plainTally) +
          ", \"polite\": " + std::to_string(f.narrative.politeTally) +
          ", \"mixed\": " + Bool(f.narrative.Mixed()) + "}" +
          ", \"quoted\": {\"plain\": " + std::to_string(f.quoted.plainTally) +
          ", \"polite\": " + std::to_string(f.quoted.politeTally) + "}" + ", \"minority_style\": " +
          (f.minorityStyle == analysis::EndingStyle::None
               ? std::string("null")
               : JsonString(f.minorityStyle == analysis::EndingStyle::Plain ? "plain" : "polite")) +
          ",\n      \"teacher\": {\"plain\": " + std::to_string(teacher.plain) +
          ", \"polite\": " + std::to_string(teacher.polite) +
          ", \"mixed\": " + Bool(teacher.Mixed()) + "}}";
  json += ",\n     \"sentences\": [";
  for (std::size_t i = 0; i < f.sentences.size(); ++i) {
    const Sentence& s = f.sentences[i];
    // Positions count from 0 in memory and from 1 in the file, so both ends move up by one: begin
    // 0 and end 11 are written as 1 and 12.
    Append(json, i ? ", " : "", "{\"line\": ", std::to_string(s.line),
           ", \"from\": ", std::to_string(s.begin + 1), ", \"to\": ", std::to_string(s.end + 1),
           ", \"ending\": ");
    AppendJsonString(json, EndingClassName(s.endingClass));
    Append(json, ", \"quoted\": ", Bool(s.quoted), ", \"length\": ", std::to_string(s.length),
           ", \"commas\": ", std::to_string(s.commas), "}");
  }
  json += "]";
  json += ",\n     \"checks\": [";
  for (std::size_t i = 0; i < f.findings.size(); ++i) {
    const Finding& finding = f.findings[i];
    Append(json, i ? ", " : "", "{\"check\": ");
    // The finding's kind is used directly as an index, so kChecks must keep the order of that
    // enumeration.
    AppendJsonString(json, kChecks[static_cast<int>(finding.kind)].key);
    // The last position needs no extra 1, because begin + length is already the last character
    // counted from 1: begin 4 with length 3 gives 5 to 7.
    Append(json, ", \"sentence\": ", std::to_string(finding.sentence),
           ", \"line\": ", std::to_string(finding.line),
           ", \"from\": ", std::to_string(finding.begin + 1),
           ", \"to\": ", std::to_string(finding.begin + finding.length), ", \"detail\": ");
    AppendJsonString(json, finding.detail);
    json += "}";
  }
  json += "]";
  const Readability& r = f.readability;
  // These values pass through JsonNumber, so a figure that is not finite appears as null. The
  // final brace closes the composition's object.
  json += ",\n     \"average_sentence_length\": " + JsonNumber(f.averageSentenceLength) +
          ", \"readability\": {\"score\": " + JsonNumber(r.score) +
          ", \"ls\": " + JsonNumber(r.ls) + ", \"la\": " + JsonNumber(r.la) +
          ", \"lh\": " + JsonNumber(r.lh) + ", \"lc\": " + JsonNumber(r.lc) +
          ", \"lk\": " + JsonNumber(r.lk) + ", \"cp\": " + JsonNumber(r.cp) + "}" +
          ", \"manuscript\": {\"lines\": " + std::to_string(f.manuscriptLines) +
          ", \"sheets\": " + std::to_string(f.manuscriptSheets) + "}}";
  return json;
}

// Closes the compositions array first, then lists what could not be read, then closes the
// document. It also fits straight after the head when there are no compositions, and an empty
// unreadable list gives an empty array.
std::string ReportJsonTail(const ClassReport& report) {
  std::string json = "\n  ],\n  \"unreadable\": [";
  for (std::size_t i = 0; i < report.unreadable.size(); ++i) {
    json += std::string(i ? "," : "") +
            "\n    {\"path\": " + JsonString(Utf8Path(report.unreadable[i].path)) +
            ", \"reason\": " + JsonString(report.unreadable[i].reason) + "}";
  }
  return json + "\n  ]\n}\n";
}

}  // namespace report
