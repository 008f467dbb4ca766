// The question asked when the window is closed with a composition that changed, drawn inside
// the window with the screen font. SDL's message boxes are not used: under X11 they draw with
// the display's core fonts, which on most systems have no Japanese, and a question over the
// window reads the same on every display and needs no other program.
#pragma once

#include <string>

#include "frontends/sdl/sdl_window.h"
#include "frontends/window/close_answer.h"
#include "frontends/window/question_box.h"
#include "screen/screen.h"

namespace platform {

// The closing question, its answers in the order of CloseAnswer.
Question CloseQuestion();

// Asks over the window's screen until answered: 1, 2, 3, or the arrows and Enter, or a click;
// Esc goes back. Enter alone saves and ends. A termination signal meanwhile ends without saving
// (the text is then kept in a recovery file).
CloseAnswer AskBeforeClosing(SdlWindow& window, const screen::Screen& screen);

// Says that saving did not work and the composition is still open, until answered or a
// termination signal comes.
void TellSaveFailed(SdlWindow& window, const screen::Screen& screen);

// Says where the composition was kept when the window closed (`notice`, UTF-8), before the
// program ends; a termination signal meanwhile ends it at once.
void TellWhereKept(SdlWindow& window, const screen::Screen& screen, const std::string& notice);

// Says at the start, before the program's first screen, what became of the texts earlier runs
// left (`notice`, UTF-8), until answered or a termination signal comes.
void TellLeftTexts(SdlWindow& window, const screen::Screen& screen, const std::string& notice);

}  // namespace platform
