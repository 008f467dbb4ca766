#include "files/copy_keeper.h"

#include <functional>
#include <string_view>

#include "files/recovery_file.h"

namespace files {

namespace {

// The text of slots 1 to LineCount and the file it was last read from or saved as, in one
// number: a look costs a walk over the text, not a copy of it, and a save that changes no text
// is seen too.
std::size_t Look(const program::Program& program) {
  std::size_t hash = static_cast<std::size_t>(program.document.LineCount);
  for (const std::string& line : document::DocumentLines(program.document)) {
    hash = hash * 1099511628211u ^ std::hash<std::string_view>{}(line);
  }
  if (program.Origin) hash = hash * 1099511628211u ^ program.Origin->hash;
  return hash;
}

int Milliseconds(CopyKeeper::Clock::duration wait) {
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count());
}

}  // namespace

int CopyKeeper::Tick(Clock::time_point now, program::Program& program) {
  if (now < nextLook_) return Milliseconds(nextLook_ - now);
  nextLook_ = now + kLookEvery;
  const std::optional<std::size_t> seen =
      program.CompositionOpen ? std::optional(Look(program)) : std::nullopt;
  const bool changed = seen != seen_;
  seen_ = seen;
  if (changed && !unkeptSince_) unkeptSince_ = now;
  if (!unkeptSince_) return -1;
  // Still typing: the copy waits for a stop, but not for ever.
  if (changed && now - *unkeptSince_ < kLongestUnkept) return Milliseconds(kLookEvery);
  if (const auto bytes = TextToKeep(program)) {
    if (!copy_.Keep(*bytes)) {
      nextLook_ = now + kRetryAfter;
      return Milliseconds(kRetryAfter);
    }
    kept_ = true;
  } else {
    Forget();
  }
  unkeptSince_.reset();
  return -1;
}

void CopyKeeper::Forget() {
  if (kept_) copy_.Forget();
  kept_ = false;
}

}  // namespace files
