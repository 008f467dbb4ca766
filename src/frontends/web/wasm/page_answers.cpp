/*
 * Packs the results of importing, name checking, screen fitting and manuscript drawing into plain
 * memory blocks that pass to the page. Texts go out as NUL-ended copies, while an imported file
 * carries its length in front, so its end does not depend on a NUL.
 */
#include "frontends/web/wasm/page_answers.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frontends/web/imported_composition.h"
#include "frontends/web/imported_name.h"
#include "frontends/web/wasm/last_saved_manuscript.h"
#include "frontends/web/wasm/web_disk.h"
#include "frontends/window/window_view.h"

namespace platform::web {

char* ImportAnswer(std::string_view file) {
  const auto imported = ImportComposition(file);
  // An empty refusal is the mark of success, whatever the bytes hold.
  const bool taken = imported.refusal.empty();
  const std::string& body = taken ? imported.bytes : imported.refusal;
  const auto size = static_cast<std::uint32_t>(body.size());
  char* answer = static_cast<char*>(std::malloc(8 + body.size()));
  // Clearing the header gives the three unused bytes a defined value. The length goes in at offset
  // 4 and the body at 8, so a body of 5 bytes makes a block of 13.
  std::memset(answer, 0, 8);
  answer[0] = taken ? 'T' : 'R';
  std::memcpy(answer + 4, &size, sizeof size);
  std::memcpy(answer + 8, body.data(), body.size());
  return answer;
}

namespace {

char* CopiedString(const std::string& text) {
  char* answer = static_cast<char*>(std::malloc(text.size() + 1));
  // The extra byte copies the NUL that c_str() ends with.
  std::memcpy(answer, text.c_str(), text.size() + 1);
  return answer;
}

}  // namespace

char* ImportNameRefusalAnswer(std::string_view name) {
  return CopiedString(ImportedNameRefusal(name));
}

std::int32_t* FitScreenAnswer(int width, int height, bool wholeOnly) {
  const Viewport fit = FitScreen(width, height, wholeOnly ? Scaling::kWhole : Scaling::kSharp);
  auto* answer = static_cast<std::int32_t*>(std::malloc(4 * sizeof(std::int32_t)));
  answer[0] = fit.x;
  answer[1] = fit.y;
  answer[2] = fit.width;
  answer[3] = fit.height;
  return answer;
}

char* ManuscriptSheetsAnswer() {
  WebDisk disk;
  std::string sheets;
  for (const std::string& sheet : LastSavedManuscript(disk)) sheets += sheet + '\f';
  return CopiedString(sheets);
}

}  // namespace platform::web
