#include "report/class_report.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <tuple>

#include "analysis/composition_heading.h"
#include "genko/manuscript_svg.h"
#include "report/child_names.h"
#include "report/in_parallel.h"
#include "report/text_format.h"
#include "sjis/sjis.h"

namespace report {
namespace {

std::string PageName(std::size_t number) {
  char name[32];
  std::snprintf(name, sizeof name, "composition-%03zu.html", number);
  return name;
}

// The composition in an input's bytes, or why there is none.
std::variant<LoadedComposition, std::string> Load(const InputEntry& input) {
  InputBytes bytes = input.load();
  if (auto* refused = std::get_if<NotRead>(&bytes)) return std::move(refused->reason);
  auto loaded = LoadComposition(std::get<std::string>(bytes));
  if (auto* refused = std::get_if<Refusal>(&loaded)) return std::move(refused->reason);
  return std::get<LoadedComposition>(std::move(loaded));
}

ProgressOrder OrderOf(const std::vector<const InputEntry*>& inputs) {
  std::set<DateSource> sources;
  std::set<std::string> days;
  for (const InputEntry* input : inputs) {
    sources.insert(input->file.dateSource);
    days.insert(DateText(input->file.date));
  }
  if (sources.empty() || sources.count(DateSource::None) || days.size() < 2) {
    return ProgressOrder::Name;
  }
  if (sources.size() > 1) return ProgressOrder::Date;
  return *sources.begin() == DateSource::Zip ? ProgressOrder::ZipDate : ProgressOrder::FileDate;
}

// Gives the memory back: assigning {} would keep it, as the empty list is assigned into it.
template <typename Held>
void Release(Held& held) {
  Held().swap(held);
}

// Only what the class's page and table take: the figures of the text itself go with its page.
void KeepClassFigures(ReportedComposition& composition) {
  CompositionFigures& f = composition.figures;
  Release(f.lines);
  Release(f.kanjiPlaces);
  for (KanjiOfClass& kanji : f.kanjiByClass) {
    Release(kanji.kanji);
    Release(kanji.uses);
  }
  Release(f.paragraphLines);
  Release(f.findings);
  Release(composition.sheets);
  for (const Sentence& sentence : f.sentences) {
    if (!sentence.quoted)
      composition.narrativeLengths.push_back(static_cast<std::uint32_t>(sentence.length));
  }
  composition.narrativeLengths.shrink_to_fit();
  Release(f.sentences);
}

}  // namespace

ClassPlan PlanClassReport(const InputListing& listing, const ReportOptions& options,
                          const Progress& progress) {
  ClassPlan plan;
  plan.report.options = options;
  plan.report.unreadable = listing.unreadable;
  std::vector<ChildClue> clues;
  std::size_t done = 0;
  for (const InputEntry& input : listing.files) {
    const auto loaded = Load(input);
    if (const auto* refused = std::get_if<std::string>(&loaded)) {
      plan.report.unreadable.push_back({input.file.path, *refused});
    } else {
      const analysis::CompositionHeading heading =
          analysis::FindHeading(*std::get<LoadedComposition>(loaded).document);
      clues.push_back({input.folder, sjis::ToUtf8(heading.name), Utf8Path(input.file.path.stem()),
                       input.source});
      plan.inputs.push_back(&input);
    }
    if (progress) progress(++done, listing.files.size());
  }
  const std::vector<std::string> children = ChildNames(clues);
  plan.report.order = OrderOf(plan.inputs);
  const bool byDate = plan.report.order != ProgressOrder::Name;
  std::vector<std::size_t> order(plan.inputs.size());
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
    paths.push_back(Utf8Path(plan.inputs[i]->file.path));
  }
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const std::time_t dateA = byDate ? plan.inputs[a]->file.date : 0;
    const std::time_t dateB = byDate ? plan.inputs[b]->file.date : 0;
    return std::tie(children[a], dateA, paths[a]) < std::tie(children[b], dateB, paths[b]);
  });
  std::vector<const InputEntry*> sorted;
  plan.report.compositions.reserve(order.size());
  for (const std::size_t i : order) {
    sorted.push_back(plan.inputs[i]);
    // The child is held here until the composition is read.
    plan.report.compositions.emplace_back().input.child = children[i];
  }
  plan.inputs = std::move(sorted);
  return plan;
}

void ReadClass(ClassPlan& plan, const WordLists& lists, const MakeOutput& make,
               const EachComposition& each, const Progress& progress) {
  ClassReport& report = plan.report;
  std::vector<std::string> children;
  for (const ReportedComposition& planned : report.compositions) {
    children.push_back(planned.input.child);
  }
  report.compositions.clear();
  // A few compositions per core at a time: read one after another (the entries of a ZIP share
  // it), analysed and made into what is written side by side, handed on in order, then cut
  // down to the class's figures, so that only these few are ever held whole.
  const std::size_t atOnce = 4 * ParallelThreads();
  for (std::size_t first = 0; first < plan.inputs.size(); first += atOnce) {
    const std::size_t end = std::min(plan.inputs.size(), first + atOnce);
    const std::size_t firstComposition = report.compositions.size();
    std::vector<LoadedComposition> loaded;
    for (std::size_t i = first; i < end; ++i) {
      const InputEntry& input = *plan.inputs[i];
      auto read = Load(input);
      if (const auto* refused = std::get_if<std::string>(&read)) {
        // Changed since it was first read.
        report.unreadable.push_back({input.file.path, *refused});
        continue;
      }
      LoadedComposition& composition =
          loaded.emplace_back(std::get<LoadedComposition>(std::move(read)));
      ReportedComposition& reported = report.compositions.emplace_back();
      reported.input = input.file;
      reported.input.child = children[i];
      reported.fileEncoding = composition.encoding;
      reported.fileLineEnds = composition.lineEnds;
      reported.substituted = composition.substituted;
      reported.page = PageName(report.compositions.size());
    }
    std::vector<std::vector<std::string>> made(loaded.size());
    InParallel(loaded.size(), [&](std::size_t k) {
      ReportedComposition& reported = report.compositions[firstComposition + k];
      reported.figures = AnalyseComposition(*loaded[k].document, report.options.table, lists,
                                            report.options.grade);
      if (report.options.genko) reported.sheets = genko::ManuscriptSvgSheets(*loaded[k].document);
      if (make) made[k] = make(report, reported);
    });
    for (std::size_t k = 0; k < loaded.size(); ++k) {
      ReportedComposition& reported = report.compositions[firstComposition + k];
      if (each) each(report, reported, made[k]);
      KeepClassFigures(reported);
    }
    if (progress) progress(end, plan.inputs.size());
  }
}

namespace {

constexpr std::string_view kProgressOrderNames[][2] = {
    {"名前の順（日付がないか、みな同じ日のため）", "name"},
    {"ファイルの日付の順", "file_date"},
    {"ZIPに記録された日付の順", "zip_date"},
    {"ファイルとZIPの日付の順", "date"},
};

}  // namespace

std::string_view ProgressOrderName(ProgressOrder order) {
  return kProgressOrderNames[static_cast<int>(order)][0];
}
std::string_view ProgressOrderKey(ProgressOrder order) {
  return kProgressOrderNames[static_cast<int>(order)][1];
}

}  // namespace report
