// The program's runs in a page, for as long as the page is open.
#pragma once

namespace platform::web {

// Runs the program over the page's ports (its canvas, keys, drive A:, printer), again and again:
// a page cannot close itself, so after a run's end a key starts the next. The open composition
// is kept in the page's storage as it changes; what the last page kept, and what a failed run
// left open, goes into a recovery file before the next run starts.
[[noreturn]] void RunInThePage();

}  // namespace platform::web
