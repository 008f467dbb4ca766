// Wakes a window that sleeps until an event comes when a descriptor becomes readable (a
// termination signal came), so that the program notices it at once.
#pragma once

namespace platform {

// From now on a thread waits for `descriptor` to become readable and then hands SDL an event
// that brings no key. Nothing happens for a descriptor below 0.
void WakeWindowWhenReadable(int descriptor);

}  // namespace platform
