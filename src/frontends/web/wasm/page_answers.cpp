#include "frontends/web/wasm/page_answers.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frontends/web/exported_composition.h"
#include "frontends/web/imported_composition.h"
#include "frontends/web/wasm/last_saved_manuscript.h"
#include "frontends/web/wasm/web_disk.h"

namespace platform::web {

char* ImportAnswer(std::string_view file) {
  const auto imported = ImportComposition(file);
  const bool taken = imported.refusal.empty();
  const std::string& body = taken ? imported.bytes : imported.refusal;
  const auto size = static_cast<std::uint32_t>(body.size());
  char* answer = static_cast<char*>(std::malloc(8 + body.size()));
  std::memset(answer, 0, 8);
  answer[0] = taken ? 'T' : 'R';
  std::memcpy(answer + 4, &size, sizeof size);
  std::memcpy(answer + 8, body.data(), body.size());
  return answer;
}

char* ExportAnswer(std::string_view file, std::string_view name, int encoding) {
  const auto exported = ExportComposition(
      file, name, encoding == 1 ? ExportEncoding::Utf8 : ExportEncoding::ShiftJis);
  const std::uint32_t sizes[] = {static_cast<std::uint32_t>(exported.name.size()),
                                 static_cast<std::uint32_t>(exported.bytes.size())};
  char* answer = static_cast<char*>(std::malloc(sizeof sizes + sizes[0] + sizes[1]));
  std::memcpy(answer, sizes, sizeof sizes);
  std::memcpy(answer + sizeof sizes, exported.name.data(), sizes[0]);
  std::memcpy(answer + sizeof sizes + sizes[0], exported.bytes.data(), sizes[1]);
  return answer;
}

char* ManuscriptSheetsAnswer() {
  WebDisk disk;
  std::string sheets;
  for (const std::string& sheet : LastSavedManuscript(disk)) sheets += sheet + '\f';
  char* answer = static_cast<char*>(std::malloc(sheets.size() + 1));
  std::memcpy(answer, sheets.c_str(), sheets.size() + 1);
  return answer;
}

}  // namespace platform::web
