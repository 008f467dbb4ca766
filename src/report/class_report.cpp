/*
 * Works out a class report in two passes over the inputs. PlanClassReport loads every input to
 * find its name line, sets aside those it cannot read and sorts the rest by child and date or
 * path. ReadClass then takes that plan, loads the inputs again a batch at a time, numbers their
 * pages, analyses them on the workers and hands the results on in the plan's order. Between the
 * two passes a planned composition holds nothing but its child's name. Worker tasks write only to
 * the slot of their own index, so only the progress count of the first pass takes a lock.
 */
#include "report/class_report.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

#include "analysis/composition_heading.h"
#include "report/child_names.h"
#include "report/text_format.h"
#include "sjis/sjis.h"

namespace report {
namespace {

// Compositions held whole at once, their figures made on every core: enough to keep the cores
// busy, few enough that a class of any size is held a batch at a time.
constexpr std::size_t kBatch = 64;

// Padded to three digits, so that names sort as numbers do up to 999: 7 gives
// composition-007.html, 1000 gives composition-1000.html.
std::string PageName(std::size_t number) {
  char name[32];
  std::snprintf(name, sizeof name, "composition-%03zu.html", number);
  return name;
}

// The composition in an input's bytes, or why there is none.
std::variant<LoadedComposition, std::string> Load(const InputEntry& input) {
  InputBytes bytes = input.load();
  // Bytes that could not be had and bytes that are no composition both come back as a reason, so
  // callers have two cases to tell apart, not three.
  if (auto* refused = std::get_if<NotRead>(&bytes)) return std::move(refused->reason);
  auto loaded = LoadComposition(std::get<std::string>(bytes));
  if (auto* refused = std::get_if<Refusal>(&loaded)) return std::move(refused->reason);
  return std::get<LoadedComposition>(std::move(loaded));
}

// Dates decide only when every input has one and they give at least two different days; a single
// input without a date puts the whole class in name order, as does an empty class. Files alone
// give FileDate, ZIP entries alone ZipDate, both together Date.
ProgressOrder OrderOf(const std::vector<InputEntry*>& inputs) {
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
  // The array itself is part of the figures and cannot be released, so the lists in it are, one by
  // one.
  for (KanjiOfClass& kanji : f.kanjiByClass) {
    Release(kanji.kanji);
    Release(kanji.uses);
  }
  Release(f.paragraphLines);
  Release(f.findings);
  Release(composition.sheets);
  // The lengths must be taken before the sentences are released below. Quoted sentences are left
  // out, as the charts are of the narrative.
  for (const Sentence& sentence : f.sentences) {
    if (!sentence.quoted)
      composition.narrativeLengths.push_back(static_cast<std::uint32_t>(sentence.length));
  }
  composition.narrativeLengths.shrink_to_fit();
  Release(f.sentences);
}

}  // namespace

ClassPlan PlanClassReport(InputListing listing, const ReportOptions& options,
                          const Progress& progress, platform::Workers& workers) {
  ClassPlan plan;
  plan.report.options = options;
  plan.report.unreadable = std::move(listing.unreadable);
  // Each file read and its name line found on every core; what was found taken in order.
  struct Found {
    std::optional<std::string> refusal;
    std::string name;  // UTF-8
  };
  // One slot a file, made before the tasks start: each task fills its own without a lock, and the
  // listing's order is kept whichever ends first.
  std::vector<Found> found(listing.files.size());
  std::mutex progressGuard;
  std::size_t done = 0;
  workers.InParallel(listing.files.size(), [&](std::size_t i) {
    auto loaded = Load(listing.files[i]);
    if (auto* refused = std::get_if<std::string>(&loaded)) {
      found[i].refusal = std::move(*refused);
    } else {
      found[i].name =
          sjis::ToUtf8(analysis::FindHeading(*std::get<LoadedComposition>(loaded).document).name);
    }
    // The lock covers the call as well as the count, so progress is never run by two tasks at once
    // and sees 1, 2, 3 in turn.
    const std::lock_guard<std::mutex> lock(progressGuard);
    if (progress) progress(++done, listing.files.size());
  });
  // These two lists grow together, and children and paths below follow them: one index means the
  // same readable file in all four.
  std::vector<ChildClue> clues;
  std::vector<InputEntry*> read;
  for (std::size_t i = 0; i < listing.files.size(); ++i) {
    InputEntry& input = listing.files[i];
    if (found[i].refusal) {
      plan.report.unreadable.push_back({input.file.path, *found[i].refusal});
    } else {
      clues.push_back(
          {input.folder, std::move(found[i].name), Utf8Path(input.file.path.stem()), input.source});
      // A pointer into listing.files, which must not grow or shrink until the entries are moved
      // into the plan.
      read.push_back(&input);
    }
  }
  const std::vector<std::string> children = ChildNames(clues);
  plan.report.order = OrderOf(read);
  const bool byDate = plan.report.order != ProgressOrder::Name;
  std::vector<std::size_t> order(read.size());
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
    paths.push_back(Utf8Path(read[i]->file.path));
  }
  // Indices are sorted, not the inputs, as children and paths must go on matching read. In name
  // order both dates count as 0, so a child's compositions fall to their paths; in date order the
  // path only settles equal dates.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const std::time_t dateA = byDate ? read[a]->file.date : 0;
    const std::time_t dateB = byDate ? read[b]->file.date : 0;
    return std::tie(children[a], dateA, paths[a]) < std::tie(children[b], dateB, paths[b]);
  });
  plan.inputs.reserve(order.size());
  plan.report.compositions.reserve(order.size());
  for (const std::size_t i : order) {
    // Moved only now, as the sort reads the dates through the same pointers.
    plan.inputs.push_back(std::move(*read[i]));
    // The child is held here until the composition is read.
    plan.report.compositions.emplace_back().input.child = children[i];
  }
  return plan;
}

