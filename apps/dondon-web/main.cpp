// dondon-web: the program in a browser page. The page's JavaScript (web/page.js) owns the
// canvas, the input and the storage; this runs the same system over them.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontends/web/wasm/page_answers.h"
#include "frontends/web/wasm/page_runs.h"

// The page's calls into the program.
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_import(const char* bytes, std::size_t length) {
  return platform::web::ImportAnswer(std::string_view(bytes, length));
}
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_import_name_refusal(const char* name) {
  return platform::web::ImportNameRefusalAnswer(name);
}
extern "C" EMSCRIPTEN_KEEPALIVE std::int32_t* dondon_fit_screen(int width, int height,
                                                                int wholeOnly) {
  return platform::web::FitScreenAnswer(width, height, wholeOnly != 0);
}
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_manuscript_sheets() {
  return platform::web::ManuscriptSheetsAnswer();
}

int main() { platform::web::RunInThePage(); }
