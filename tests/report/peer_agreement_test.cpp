// The checks against a peer's own cases (tests/report/peer/cases.txt), kept where the peer's
// definition and ours agree: a case the peer finds valid must give no finding of the check, and
// a case it marks must give one finding at each place it marks and none elsewhere. The agreement
// is printed per check.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "report/checks.h"
#include "report/composition_figures.h"
#include "support/report_word_lists.h"
#include "support/utf8_document.h"

namespace {

namespace fs = std::filesystem;

// A place the peer marks: a line, and a column from 1 or 0 for anywhere on the line.
struct Place {
  int line = 0;
  std::size_t column = 0;
};

struct PeerCase {
  std::string check;
  std::string source;  // the peer's rule and file
  std::vector<std::string> lines;
  std::vector<Place> marked;  // empty: valid
};

Place ParsePlace(const std::string& word) {
  const std::size_t colon = word.find(':');
  if (colon == std::string::npos) return {std::stoi(word), 0};
  return {std::stoi(word.substr(0, colon)), std::stoul(word.substr(colon + 1))};
}

std::vector<PeerCase> ReadPeerCases() {
  std::ifstream in(fs::path(DONDON_SOURCE_DIR) / "tests/report/peer/cases.txt");
  std::vector<PeerCase> cases;
  PeerCase* open = nullptr;
  for (std::string line; std::getline(in, line);) {
    if (open == nullptr) {
      if (line.rfind("@ ", 0) != 0) continue;
      std::istringstream header(line.substr(2));
      PeerCase c;
      header >> c.check;
      std::getline(header >> std::ws, c.source);
      cases.push_back(std::move(c));
      open = &cases.back();
    } else if (line.rfind("= ", 0) == 0) {
      std::istringstream verdict(line.substr(2));
      for (std::string word; verdict >> word;) {
        if (word != "valid") open->marked.push_back(ParsePlace(word));
      }
      open = nullptr;
    } else {
      open->lines.push_back(line);
    }
  }
  return cases;
}

struct Spot {
  int line;
  std::size_t first;  // columns from 1, the last included
  std::size_t last;
};

std::vector<Spot> FindingsOf(const PeerCase& c) {
  const report::CompositionFigures figures = report::AnalyseComposition(
      testing_support::Utf8Document(c.lines), analysis::KanjiTable::Year1989,
      testing_support::ShippedWordLists(), std::nullopt);
  std::vector<Spot> spots;
  for (const report::Finding& finding : figures.findings) {
    if (report::kChecks[static_cast<int>(finding.kind)].key != c.check) continue;
    spots.push_back({finding.line, finding.begin + 1, finding.begin + finding.length});
  }
  return spots;
}

bool Covers(const Spot& spot, const Place& place) {
  return spot.line == place.line &&
         (place.column == 0 || (spot.first <= place.column && place.column <= spot.last));
}

bool Agrees(const std::vector<Spot>& spots, const std::vector<Place>& marked) {
  if (spots.size() != marked.size()) return false;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    if (!Covers(spots[i], marked[i])) return false;
  }
  return true;
}

TEST(ReportPeerAgreement, EveryCaseWhereTheDefinitionsAgreeAgrees) {
  const std::vector<PeerCase> cases = ReadPeerCases();
  ASSERT_FALSE(cases.empty());
  std::map<std::string, std::pair<int, int>> tally;  // check: agreed, cases
  for (const PeerCase& c : cases) {
    const std::vector<Spot> spots = FindingsOf(c);
    const bool agrees = Agrees(spots, c.marked);
    auto& [agreed, total] = tally[c.check];
    agreed += agrees ? 1 : 0;
    ++total;
    std::string text;
    for (const std::string& line : c.lines) text += line + "⏎";
    EXPECT_TRUE(agrees) << c.check << " (" << c.source << "): " << text << " gives " << spots.size()
                        << " findings, the peer marks " << c.marked.size();
  }
  std::printf("\n| check | cases | agreed |\n|---|---|---|\n");
  for (const auto& [check, counts] : tally) {
    std::printf("| %s | %d | %d |\n", check.c_str(), counts.second, counts.first);
  }
}

}  // namespace