void ReadClass(ClassPlan& plan, const WordLists& lists, const MakeOutputs& make,
               const WriteOutputs& write, const Progress& progress, platform::Workers& workers) {
  ClassReport& report = plan.report;
  // The names are copied out first, as the planned compositions are cleared and the list filled
  // again with finished ones. An input that is now refused leaves no gap there, so the two would
  // no longer match by index.
  std::vector<std::string> children;
  for (const ReportedComposition& planned : report.compositions) {
    children.push_back(planned.input.child);
  }
  report.compositions.clear();
  std::size_t pages = 0;
  // For 150 inputs the batches are 64, 64 and 22.
  for (std::size_t start = 0; start < plan.inputs.size(); start += kBatch) {
    const std::size_t count = std::min(kBatch, plan.inputs.size() - start);
    // Read first, as a composition changed since it was first read takes no page: the pages are
    // numbered before any is made.
    std::vector<std::variant<LoadedComposition, std::string>> loaded(count);
    workers.InParallel(count, [&](std::size_t k) { loaded[k] = Load(plan.inputs[start + k]); });
    std::vector<std::optional<ReportedComposition>> batch(count);
    for (std::size_t k = 0; k < count; ++k) {
      if (std::holds_alternative<LoadedComposition>(loaded[k])) {
        // Numbers go only to what was read, in the plan's order: if the second of three inputs is
        // refused, the first and third get pages 1 and 2.
        batch[k].emplace().page = PageName(++pages);
      }
    }
    std::vector<std::vector<std::string>> made(count);
    workers.InParallel(count, [&](std::size_t k) {
      if (!batch[k]) return;
      // Moved out of the batch, so that the document goes as soon as its own task ends.
      const LoadedComposition composition = std::get<LoadedComposition>(std::move(loaded[k]));
      ReportedComposition& reported = *batch[k];
      reported.input = plan.inputs[start + k].file;
      reported.input.child = children[start + k];
      reported.fileEncoding = composition.encoding;
      reported.fileLineEnds = composition.lineEnds;
      reported.substituted = composition.substituted;
      reported.figures = AnalyseComposition(*composition.document, report.options.table, lists,
                                            report.options.grade,
                                            report.options.genko ? &reported.sheets : nullptr);
      // Must come before KeepClassFigures, which empties the lines, sentences, findings and sheets
      // that the outputs are made from.
      if (make) made[k] = make(report, reported);
      KeepClassFigures(reported);
    });
    // Back on one thread: the report's lists change only here, never while tasks hold a reference
    // to the report.
    for (std::size_t k = 0; k < count; ++k) {
      InputEntry& input = plan.inputs[start + k];
      if (batch[k]) {
        report.compositions.push_back(std::move(*batch[k]));
        if (write) write(report.compositions.back(), made[k]);
      } else {
        // changed since it was first read
        report.unreadable.push_back({input.file.path, std::get<std::string>(std::move(loaded[k]))});
      }
      // Cleared last, as a refusal above still needs the path.
      input = {};
      if (progress) progress(start + k + 1, plan.inputs.size());
    }
  }
}

namespace {

// The value of a ProgressOrder is the row's index, so the rows must keep the order of the
// enumeration; the text for people comes first, the key second.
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
std::string_view ProgressOrderNameOfKey(std::string_view key) {
  for (const auto& [name, itsKey] : kProgressOrderNames) {
    if (itsKey == key) return name;
  }
  return "";
}

}  // namespace report
