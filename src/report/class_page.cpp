/*
 * Builds the HTML page that sums up a class: check findings, compositions that stand out, a table,
 * charts, progress over time, unreadable files and input formats. WriteClassPage is the entry
 * point and fixes the order of the sections; the helpers only read the report and share no
 * changing state. The section builders return HTML strings, except Table and ProgressSection,
 * which write to the output themselves and so must be called between the writes of their section's
 * tags. Figures arrive already computed for each composition; the code here adds them up, chooses
 * labels and colours, and hands bars and points to the chart functions.
 */
#include "report/class_page.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <iterator>
#include <map>
#include <numeric>

#include "report/checks.h"
#include "report/composition_page.h"
#include "report/figure_names.h"
#include "report/page_style.h"
#include "report/svg_charts.h"
#include "report/text_format.h"

namespace report {
namespace {

using analysis::KanjiVerdict;

constexpr long long kSentenceLengthBin = 10;
// Has to be a multiple of kSentenceLengthBin, because Charts steps through the bins by that width
// and compares with this value to find the open-ended one.
constexpr long long kLongestBin = 80;  // the last bin holds every longer sentence

// Escapes its text, so pass plain text: markup handed in would show up as characters. Cells that
// hold a link are put together by hand in Table.
std::string Cell(const std::string& text) { return "<td>" + EscapeHtml(text) + "</td>"; }
std::string NumberCell(const std::string& text) {
  return "<td class=\"n\">" + EscapeHtml(text) + "</td>";
}

int FindingTotal(const CompositionFigures& f) {
  return std::accumulate(f.findingCounts.begin(), f.findingCounts.end(), 0);
}

// Each check that found something, with its count: "同じ文末のくり返し 5、話し言葉 1".
std::string FindingsByCheck(const std::array<int, kCheckCount>& counts) {
  std::string text;
  for (int check = 0; check < kCheckCount; ++check) {
    // Checks without findings are left out, so a composition with none gives an empty string,
    // which Outliers takes to mean there is nothing to report.
    if (counts[check] == 0) continue;
    text += (text.empty() ? "" : "、") + std::string(kChecks[check].title) + " " +
            std::to_string(counts[check]);
  }
  return text;
}

// The findings first, then the figures; wide enough for a laptop's screen without scrolling.
void Table(const ClassReport& report, platform::OutputFile& out) {
  // The sixteen headings here and the sixteen cells written for a row below match by position
  // alone; a column added, moved or removed in one must change in the other too.
  out.Write(
      "<div class=\"scroll\"><table class=\"sortable\"><thead><tr><th>名前</th><th>ファイル</th>"
      "<th>なおしたい</th><th>そのうちわけ</th><th>字数</th><th>漢字％</th><th>漢字の判定</th>"
      "<th>文</th><th>文の平均</th><th>文末（地の文）</th><th>文末（F5）</th><th>段落</th>"
      "<th>字さげなし</th><th>読みやすさ</th><th>原稿用紙</th><th>日付</th></tr></thead><tbody>\n");
  for (const ReportedComposition& c : report.compositions) {
    const CompositionFigures& f = c.figures;
    // This count covers the narrative sentences, the same ones whose lengths fill the histogram in
    // Charts.
    const auto sentences = static_cast<long long>(c.narrativeLengths.size());
    // The manuscript cell shows sheets but carries the number of lines in data-sort, a finer value
    // that tells apart two compositions filling the same number of sheets.
    out.Write("<tr>" + Cell(c.input.child) + "<td><a href=\"" + c.page + "\">" +
              EscapeHtml(Utf8Path(c.input.path.filename())) + "</a></td>" +
              "<td class=\"n findings\">" + std::to_string(FindingTotal(f)) + "</td>" +
              "<td class=\"breakdown\">" + EscapeHtml(FindingsByCheck(f.findingCounts)) + "</td>" +
              NumberCell(std::to_string(f.kanji.N)) +
              NumberCell(ScaledDecimal(f.kanji.shareHundredths, 2)) +
              Cell(std::string(KanjiVerdictName(f.kanjiVerdict))) +
              NumberCell(std::to_string(sentences)) +
              NumberCell(Fixed(f.averageSentenceLength, 1)) +
              Cell(std::string(StyleVerdictName(f.narrative.Mixed()))) +
              Cell(std::string(StyleVerdictName(f.endings.Mixed()))) +
              NumberCell(std::to_string(f.paragraphs.paragraphs.size())) +
              NumberCell(std::to_string(f.paragraphs.unindented)) +
              NumberCell(Fixed(f.readability.score, 1)) + "<td class=\"n\" data-sort=\"" +
              std::to_string(f.manuscriptLines) + "\">" + std::to_string(f.manuscriptSheets) +
              "枚</td>" + Cell(DateText(c.input.date)) + "</tr>\n");
  }
  out.Write("</tbody></table></div>\n");
}

// Green for just right, amber for a few too few, and red for whatever remains, so too few and too
// many look alike.
std::string ShareColour(KanjiVerdict verdict) {
  return verdict == KanjiVerdict::JustRight    ? "#2f9e44"
         : verdict == KanjiVerdict::AFewTooFew ? "#f59f00"
                                               : "#e03131";
}

std::string Charts(const ClassReport& report) {
  std::string html;
  // The kanji share of every composition against the bands of F3's verdict.
  std::map<std::string, int> written;
  // Counted before the bars are made, because a label depends on whether the child has another
  // composition anywhere in the report, including later ones.
  for (const ReportedComposition& c : report.compositions) ++written[c.input.child];
  std::vector<Bar> shares;
  // The axis reaches at least 40 so that the 30％ mark stays inside the chart even when the shares
  // are low; a share of 52 stretches it to 52.
  double highest = 40;
  for (const ReportedComposition& c : report.compositions) {
    const double share = c.figures.kanji.P();
    highest = std::max(highest, share);
    // A child with several compositions is told apart by the file.
    const std::string label = written[c.input.child] > 1
                                  ? c.input.child + "・" + Utf8Path(c.input.path.stem())
                                  : c.input.child;
    shares.push_back({label, share, ScaledDecimal(c.figures.kanji.shareHundredths, 2) + "％",
                      ShareColour(c.figures.kanjiVerdict)});
  }
  html +=
      "<h3>漢字の割合（F3 の帯：10％まで少なすぎ、15％まで少なめ、30％までちょうどいい）</h3>\n" +
      HorizontalBars("漢字の割合", shares, highest, {{10, "10％"}, {15, "15％"}, {30, "30％"}});
  // The kanji of every grade the class used, by F3's lines.
  analysis::KanjiUsage classUsage;
  for (const ReportedComposition& c : report.compositions) {
    // Adds up the counts class by class, so the lines below can be asked for the whole class's
    // total just as for one composition's.
    for (std::size_t i = 0; i < classUsage.C.size(); ++i) classUsage.C[i] += c.figures.kanji.C[i];
  }
  std::vector<Bar> grades;
  // Starts at 1 so that the top of the scale stays above zero when the class used no kanji.
  long long most = 1;
  for (const KanjiLine& line : KanjiLines()) most = std::max(most, line.Count(classUsage));
  for (const KanjiLine& line : KanjiLines()) {
    const long long count = line.Count(classUsage);
    // Blue marks a line that stands for exactly one class from 1 to 6; a line joining several
    // classes, or one outside that range, is purple.
    const bool taught = line.classes.size() == 1 && line.classes[0] >= 1 && line.classes[0] <= 6;
    grades.push_back({line.name, static_cast<double>(count), std::to_string(count) + "回",
                      taught ? "#1c7ed6" : "#ae3ec9"});
  }
  html += "<h3>学年ごとの漢字（クラス全体で使った回数）</h3>\n" +
          HorizontalBars("学年ごとの漢字", grades, static_cast<double>(most));
  // How long the narrative sentences are.
  std::map<long long, long long> bins;
  // Creates the bins from 0 to 80 up front, so a length nobody wrote still shows as an empty bar
  // instead of dropping out of the axis.
  for (long long from = 0; from <= kLongestBin; from += kSentenceLengthBin) bins[from] = 0;
  for (const ReportedComposition& c : report.compositions) {
    for (const long long length : c.narrativeLengths) {
      // Integer division rounds down to the start of the bin: 47 goes to 40, while 123 gives 120
      // and is held at 80.
      ++bins[std::min(length / kSentenceLengthBin * kSentenceLengthBin, kLongestBin)];
    }
  }
  std::vector<Bar> lengths;
  long long fullest = 1;
  for (const auto& [from, count] : bins) fullest = std::max(fullest, count);
  for (const auto& [from, count] : bins) {
    const std::string label =
        from == kLongestBin
            ? std::to_string(from) + "字〜"
            : std::to_string(from) + "〜" + std::to_string(from + kSentenceLengthBin - 1) + "字";
    // A bin turns orange as soon as its upper end passes the limit: with a limit of 45, the bar
    // for 40 to 49 would be coloured although it also holds sentences within the limit.
    const bool over = from + kSentenceLengthBin - 1 > SentenceLimit(report.options.grade);
    lengths.push_back({label, static_cast<double>(count), std::to_string(count) + "文",
                       over ? "#e8590c" : "#4dabf7"});
  }
  html += "<h3>文の長さ（地の文。めやすは " + std::to_string(SentenceLimit(report.options.grade)) +
          "字まで）</h3>\n" + HorizontalBars("文の長さ", lengths, static_cast<double>(fullest));
  // The style verdicts, the program's and the narrative's.
  long long mixed = 0;
  long long narrativeMixed = 0;
  for (const ReportedComposition& c : report.compositions) {
    // The two verdicts are counted apart because they come from different figures and can disagree
    // about the same composition.
    mixed += c.figures.endings.Mixed() ? 1 : 0;
    narrativeMixed += c.figures.narrative.Mixed() ? 1 : 0;
  }
  const auto total = static_cast<long long>(report.compositions.size());
  const std::vector<Bar> verdicts = {
      {"F5：そろっている", static_cast<double>(total - mixed), std::to_string(total - mixed) + "編",
       "#2f9e44"},
      {"F5：まじっている", static_cast<double>(mixed), std::to_string(mixed) + "編", "#e03131"},
      {"地の文：そろっている", static_cast<double>(total - narrativeMixed),
       std::to_string(total - narrativeMixed) + "編", "#2f9e44"},
      {"地の文：まじっている", static_cast<double>(narrativeMixed),
       std::to_string(narrativeMixed) + "編", "#e03131"},
  };
  // The larger of the total and 1 keeps the scale above zero for a report without compositions.
  html += "<h3>文末の判定</h3>\n" +
          HorizontalBars("文末の判定", verdicts, static_cast<double>(std::max(total, 1LL)));
  return html;
}

// Each check named with what it found in the whole class: how many, in how many compositions,
// and the composition where it found the most.
std::string ChecksOfTheClass(const ClassReport& report) {
  std::string rows;
  for (int check = 0; check < kCheckCount; ++check) {
    int found = 0;
    int compositions = 0;
    // Points into report.compositions and stays null when the check found nothing, which leaves
    // the last cell of the row empty.
    const ReportedComposition* most = nullptr;
    for (const ReportedComposition& c : report.compositions) {
      const int count = c.figures.findingCounts[check];
      found += count;
      compositions += count > 0 ? 1 : 0;
      // The strict comparison keeps the earlier composition on a tie: counts of 2, 5 and 5 pick
      // the second.
      if (count > 0 && (!most || count > most->figures.findingCounts[check])) most = &c;
    }
    // A check with no findings keeps its row, marked with the class none, so the table lists the
    // same checks for any class.
    rows += std::string(found == 0 ? "<tr class=\"none\">" : "<tr>") + "<th>" +
            std::string(kChecks[check].title) + "</th><td class=\"n\">" + std::to_string(found) +
            "</td><td class=\"n\">" + std::to_string(compositions) + "編</td><td>";
    if (most) {
      rows += "<a href=\"" + most->page + "\">" + EscapeHtml(most->input.child) + "（" +
              EscapeHtml(Utf8Path(most->input.path.filename())) + "）</a> " +
              std::to_string(most->figures.findingCounts[check]);
    }
    rows += "</td></tr>\n";
  }
  return "<div class=\"scroll\"><table class=\"checks\"><thead><tr><th>なおしたいところ</th>"
         "<th>数</th><th>見つかった作文</th><th>いちばん多い作文</th></tr></thead><tbody>\n" +
         rows + "</tbody></table></div>\n";
}

// The compositions a teacher would look at first, each with why: what the checks found, and
// the figures far from the usual.
std::string Outliers(const ClassReport& report) {
  // Entries keep the report's order and are not ranked by how much was found.
  std::string items;
  const long long limit = SentenceLimit(report.options.grade);
  for (const ReportedComposition& c : report.compositions) {
    const CompositionFigures& f = c.figures;
    std::vector<std::string> reasons;
    if (const std::string found = FindingsByCheck(f.findingCounts); !found.empty()) {
      reasons.push_back(found);
    }
    // Only the two outer verdicts count as a reason; a composition with slightly too few kanji is
    // not listed for that alone.
    if (f.kanjiVerdict == KanjiVerdict::TooFew || f.kanjiVerdict == KanjiVerdict::TooMany) {
      reasons.push_back("漢字が" + std::string(KanjiVerdictName(f.kanjiVerdict)) + "（" +
                        ScaledDecimal(f.kanji.shareHundredths, 2) + "％）");
    }
    // Compares the average with the limit for a single sentence, so one long sentence among short
    // ones need not put a composition here.
    if (f.averageSentenceLength > static_cast<double>(limit)) {
      reasons.push_back("文の平均が " + Fixed(f.averageSentenceLength, 1) + "字");
    }
    if (f.narrative.Mixed()) reasons.push_back("地の文の文末がまじっている");
    // A short piece may well be a single paragraph, so this reason starts at 200 characters.
    if (f.paragraphs.paragraphs.size() <= 1 && f.kanji.N >= 200) reasons.push_back("段落がない");
    // Without a grade there is nothing to measure kanji against, so the count is ignored even if
    // it is above zero.
    if (report.options.grade && f.aboveGrade > 0) {
      reasons.push_back("まだ習わない漢字 " + std::to_string(f.aboveGrade) + "こ");
    }
    // A composition without a reason gets no entry; when none has one, the section says so instead
    // of showing an empty list.
    if (reasons.empty()) continue;
    std::string joined;
    for (const std::string& reason : reasons) joined += (joined.empty() ? "" : "、") + reason;
    items += "<li><a href=\"" + c.page + "\">" + EscapeHtml(c.input.child) + "（" +
             EscapeHtml(Utf8Path(c.input.path.filename())) + "）</a>：" + EscapeHtml(joined) +
             "</li>\n";
  }
  if (items.empty()) return "<p>目立つところのある作文はありませんでした。</p>\n";
  return "<ul>\n" + items + "</ul>\n";
}

// One figure of a composition followed over time, with how it is written.
struct Measure {
  // The functions are plain pointers, which the lambdas below can become because they capture
  // nothing. value places the point on the chart and text is what is written for it.
  std::string name;
  double (*value)(const CompositionFigures&);
  std::string (*text)(const CompositionFigures&);
};

// The order here is the order of the columns; the headings, the highest values and the cells in
// ProgressSection all run over this array, so a new measure needs just a new entry.
const Measure kMeasures[] = {
    {"字数", [](const CompositionFigures& f) { return static_cast<double>(f.kanji.N); },
     [](const CompositionFigures& f) { return std::to_string(f.kanji.N) + "字"; }},
    {"漢字の割合", [](const CompositionFigures& f) { return f.kanji.P(); },
     [](const CompositionFigures& f) { return ScaledDecimal(f.kanji.shareHundredths, 2) + "％"; }},
    {"文の平均の長さ", [](const CompositionFigures& f) { return f.averageSentenceLength; },
     [](const CompositionFigures& f) { return Fixed(f.averageSentenceLength, 1) + "字"; }},
    {"なおしたいところ",
     [](const CompositionFigures& f) { return static_cast<double>(FindingTotal(f)); },
     [](const CompositionFigures& f) { return std::to_string(FindingTotal(f)) + "こ"; }},
};

// Each child with more than one composition, in date order, every measure on one axis for the
// whole class: the dates from the class's first to its last, the values from 0 to the highest.
void ProgressSection(const ClassReport& report, platform::OutputFile& out) {
  // Nothing is sorted here: the pointers keep the order of report.compositions, so a child's
  // compositions must already stand in the order to be shown. The children themselves come out
  // sorted by name.
  std::map<std::string, std::vector<const ReportedComposition*>> children;
  for (const ReportedComposition& c : report.compositions) children[c.input.child].push_back(&c);
  std::time_t first = 0;
  std::time_t last = 0;
  std::vector<double> highest(std::size(kMeasures), 0);
  // Tells whether first and last hold a real date yet; without it the starting 0 would win the
  // minimum against any later date.
  bool any = false;
  for (const auto& [child, compositions] : children) {
    // Children with a single composition have no line to draw, so they must not widen the shared
    // axes either.
    if (compositions.size() < 2) continue;
    for (const ReportedComposition* c : compositions) {
      first = any ? std::min(first, c->input.date) : c->input.date;
      last = any ? std::max(last, c->input.date) : c->input.date;
      any = true;
      for (std::size_t m = 0; m < std::size(kMeasures); ++m) {
        highest[m] = std::max(highest[m], kMeasures[m].value(c->figures));
      }
    }
  }
  if (!any) {
    out.Write(
        "<p>"
        "ひとりで2編以上の作文はありません（子どもごとのフォルダに入れると、日付の順に並べます）"
        "。</p>\n");
    return;
  }
  std::string head = "<th>名前</th>";
  for (const Measure& measure : kMeasures) head += "<th>" + measure.name + "</th>";
  out.Write("<p class=\"note\">どの線も同じ目もり：横は " + DateText(first) + " から " +
            DateText(last) + " まで、たては 0 からクラスでいちばん大きい値まで。</p>\n" +
            "<div class=\"scroll\"><table><thead><tr>" + head + "</tr></thead><tbody>\n");
  for (const auto& [child, compositions] : children) {
    // The same test as in the first pass, so the rows match the children the axes were measured
    // on. It also guarantees two compositions or more, which keeps the division by size minus one
    // below from being a division by zero.
    if (compositions.size() < 2) continue;
    // The range of dates is taken from the first and last composition in the stored order, not
    // searched for.
    std::string rows = "<tr><th>" + EscapeHtml(child) + "<br><small>" +
                       std::to_string(compositions.size()) + "編、" +
                       DateText(compositions.front()->input.date) + "〜" +
                       DateText(compositions.back()->input.date) + "</small></th>";
    for (std::size_t m = 0; m < std::size(kMeasures); ++m) {
      std::vector<TrendPoint> points;
      for (std::size_t i = 0; i < compositions.size(); ++i) {
        // With dates that differ, a composition 25 days into a span of 100 stands at 0.25. When
        // first equals last the index decides instead, and three compositions stand at 0, 0.5 and
        // 1.
        const ReportedComposition& c = *compositions[i];
        // On one day the compositions stand evenly in their order.
        const double at =
            last > first
                ? static_cast<double>(c.input.date - first) / static_cast<double>(last - first)
                : static_cast<double>(i) / static_cast<double>(compositions.size() - 1);
        points.push_back({at, kMeasures[m].value(c.figures), kMeasures[m].text(c.figures)});
      }
      rows += "<td>" + TrendLine(child + "の" + kMeasures[m].name, points, highest[m]) + "</td>";
    }
    out.Write(rows + "</tr>\n");
  }
  out.Write("</tbody></table></div>\n");
}

std::string Unreadable(const ClassReport& report) {
  if (report.unreadable.empty()) return "<p>読めなかったファイルはありません。</p>\n";
  std::string html =
      "<div class=\"scroll\"><table><thead><tr><th>ファイル</th><th>わけ</th></tr>"
      "</thead><tbody>\n";
  for (const UnreadablePath& file : report.unreadable) {
    html += "<tr>" + Cell(Utf8Path(file.path)) + Cell(file.reason) + "</tr>\n";
  }
  return html + "</tbody></table></div>\n";
}

std::string Inputs(const ClassReport& report) {
  // Counts pairs of encoding and line ending, so files that share an encoding but differ in line
  // endings get separate entries; the map puts them in the order of their text.
  std::map<std::string, int> kinds;
  for (const ReportedComposition& c : report.compositions) {
    ++kinds[std::string(EncodingName(c.fileEncoding)) + "・改行 " +
            std::string(LineEndsName(c.fileLineEnds))];
  }
  std::string items;
  for (const auto& [kind, count] : kinds)
    items += "<li>" + EscapeHtml(kind) + "：" + std::to_string(count) + "編</li>\n";
  return "<ul>\n" + items + "</ul>\n";
}

}  // namespace

void WriteClassPage(const ClassReport& report, std::time_t made, platform::OutputFile& out) {
  // Children are told apart by name alone, so the size of this map is the number of people given
  // in the heading.
  std::map<std::string, int> children;
  for (const ReportedComposition& c : report.compositions) ++children[c.input.child];
  out.Write(PageHead("クラスの作文レポート", PageWidth::Wide));
  out.Write("<h1>クラスの作文レポート</h1>\n<p class=\"meta\">作文 " +
            std::to_string(report.compositions.size()) + "編・" + std::to_string(children.size()) +
            "人・漢字の表 " + KanjiTableName(report.options.table) + "・学年 " +
            (report.options.grade ? std::to_string(*report.options.grade) + "年"
                                  : std::string("指定なし")) +
            "・" + DateText(made) + " 作成</p>\n");
  out.Write(
      "<p class=\"noprint note\">表の見出しを押すと、その列で並べかえます。名前のファイルを押すと、"
      "その作文のページを開きます。</p>\n");
  out.Write("<section><h2>目立つところ</h2>\n");
  out.Write(ChecksOfTheClass(report));
  out.Write(Outliers(report));
  out.Write("</section>\n<section><h2>作文の一覧</h2>\n");
  // Writes straight to the output, so it must stay between the opening of its section and the
  // write that closes it.
  Table(report, out);
  out.Write("</section>\n<section><h2>グラフ</h2>\n");
  out.Write(Charts(report));
  out.Write("</section>\n<section><h2>成長のようす</h2>\n<p class=\"meta\">ひとりの作文は" +
            std::string(ProgressOrderName(report.order)) + "に並べています。</p>\n");
  // Also writes for itself, either the table or a note that no child has two compositions; the
  // line above it names the order the report was given in.
  ProgressSection(report, out);
  out.Write("</section>\n<section><h2>読めなかったファイル</h2>\n");
  out.Write(Unreadable(report));
  out.Write("</section>\n<section><h2>読みこんだファイルの形式</h2>\n");
  out.Write(Inputs(report));
  out.Write("</section>\n" + PageEnd(true));
}

}  // namespace report
