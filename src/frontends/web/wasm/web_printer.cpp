/*
 * Gathers a job's bytes and, when the job ends, hands the browser one UTF-8 text with a form feed
 * after each sheet.
 */
#include "frontends/web/wasm/web_printer.h"

#include "frontends/web/wasm/page_bridge.h"
#include "platform/printed_pages.h"
#include "sjis/sjis.h"

namespace platform::web {

bool WebPrinter::EndJob() {
  std::string sheets;
  for (const PrintedSheet& sheet : PrintSheets(job_)) {
    for (const std::string& line : sheet) sheets += sjis::ToUtf8(line) + "\n";
    sheets += "\f";
  }
  job_.clear();
  dondon_print(sheets.c_str());
  return true;
}

}  // namespace platform::web
