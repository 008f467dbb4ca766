// What the teacher's page asks of the report program besides its run (dondon-report's own main,
// called by the page over the files it has put into the program's file system): which entries of
// a ZIP the teacher brought the browser is to inflate, the entries it inflated, the name of the
// order a report put each child's compositions in, and a composition's manuscript-paper sheets to
// print.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "archive/zip_archive.h"
#include "files/foreign_composition.h"
#include "genko/manuscript_svg.h"
#include "report/class_report.h"
#include "report/input_files.h"
#include "report/text_format.h"
#include "zip_inflate.h"

namespace {

// A copy the page reads as UTF-8 and frees.
char* Answer(const std::string& text) {
  char* answer = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(answer, text.c_str(), text.size() + 1);
  return answer;
}

// The browser's decompression answers only asynchronously, and the program's run cannot wait:
// the page inflates a ZIP's entries first and hands them in, by their deflated bytes.
std::unordered_map<std::string, std::string>& Inflated() {
  static std::unordered_map<std::string, std::string> inflated;
  return inflated;
}

}  // namespace

archive::Inflate ZipInflate() {
  return [](std::string_view deflated, std::size_t size) -> std::optional<std::string> {
    const auto found = Inflated().find(std::string(deflated));
    if (found == Inflated().end() || found->second.size() != size) return std::nullopt;
    return found->second;
  };
}

// Where the deflated entries of the ZIP `bytes` that the report will read lie in it, as JSON:
// [{"offset", "packed", "size"}, ...]; none when the ZIP is refused whole.
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_zip_deflated(const char* bytes, std::size_t length) {
  const std::string_view zip(bytes, length);
  const auto listed = archive::ListZip(zip, archive::ZipLimits{});
  std::string json = "[";
  if (const auto* listing = std::get_if<archive::ZipListing>(&listed)) {
    for (const archive::ZipEntry& entry : listing->entries) {
      const auto packed = archive::PackedData(zip, entry);
      if (entry.method != archive::kDeflated || !packed) continue;
      json += std::string(json.size() > 1 ? ", " : "") +
              "{\"offset\": " + std::to_string(packed->data() - zip.data()) +
              ", \"packed\": " + std::to_string(packed->size()) +
              ", \"size\": " + std::to_string(entry.size) + "}";
    }
  }
  return Answer(json + "]");
}

// The entry whose deflated bytes are `deflated` inflates to `data`.
extern "C" EMSCRIPTEN_KEEPALIVE void dondon_hand_inflated(const char* deflated,
                                                          std::size_t deflatedLength,
                                                          const char* data,
                                                          std::size_t dataLength) {
  Inflated().insert_or_assign(std::string(deflated, deflatedLength), std::string(data, dataLength));
}

// The entries handed in are let go once the files they came from are.
extern "C" EMSCRIPTEN_KEEPALIVE void dondon_forget_inflated() { Inflated().clear(); }

// The Japanese name of the order report.json's "progress_order" key names.
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_progress_order_name(const char* key) {
  return Answer(std::string(report::ProgressOrderNameOfKey(key)));
}

// The sheets on A4 (paper 0) or B4 (1) of the compositions report.json lists at `paths` (each
// ended by a zero byte), read as the report read them from the folder, file or ZIP given (the
// first part of a path), each given listed once however many are printed from it: for each
// path, its SVG sheets each ended by "\f", then "\v"; no sheets for one that is no composition.
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_report_sheets(const char* paths, std::size_t length,
                                                           int paper) {
  std::vector<std::string> wanted;
  std::set<std::string> given;
  for (std::string_view rest(paths, length); !rest.empty();) {
    const std::size_t end = std::min(rest.find('\0'), rest.size());
    wanted.emplace_back(rest.substr(0, end));
    given.insert(wanted.back().substr(0, wanted.back().find('/')));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  std::vector<std::string> sorted = wanted;
  std::sort(sorted.begin(), sorted.end());
  genko::Settings settings;
  settings.paper = paper == 1 ? genko::Paper::kB4 : genko::Paper::kA4;
  std::map<std::string, std::string> sheetsAt;
  for (const std::string& input : given) {
    for (const report::InputEntry& entry : report::ListInputs({input}, {}, ZipInflate()).files) {
      const std::string path = report::Utf8Path(entry.file.path);
      if (!std::binary_search(sorted.begin(), sorted.end(), path)) continue;
      const report::InputBytes bytes = entry.load();
      const auto* loaded = std::get_if<std::string>(&bytes);
      if (loaded == nullptr) continue;
      const auto read =
          files::ReadForeignComposition(*loaded, files::MissingCharacters::Substitute);
      const auto* composition = std::get_if<files::ForeignComposition>(&read);
      if (composition == nullptr) continue;
      for (const std::string& sheet :
           genko::ManuscriptSvgSheets(*composition->document, settings)) {
        sheetsAt[path] += sheet + '\f';
      }
    }
  }
  std::string answer;
  for (const std::string& path : wanted) answer += sheetsAt[path] + '\v';
  return Answer(answer);
}
