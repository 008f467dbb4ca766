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

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Four decimals are more than any figure here means; trailing zeros dropped.
std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string Bool(bool value) { return value ? "true" : "false"; }

long long NarrativeSentences(const CompositionFigures& f) {
  long long count = 0;
  for (const Sentence& s : f.Sentences) count += s.Quoted ? 0 : 1;
  return count;
}

std::string KanjiOf(const KanjiOfClass& list) { return Utf8Of(list.Kanji); }

}  // namespace

std::string ClassCsv(const ClassReport& report) {
  std::vector<std::string> header = {"名前", "ファイル", "日付", "文字コード", "改行", "字数"};
  for (int g = 1; g <= 6; ++g) header.push_back(std::to_string(g) + "年の漢字");
  header.insert(header.end(), {"習わない漢字", "とても難しい漢字", "漢字の数", "漢字の割合（％）",
                               "漢字の判定", "まだ習わない漢字", "段落", "字さげのない段落"});
  for (int i = 0; i < kEndingClassCount; ++i) {
    header.push_back("文末「" + std::string(EndingClassName(i)) + "」");
  }
  header.insert(header.end(), {"ふつうの文末", "ていねいな文末", "文末の判定（F5）",
                               "地の文のふつう", "地の文のていねい", "文末の判定（地の文）", "文",
                               "文の平均の長さ", "読みやすさ", "原稿用紙の行"});
  for (const CheckInfo& check : kChecks) header.push_back(std::string(check.Title));

  std::string csv = "\xEF\xBB\xBF";
  const auto row = [&csv](const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) csv += (i ? "," : "") + CsvField(fields[i]);
    csv += "\r\n";
  };
  row(header);
  for (const ReportedComposition& c : report.Compositions) {
    const CompositionFigures& f = c.Figures;
    std::vector<std::string> fields = {c.Input.Child,
                                       Utf8Path(c.Input.Path),
                                       DateText(c.Input.Date),
                                       std::string(EncodingName(c.FileEncoding)),
                                       std::string(LineEndsName(c.FileLineEnds)),
                                       std::to_string(f.Kanji.N)};
    for (int g = 1; g <= 6; ++g) fields.push_back(std::to_string(f.Kanji.C[g]));
    fields.insert(
        fields.end(),
        {std::to_string(f.Kanji.C[0]), std::to_string(f.Kanji.C[7]), std::to_string(f.Kanji.M),
         ScaledDecimal(f.Kanji.ShareHundredths, 2), std::string(KanjiVerdictName(f.KanjiVerdict)),
         std::to_string(f.AboveGrade), std::to_string(f.Paragraphs.Paragraphs.size()),
         std::to_string(f.Paragraphs.Unindented)});
    for (int i = 0; i < kEndingClassCount; ++i)
      fields.push_back(std::to_string(f.Endings.Counts[i]));
    fields.insert(fields.end(),
                  {std::to_string(f.Endings.PlainTally), std::to_string(f.Endings.PoliteTally),
                   std::string(StyleVerdictName(f.Endings.Mixed())),
                   std::to_string(f.Narrative.PlainTally), std::to_string(f.Narrative.PoliteTally),
                   std::string(StyleVerdictName(f.Narrative.Mixed())),
                   std::to_string(NarrativeSentences(f)), Fixed(f.AverageSentenceLength, 1),
                   Fixed(f.Readability.Score, 1), std::to_string(f.ManuscriptRows)});
    for (const int count : f.FindingCounts) fields.push_back(std::to_string(count));
    row(fields);
  }
  return csv;
}

