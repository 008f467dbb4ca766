// The X display going away under the window. Xlib then calls its I/O error handler and ends the
// process as soon as the handler returns, so the text can only be kept inside the handler.
#pragma once

#include <functional>

namespace platform {

// From now on, when the connection to the X display breaks, `keep` runs (it keeps the text as a
// termination signal does, and gives the exit status) and the process ends with its status.
// Where SDL has no X11 driver there is nothing to install.
void WhenDisplayLost(std::function<int()> keep);

}  // namespace platform
