#include "report/report_files.h"

#include <fstream>
#include <mutex>
#include <vector>

#include "report/class_page.h"
#include "report/composition_page.h"
#include "report/data_files.h"
#include "report/in_parallel.h"

namespace report {
namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace

bool WriteReportFiles(const ClassReport& report, const std::filesystem::path& folder,
                      std::time_t made, std::string& error, const Progress& progress) {
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (failed) {
    error = "cannot make the folder " + folder.string();
    return false;
  }
  // Each page made and written on a thread of its own, and the class's three files likewise;
  // the first that cannot be written is the one told.
  const std::vector<ReportedComposition>& compositions = report.compositions;
  std::mutex guard;
  std::size_t written = 0;
  bool unwritten = false;
  const auto write = [&](const std::filesystem::path& path, const std::string& text) {
    std::string why;
    const bool done = WriteFile(path, text, why);
    const std::lock_guard<std::mutex> lock(guard);
    if (!done && !unwritten) {
      unwritten = true;
      error = why;
    }
    return done;
  };
  // The class's files first: report.json, the longest to make, then runs beside the pages.
  constexpr std::size_t kClassFiles = 3;
  InParallel(kClassFiles + compositions.size(), [&](std::size_t i) {
    if (i == 0) write(folder / "report.json", ReportJson(report));
    if (i == 1) write(folder / "index.html", ClassPage(report, made));
    if (i == 2) write(folder / "class.csv", ClassCsv(report));
    if (i < kClassFiles) return;
    const ReportedComposition& composition = compositions[i - kClassFiles];
    if (!write(folder / composition.page, CompositionPage(report, composition))) return;
    const std::lock_guard<std::mutex> lock(guard);
    if (progress) progress(++written, compositions.size());
  });
  return !unwritten;
}

}  // namespace report
