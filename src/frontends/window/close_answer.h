// The answers to the question the window asks when it is closed with a composition that changed.
#pragma once

namespace platform {

enum class CloseAnswer { SaveAndEnd, EndWithoutSaving, GoBack };

}  // namespace platform
