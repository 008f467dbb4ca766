/*
 * Opens a window through SDL and keeps it in step with the program's screen. Open returns either a
 * window with its renderer, texture and pixel buffer all made, or a null pointer with a reason.
 * Show then carries the screen through pixels_ and the texture to the display, skipping the steps
 * whose result still stands. ExpectText and Invalidate draw nothing themselves: they can only
 * clear the framed_ and placed_ flags, and the next Show does the work.
 */
#include "platform/sdl/sdl_window.h"

#include "platform/window/window_view.h"
#include "screen/rasterise.h"

namespace platform {

std::unique_ptr<SdlWindow> SdlWindow::Open(int scale, std::string& error) {
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  const bool driverNamed = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
#if defined(__unix__) && !defined(__APPLE__)
  // No X11 or Wayland display to connect to: asking SDL would only add its drivers' complaints.
  if (!driverNamed && SDL_getenv("DISPLAY") == nullptr &&
      SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    error = "no display to open a window on";
    return nullptr;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  // From here each early return destroys this object, and its destructor undoes the
  // SDL_InitSubSystem above along with whatever was made.
  std::unique_ptr<SdlWindow> window(new SdlWindow);
  // Without a display SDL falls back to drivers that show nothing, and the program would run
  // unseen until killed, even when they are asked for by name.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    error = driverNamed ? "SDL_VIDEODRIVER=" + std::string(driver) + " shows no window"
                        : "no display to open a window on";
    return nullptr;
  }
  window->window_ =
      SDL_CreateWindow("DonDon Jr.", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       screen::kWidth * scale, screen::kHeight * scale, SDL_WINDOW_RESIZABLE);
  if (window->window_ != nullptr) window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
  if (window->renderer_ != nullptr) {
    // SDL reads this hint when a texture is created, so it comes first; "0" is nearest-pixel
    // scaling, which keeps enlarged pixels sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    window->texture_ =
        SDL_CreateTexture(window->renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STREAMING,
                          screen::kWidth, screen::kHeight);
  }
  // One test covers all three steps: a window or renderer that failed leaves the texture null.
  if (window->texture_ == nullptr) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  window->pixels_.resize(screen::kWidth * screen::kHeight);
  // Keys until the program says it reads text: the input method stays off for them.
  SDL_StopTextInput();
  return window;
}

SdlWindow::~SdlWindow() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::ExpectText(bool text, int row, int column, int lastColumn) {
  if (text == textExpected_ && row == textRow_ && column == textColumn_ &&
      lastColumn == lastTextColumn_) {
    return;
  }
  // A change of lastColumn alone leaves the candidate window in place, since only the drawing of
  // the preedit uses it.
  if (text != textExpected_ || row != textRow_ || column != textColumn_) placed_ = false;
  // Show does not compare the text cell, so a preedit that moves has to force a new frame.
  if (!preedit_.utf8.empty()) framed_ = false;
  textExpected_ = text;
  textRow_ = row;
  textColumn_ = column;
  lastTextColumn_ = lastColumn;
}

void SdlWindow::Show(const screen::Screen& screen, const Preedit& preedit) {
  const bool blinkVisible = BlinkVisible(SDL_GetTicks64());
  const bool due = !framed_ || screen.Revision() != revision_ ||
                   (blinking_ && blinkVisible != blinkVisible_) || preedit != preedit_;
  if (!placed_ && textExpected_) PlaceInputMethod(textRow_, textColumn_);
  // Set even when no text is expected: ExpectText clears it again when text turns on.
  placed_ = true;
  if (due) {
    screen::Rasterise(screen, blinkVisible, pixels_);
    if (!preedit.utf8.empty()) {
      DrawPreedit(preedit, textRow_, textColumn_, lastTextColumn_, pixels_);
    }
    SDL_UpdateTexture(texture_, nullptr, pixels_.data(), screen::kWidth * sizeof(std::uint32_t));
    framed_ = true;
    presented_ = false;
    revision_ = screen.Revision();
    blinkVisible_ = blinkVisible;
    blinking_ = ShowsBlinkingText(screen);
    preedit_ = preedit;
  }
  // Only a new frame clears presented_, so Invalidate gets an unchanged screen shown again by way
  // of framed_.
  if (presented_) return;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Viewport viewport = FitScreen(width, height);
  const SDL_Rect target{viewport.x, viewport.y, viewport.width, viewport.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
  presented_ = true;
}

void SdlWindow::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Invalidate();
}

// Puts the input method's candidate window at the text cursor, in window coordinates.
void SdlWindow::PlaceInputMethod(int row, int column) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const Viewport viewport = FitScreen(width, height);
  // Cells count from 1: with a viewport 1280 wide at x 0, 80 columns are 16 wide each and column 3
  // starts at 32.
  const int cellWidth = viewport.width / screen::kColumns;
  const int cellHeight = viewport.height / screen::kRows;
  SDL_Rect cursor{viewport.x + (column - 1) * cellWidth, viewport.y + (row - 1) * cellHeight,
                  cellWidth, cellHeight};
  SDL_SetTextInputRect(&cursor);
}

}  // namespace platform
