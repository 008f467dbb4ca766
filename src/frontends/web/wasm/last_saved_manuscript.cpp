/*
 * Only the file's name is remembered; the file itself is read from the disk when the sheets are
 * wanted, so they show what the drive holds then. No noted name, a failed read or bytes that are
 * no composition all give an empty list.
 */
#include "frontends/web/wasm/last_saved_manuscript.h"

#include <cstdlib>
#include <memory>
#include <variant>

#include "document/document.h"
#include "files/foreign_composition.h"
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
  // Substitute, not Refuse, so that missing characters alone do not cost the child the printout.
  const auto read = files::ReadForeignComposition(bytes, files::MissingCharacters::Substitute);
  const auto* composition = std::get_if<files::ForeignComposition>(&read);
  if (composition == nullptr) return {};
  return genko::ManuscriptSvgSheets(*composition->document);
}

}  // namespace platform::web
