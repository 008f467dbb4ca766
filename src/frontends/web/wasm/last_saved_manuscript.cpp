#include "frontends/web/wasm/last_saved_manuscript.h"

#include <cstdlib>
#include <memory>

#include "document/document.h"
#include "files/composition_check.h"
#include "frontends/web/wasm/page_bridge.h"
#include "genko/manuscript_svg.h"

namespace platform::web {

void NoteLastSaved(std::string_view name) { dondon_note_saved(name.data(), name.size()); }

std::vector<std::string> LastSavedManuscript(Disk& disk) {
  std::size_t length = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(dondon_last_saved(&length), &std::free);
  if (name == nullptr) return {};
  std::string bytes;
  if (disk.ReadFile(std::string_view(name.get(), length), bytes) != kDiskOk) return {};
  // A document holds a thousand slots: too large for the stack of a call from the page.
  const auto document = std::make_unique<document::Document>();
  if (files::ReadDocument(bytes, *document)) return {};
  return genko::ManuscriptSvgSheets(*document);
}

}  // namespace platform::web
