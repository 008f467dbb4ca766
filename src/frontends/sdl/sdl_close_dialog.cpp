#include "frontends/sdl/sdl_close_dialog.h"

#include <SDL.h>

#include <vector>

#include "screen/rasterise.h"

namespace platform {

namespace {

// The answer's number for keys 1 to 9, on the main keys or the keypad; -1 for other keys.
int NumberKey(SDL_Keycode code) {
  if (code >= SDLK_1 && code <= SDLK_9) return code - SDLK_1;
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return code - SDLK_KP_1;
  return -1;
}

// Shows `question` over the screen and waits for its answer (from 0); Esc gives `escape`.
// `ended` is the answer when a termination signal comes meanwhile (the window is woken with a
// user event): the program is to end as the signal asks, not wait for a child to answer.
int Ask(SdlWindow& window, const screen::Screen& screen, const Question& question, int escape,
        int ended) {
  // A digit is the answer's key, not text for the input method that the editor may have on.
  const bool textInput = SDL_IsTextInputActive() == SDL_TRUE;
  SDL_StopTextInput();
  const int count = static_cast<int>(question.answers.size());
  std::vector<std::uint32_t> frame(screen::kWidth * screen::kHeight);
  int chosen = 0;
  int answer = -1;
  bool redraw = true;
  while (answer < 0) {
    if (redraw) {
      screen::Rasterise(screen, true, frame);
      DrawQuestion(question, chosen, frame);
      window.ShowFrame(frame);
      redraw = false;
    }
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0 || event.type == SDL_USEREVENT) {
      answer = ended;
      break;
    }
    const int before = chosen;
    if (event.type == SDL_KEYDOWN) {
      const SDL_Keycode code = event.key.keysym.sym;
      const int number = NumberKey(code);
      if (number >= 0 && number < count) answer = number;
      if (code == SDLK_UP || code == SDLK_LEFT) chosen = (chosen + count - 1) % count;
      if (code == SDLK_DOWN || code == SDLK_RIGHT || code == SDLK_TAB)
        chosen = (chosen + 1) % count;
      if (code == SDLK_RETURN || code == SDLK_KP_ENTER) answer = chosen;
      if (code == SDLK_ESCAPE) answer = escape;
    } else if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONUP) {
      const int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
      const int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
      const auto point = window.ScreenPixelAt(x, y);
      const auto pointed = point ? AnswerAt(question, point->x, point->y) : std::nullopt;
      if (pointed) chosen = *pointed;
      if (pointed && event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        answer = *pointed;
      }
    } else if (event.type == SDL_WINDOWEVENT) {
      redraw = true;  // uncovered, resized or shown again: drawn anew whatever it was
    }
    // Closing the window again while asked changes nothing: the question is still open.
    redraw = redraw || chosen != before;
  }
  if (textInput) SDL_StartTextInput();
  return answer;
}

}  // namespace

Question CloseQuestion() {
  return {{"作文がかわっています。きろくしてからおわりますか？",
           "きろくしないでおわっても、作文は RECOV ではじまるファイルにのこります。"},
          {"きろくしておわる", "きろくしないでおわる", "もどる"}};
}

CloseAnswer AskBeforeClosing(SdlWindow& window, const screen::Screen& screen) {
  return static_cast<CloseAnswer>(Ask(window, screen, CloseQuestion(),
                                      static_cast<int>(CloseAnswer::GoBack),
                                      static_cast<int>(CloseAnswer::EndWithoutSaving)));
}

void TellSaveFailed(SdlWindow& window, const screen::Screen& screen) {
  Ask(window, screen, {{"きろくできませんでした。作文はきえていません。"}, {"もどる"}}, 0, 0);
}

void TellWhereKept(SdlWindow& window, const screen::Screen& screen, const std::string& notice) {
  Ask(window, screen, {{notice}, {"おわる"}}, 0, 0);
}

void TellLeftTexts(SdlWindow& window, const screen::Screen& screen, const std::string& notice) {
  Ask(window, screen, {{notice}, {"さきにすすむ"}}, 0, 0);
}

}  // namespace platform
