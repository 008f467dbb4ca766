// What the teacher's page asks of the report program besides its run (dondon-report's own main,
// called by the page over the files it has put into the program's file system): what a ZIP the
// teacher brought holds, and a composition's manuscript-paper sheets to print.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include "files/foreign_composition.h"
#include "genko/manuscript_svg.h"
#include "report/text_format.h"
#include "report/zip_directory.h"

namespace {

// A copy the page reads as UTF-8 and frees.
char* Answer(const std::string& text) {
  char* answer = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(answer, text.c_str(), text.size() + 1);
  return answer;
}

std::string DirectoryJson(const report::ZipDirectory& directory) {
  std::string json = "{\"files\": [";
  for (const report::ZipEntry& entry : directory.files) {
    if (&entry != &directory.files.front()) json += ", ";
    json += "{\"name\": " + report::JsonString(entry.name) +
            ", \"deflated\": " + (entry.method == report::ZipMethod::Deflated ? "true" : "false") +
            ", \"crc\": " + std::to_string(entry.crc) +
            ", \"offset\": " + std::to_string(entry.dataOffset) +
            ", \"stored\": " + std::to_string(entry.storedSize) +
            ", \"size\": " + std::to_string(entry.size) +
            ", \"date\": " + std::to_string(entry.date) + "}";
  }
  json += "], \"refused\": [";
  for (const report::RefusedZipEntry& entry : directory.refused) {
    if (&entry != &directory.refused.front()) json += ", ";
    json += "{\"name\": " + report::JsonString(entry.name) +
            ", \"reason\": " + report::JsonString(entry.reason) + "}";
  }
  return json + "]}";
}

}  // namespace

// The archive's files and the entries refused, or {"refusal": why} for the whole archive, as
// JSON.
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_zip_directory(const char* bytes, std::size_t length) {
  const auto read = report::ReadZipDirectory(std::string_view(bytes, length));
  if (const auto* refusal = std::get_if<report::ZipRefusal>(&read)) {
    return Answer("{\"refusal\": " + report::JsonString(refusal->reason) + "}");
  }
  return Answer(DirectoryJson(std::get<report::ZipDirectory>(read)));
}

// A composition file's sheets on A4 (paper 0) or B4 (1), as SVG documents each ended by "\f";
// empty when the file is no composition.
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_report_sheets(const char* bytes, std::size_t length,
                                                           int paper) {
  const auto read = files::ReadForeignComposition(std::string_view(bytes, length),
                                                  files::MissingCharacters::Substitute);
  const auto* composition = std::get_if<files::ForeignComposition>(&read);
  std::string sheets;
  if (composition != nullptr) {
    genko::Settings settings;
    settings.paper = paper == 1 ? genko::Paper::kB4 : genko::Paper::kA4;
    for (const std::string& sheet : genko::ManuscriptSvgSheets(*composition->document, settings)) {
      sheets += sheet + '\f';
    }
  }
  return Answer(sheets);
}
