// The desktop's own dialog, asked when the window is closed with a composition that changed.
#pragma once

#include <SDL.h>

namespace platform {

enum class CloseAnswer { SaveAndEnd, EndWithoutSaving, GoBack };

// Asks in simple Japanese; Enter saves and ends, Esc goes back. Where no dialog can be shown
// the answer is to end without saving (the text is then kept in a recovery file).
CloseAnswer AskBeforeClosing(SDL_Window* parent);

// Says that saving did not work and the composition is still open.
void TellSaveFailed(SDL_Window* parent);

}  // namespace platform