std::string ReportJson(const ClassReport& report) {
  std::string json =
      "{\n  \"format\": \"dondon-report 1\",\n  \"kanji_table\": " +
      std::to_string(analysis::KanjiTableYear(report.Options.Table)) +
      ",\n  \"grade\": " + (report.Options.Grade ? std::to_string(*report.Options.Grade) : "null") +
      ",\n  \"sentence_length_limit\": " + std::to_string(SentenceLimit(report.Options.Grade)) +
      ",\n  \"compositions\": [";
  bool firstComposition = true;
  for (const ReportedComposition& c : report.Compositions) {
    const CompositionFigures& f = c.Figures;
    json += firstComposition ? "\n    {" : ",\n    {";
    firstComposition = false;
    json += "\"path\": " + JsonString(Utf8Path(c.Input.Path)) +
            ", \"child\": " + JsonString(c.Input.Child) +
            ", \"date\": " + JsonString(DateText(c.Input.Date)) +
            ", \"page\": " + JsonString(c.Page) +
            ", \"encoding\": " + JsonString(EncodingKey(c.FileEncoding)) +
            ", \"line_ends\": " + JsonString(LineEndsKey(c.FileLineEnds)) +
            ", \"substituted_characters\": " + std::to_string(c.Substituted);
    // F3
    json +=
        ",\n     \"kanji\": {\"characters\": " + std::to_string(f.Kanji.N) + ", \"by_grade\": [";
    for (int g = 1; g <= 6; ++g) json += (g > 1 ? ", " : "") + std::to_string(f.Kanji.C[g]);
    json += "], \"not_taught\": " + std::to_string(f.Kanji.C[0]) +
            ", \"very_difficult\": " + std::to_string(f.Kanji.C[7]) +
            ", \"kanji\": " + std::to_string(f.Kanji.M) +
            ", \"share_percent\": " + ScaledDecimal(f.Kanji.ShareHundredths, 2) +
            ", \"verdict\": " + JsonString(KanjiVerdictKey(f.KanjiVerdict)) +
            ", \"above_grade\": " + std::to_string(f.AboveGrade) + ", \"kanji_by_grade\": [";
    for (int g = 1; g <= 6; ++g)
      json += (g > 1 ? ", " : "") + JsonString(KanjiOf(f.KanjiByClass[g]));
    json += "], \"not_taught_kanji\": " + JsonString(KanjiOf(f.KanjiByClass[0])) +
            ", \"very_difficult_kanji\": " + JsonString(KanjiOf(f.KanjiByClass[7])) + "}";
    // F4
    json +=
        ",\n     \"paragraphs\": {\"count\": " + std::to_string(f.Paragraphs.Paragraphs.size()) +
        ", \"unindented\": " + std::to_string(f.Paragraphs.Unindented) + ", \"list\": [";
    for (std::size_t k = 0; k < f.Paragraphs.Paragraphs.size(); ++k) {
      const analysis::ParagraphCount& p = f.Paragraphs.Paragraphs[k];
      json +=
          std::string(k ? ", " : "") + "{\"line\": " + std::to_string(f.ParagraphLines[k].Line) +
          ", \"sentences\": " + std::to_string(p.Sentences) +
          ", \"characters\": " + std::to_string(p.Characters) +
          ", \"average_sentence_length\": " + ScaledDecimal(p.Characters * 10 / p.Sentences, 1) +
          ", \"indented\": " + Bool(f.ParagraphLines[k].Indented) + "}";
    }
    json += "]}";
    // F5
    const auto classes = [](const analysis::SentenceEndings& endings) {
      std::string object = "{";
      for (int i = 0; i < kEndingClassCount; ++i) {
        object += (i ? ", " : "") + JsonString(EndingClassName(i)) + ": " +
                  std::to_string(endings.Counts[i]);
      }
      return object + "}";
    };
    json +=
        ",\n     \"endings\": {\"classes\": " + classes(f.Endings) +
        ", \"plain\": " + std::to_string(f.Endings.PlainTally) +
        ", \"polite\": " + std::to_string(f.Endings.PoliteTally) +
        ", \"mixed\": " + Bool(f.Endings.Mixed()) +
        ",\n      \"narrative\": {\"plain\": " + std::to_string(f.Narrative.PlainTally) +
        ", \"polite\": " + std::to_string(f.Narrative.PoliteTally) +
        ", \"mixed\": " + Bool(f.Narrative.Mixed()) + "}" +
        ", \"quoted\": {\"plain\": " + std::to_string(f.Quoted.PlainTally) +
        ", \"polite\": " + std::to_string(f.Quoted.PoliteTally) + "}" + ", \"minority_style\": " +
        (f.MinorityStyle == analysis::EndingStyle::None
             ? std::string("null")
             : JsonString(f.MinorityStyle == analysis::EndingStyle::Plain ? "plain" : "polite")) +
        "}";
    json += ",\n     \"sentences\": [";
    for (std::size_t i = 0; i < f.Sentences.size(); ++i) {
      const Sentence& s = f.Sentences[i];
      json += std::string(i ? ", " : "") + "{\"line\": " + std::to_string(s.Line) +
              ", \"from\": " + std::to_string(s.Begin + 1) +
              ", \"to\": " + std::to_string(s.End + 1) +
              ", \"ending\": " + JsonString(EndingClassName(s.EndingClass)) +
              ", \"quoted\": " + Bool(s.Quoted) + ", \"length\": " + std::to_string(s.Length) +
              ", \"commas\": " + std::to_string(s.Commas) + "}";
    }
    json += "]";
    json += ",\n     \"checks\": [";
    for (std::size_t i = 0; i < f.Findings.size(); ++i) {
      const Finding& finding = f.Findings[i];
      json += std::string(i ? ", " : "") +
              "{\"check\": " + JsonString(kChecks[static_cast<int>(finding.Kind)].Key) +
              ", \"sentence\": " + std::to_string(finding.Sentence) +
              ", \"line\": " + std::to_string(finding.Line) +
              ", \"from\": " + std::to_string(finding.Begin + 1) +
              ", \"to\": " + std::to_string(finding.Begin + finding.Length) +
              ", \"detail\": " + JsonString(finding.Detail) + "}";
    }
    json += "]";
    const Readability& r = f.Readability;
    json += ",\n     \"average_sentence_length\": " + JsonNumber(f.AverageSentenceLength) +
            ", \"readability\": {\"score\": " + JsonNumber(r.Score) +
            ", \"ls\": " + JsonNumber(r.Ls) + ", \"la\": " + JsonNumber(r.La) +
            ", \"lh\": " + JsonNumber(r.Lh) + ", \"lc\": " + JsonNumber(r.Lc) +
            ", \"lk\": " + JsonNumber(r.Lk) + ", \"cp\": " + JsonNumber(r.Cp) + "}" +
            ", \"manuscript\": {\"rows\": " + std::to_string(f.ManuscriptRows) +
            ", \"sheets\": " + JsonNumber(static_cast<double>(f.ManuscriptRows) / 20) + "}}";
  }
  json += "\n  ],\n  \"unreadable\": [";
  for (std::size_t i = 0; i < report.Unreadable.size(); ++i) {
    json += std::string(i ? "," : "") +
            "\n    {\"path\": " + JsonString(Utf8Path(report.Unreadable[i].Path)) +
            ", \"reason\": " + JsonString(report.Unreadable[i].Reason) + "}";
  }
  return json + "\n  ]\n}\n";
}

}  // namespace report
