// The checks against compositions marked as a teacher marks them, in two sets kept apart: the
// cases the checks were tuned on (tests/report/cases/tune/) and the cases written before any
// tuning to measure them (tests/report/cases/measure/). Each case is a composition NAME.txt and
// its marks NAME.marks: one line per mark, the check's key and the characters marked (the word,
// or the sentence; a text ending in "…" marks what begins with it), "grade N" for the grade
// the composition was written in, "#" for a note. A finding of a word (a listed word, an
// opener) is right where it holds the marked word or the mark holds it. Precision and recall per
// check are printed as a table for docs/report-checks.md; each check must keep a precision of 95 %
// and a recall of 90 % or more on either set.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "report/checks.h"
#include "report/composition_figures.h"
#include "report/composition_input.h"
#include "report/unicode_lines.h"
#include "support/report_word_lists.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCases = fs::path(DONDON_SOURCE_DIR) / "tests/report/cases";

struct Mark {
  std::string check;
  std::string text;
};

struct MarkedCase {
  std::string name;
  std::string composition;  // the file's bytes
  std::optional<int> grade;
  std::vector<Mark> marks;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<MarkedCase> ReadCases(const std::string& set) {
  std::vector<MarkedCase> cases;
  for (const auto& entry : fs::directory_iterator(kCases / set)) {
    if (entry.path().extension() != ".txt") continue;
    MarkedCase c{entry.path().stem().string(), ReadFile(entry.path()), std::nullopt, {}};
    std::istringstream marks(ReadFile(fs::path(entry.path()).replace_extension(".marks")));
    for (std::string line; std::getline(marks, line);) {
      if (line.empty() || line[0] == '#') continue;
      const std::size_t space = line.find(' ');
      const std::string key = line.substr(0, space);
      const std::string text = space == std::string::npos ? "" : line.substr(space + 1);
      if (key == "grade") {
        c.grade = std::stoi(text);
      } else {
        c.marks.push_back({key, text});
      }
    }
    cases.push_back(std::move(c));
  }
  std::sort(cases.begin(), cases.end(),
            [](const MarkedCase& a, const MarkedCase& b) { return a.name < b.name; });
  return cases;
}

// `loosely`: a word's finding and its mark where one holds the other; else only as marked.
bool Matches(const Mark& mark, const std::string& check, const std::string& text, bool loosely) {
  if (mark.check != check) return false;
  const std::string ellipsis = "…";
  if (mark.text.size() >= ellipsis.size() &&
      mark.text.compare(mark.text.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0) {
    const std::string prefix = mark.text.substr(0, mark.text.size() - ellipsis.size());
    return text.compare(0, prefix.size(), prefix) == 0;
  }
  // A word is marked as the teacher underlines it: the finding may take in the inflection
  // around it (してた for てた, みたいで for みたい), or the mark more of the phrase (the whole
  // sentence a repeated opener begins).
  const bool wordCheck = check == "spoken_form" || check == "doubled_expression" ||
                         check == "ra_dropping" || check == "repeated_opener";
  if (loosely && wordCheck && !mark.text.empty() && !text.empty()) {
    return text.find(mark.text) != std::string::npos || mark.text.find(text) != std::string::npos;
  }
  return text == mark.text;
}

struct Tally {
  int found = 0;                    // findings
  int right = 0;                    // findings that a mark names
  int marked = 0;                   // marks
  std::vector<std::string> misses;  // what went wrong, for the log
};

using Tallies = std::map<std::string, Tally>;

Tallies Measure(const std::vector<MarkedCase>& cases) {
  Tallies tallies;
  for (const report::CheckInfo& check : report::kChecks) tallies[std::string(check.key)];
  for (const MarkedCase& c : cases) {
    auto loaded = report::LoadComposition(c.composition);
    const auto* composition = std::get_if<report::LoadedComposition>(&loaded);
    EXPECT_NE(composition, nullptr) << c.name;
    if (composition == nullptr) continue;
    const report::CompositionFigures figures =
        report::AnalyseComposition(*composition->document, analysis::KanjiTable::Year1989,
                                   testing_support::ShippedWordLists(), c.grade);
    std::vector<bool> named(c.marks.size(), false);
    for (const Mark& mark : c.marks) {
      EXPECT_TRUE(tallies.count(mark.check)) << c.name << ": no check " << mark.check;
      ++tallies[mark.check].marked;
    }
    for (const report::Finding& finding : figures.findings) {
      const std::string check(report::kChecks[static_cast<int>(finding.kind)].key);
      const std::string text = report::Utf8Of(std::u32string_view(figures.lines[finding.line - 1])
                                                  .substr(finding.begin, finding.length));
      Tally& tally = tallies[check];
      ++tally.found;
      // A mark that names the finding as it is goes before one that holds it.
      bool right = false;
      for (const bool loosely : {false, true}) {
        for (std::size_t m = 0; m < c.marks.size() && !right; ++m) {
          if (!named[m] && Matches(c.marks[m], check, text, loosely)) right = named[m] = true;
        }
      }
      if (right) {
        ++tally.right;
      } else {
        tally.misses.push_back(c.name + ": not marked: " + text);
      }
    }
    for (std::size_t m = 0; m < c.marks.size(); ++m) {
      if (!named[m])
        tallies[c.marks[m].check].misses.push_back(c.name + ": missed: " + c.marks[m].text);
    }
  }
  return tallies;
}

// Percent, or nothing where there is nothing to divide by.
std::optional<double> Share(int part, int whole) {
  if (whole == 0) return std::nullopt;
  return 100.0 * part / whole;
}

std::string Percent(std::optional<double> share) {
  if (!share) return "—";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f %%", *share);
  return text;
}

void PrintTable(const std::string& set, const Tallies& tallies) {
  std::printf(
      "\n%s set\n\n| check | marked | found | right | precision | recall |\n"
      "|---|---|---|---|---|---|\n",
      set.c_str());
  for (const auto& [check, t] : tallies) {
    std::printf("| %s | %d | %d | %d | %s | %s |\n", check.c_str(), t.marked, t.found, t.right,
                Percent(Share(t.right, t.found)).c_str(),
                Percent(Share(t.right, t.marked)).c_str());
  }
  for (const auto& [check, t] : tallies) {
    for (const std::string& miss : t.misses) std::printf("  %s %s\n", check.c_str(), miss.c_str());
  }
}

struct Floor {
  double precision;
  double recall;
};

void ExpectAtLeast(const Tallies& tallies, Floor floor) {
  for (const auto& [check, t] : tallies) {
    SCOPED_TRACE(check);
    EXPECT_GT(t.marked, 0) << "every check has marks to be measured by";
    EXPECT_GE(Share(t.right, t.found).value_or(100.0), floor.precision);
    EXPECT_GE(Share(t.right, t.marked).value_or(100.0), floor.recall);
  }
}

// The figures every check must reach on either set.
constexpr Floor kTarget{95, 90};

TEST(ReportCheckCases, MeasuringSetAsATeacherMarksIt) {
  const Tallies tallies = Measure(ReadCases("measure"));
  PrintTable("measure", tallies);
  ExpectAtLeast(tallies, kTarget);
}

TEST(ReportCheckCases, TuningSetAsATeacherMarksIt) {
  const Tallies tallies = Measure(ReadCases("tune"));
  PrintTable("tune", tallies);
  ExpectAtLeast(tallies, kTarget);
}

}  // namespace
