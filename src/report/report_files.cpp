/*
 * Builds each page or data file as a string in memory and writes it out whole. The composition
 * pages come first, then the index, the CSV and the JSON; the first failure stops the work and
 * leaves the files already written in place.
 */
#include "report/report_files.h"

#include <fstream>

#include "report/class_page.h"
#include "report/composition_page.h"
#include "report/data_files.h"

namespace report {
namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  // Closing flushes the buffer, so the test below also catches a write that fails only then, as on
  // a full disk.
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
  // The error code is tested, not the return value, which is also false when the folder already
  // exists.
  if (failed) {
    error = "cannot make the folder " + folder.string();
    return false;
  }
  std::size_t written = 0;
  for (const ReportedComposition& composition : report.compositions) {
    if (!WriteFile(folder / composition.page, CompositionPage(report, composition), error)) {
      return false;
    }
    if (progress) progress(++written, report.compositions.size());
  }
  return WriteFile(folder / "index.html", ClassPage(report, made), error) &&
         WriteFile(folder / "class.csv", ClassCsv(report), error) &&
         WriteFile(folder / "report.json", ReportJson(report), error);
}

}  // namespace report
