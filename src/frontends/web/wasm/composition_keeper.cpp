/*
 * Holds the page's stored copy in step with the open composition, and turns a copy left behind
 * into a recovery file. Both halves share one format, joined with a NUL here and split again at
 * the first NUL there. The copy is forgotten once the recovery file is written, or when it has no
 * NUL or no text; a failed write leaves it for another try.
 */
#include "frontends/web/wasm/composition_keeper.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "document/document.h"
#include "files/composition_format.h"
#include "files/recovery_file.h"
#include "frontends/web/wasm/page_bridge.h"

namespace platform::web {

namespace {

// The composition's name, a NUL, then its lines as the composition file holds them.
std::string Kept(const program::Program& program) {
  // A char is added here because the literal "\0" would count as an empty string and add nothing.
  return program.FileName + '\0' +
         files::FormatComposition(document::DocumentLines(program.document));
}

}  // namespace

void CompositionKeeper::Update(const program::Program& program) {
  if (!program.CompositionOpen) {
    // Storage is cleared only if this keeper filled it; a copy left by an earlier run is unknown
    // to it and stays.
    if (!kept_.empty()) dondon_keep_composition(nullptr, 0);
    kept_.clear();
    return;
  }
  std::string now = Kept(program);
  if (now == kept_) return;
  kept_ = std::move(now);
  dondon_keep_composition(kept_.data(), kept_.size());
}

std::optional<std::string> OfferLastRunsComposition(program::Program& program) {
  std::size_t length = 0;
  const std::unique_ptr<char, decltype(&std::free)> kept(dondon_kept_composition(&length),
                                                         &std::free);
  if (kept == nullptr) return std::nullopt;
  const std::string_view bytes(kept.get(), length);
  const std::size_t cut = bytes.find('\0');
  if (cut == std::string_view::npos) {
    dondon_keep_composition(nullptr, 0);
    return std::nullopt;
  }
  program.FileName = bytes.substr(0, cut);
  const files::CompositionLines composition = files::ParseComposition(bytes.substr(cut + 1));
  for (const std::string& line : composition.lines) {
    // The count is raised before the line is stored, so a document that has none gets its first
    // line at index 1.
    program.document.TextBuffer[++program.document.LineCount] = line;
  }
  // A composition that holds no text leaves no file; nothing is lost by forgetting it.
  const bool nothingToKeep = std::all_of(composition.lines.begin(), composition.lines.end(),
                                         [](const std::string& line) { return line.empty(); });
  if (nothingToKeep) {
    dondon_keep_composition(nullptr, 0);
    return std::nullopt;
  }
  auto written = files::WriteRecoveryFile(program);
  if (written) dondon_keep_composition(nullptr, 0);
  return written;
}

}  // namespace platform::web
