// The open composition kept in the page's synchronous storage as it changes, so that a tab
// closed, reloaded or put to sleep loses none of it; offered at the next start as a recovery
// file in A:.
#pragma once

#include <optional>
#include <string>

#include "program/program.h"

namespace platform::web {

class CompositionKeeper {
 public:
  // Keeps the program's composition when it changed since it was last kept; forgets it when no
  // composition is open.
  void Update(const program::Program& program);

 private:
  std::string kept_;
};

// What the last run kept, written as a recovery file in A: (as the window program writes one
// when it is closed) and then forgotten; kept on when the file could not be written. `scratch`
// is a program of its own that holds the composition for the writing and nothing else. The
// name of the recovery file written, nullopt when none was.
std::optional<std::string> OfferLastRunsComposition(program::Program& scratch);

}  // namespace platform::web
