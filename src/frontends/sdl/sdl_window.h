// The window that shows the screen: 640x400 as large as the window holds it, sharply (or by a
// whole number, as asked), letterboxed, full screen on request, with the input method's
// preedit drawn where text is typed.
//
// Where a GPU draws, frames go through SDL's accelerated renderer. Everywhere else they are
// scaled by the program straight into the window's own surface, and only the rectangles that
// changed since the shown frame, as the screen's frame repainted them, are handed to the
// display: a key or a blink then costs the few cells it changed instead of a whole scaled frame
// (SDL's renderers, software GL and software alike, present the whole window every time). With a
// renderer, too, only those rectangles of its texture are updated.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frontends/window/sharp_scaling.h"
#include "frontends/window/window_picture.h"
#include "frontends/window/window_view.h"
#include "screen/screen.h"

namespace platform {

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

class SdlWindow {
 public:
  // nullptr, with the reason in `error`, where no window can be shown. `scale` is the one asked
  // for, if any (StartingWindow says how large the window opens).
  static std::unique_ptr<SdlWindow> Open(std::optional<int> scale, Scaling scaling,
                                         std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Brings the window up to date: a new frame when the screen changed, when blinking text
  // changes its phase or when the preedit changed; the old one again when the window was
  // uncovered or resized; nothing otherwise. The window shows itself with its first frame.
  void Show(const screen::Screen& screen, const Preedit& preedit);
  // Milliseconds until the shown frame changes by itself (blinking text); -1 when it never does.
  int MillisecondsToNextChange() const;
  // Where typed text goes next (the input method's candidate window and its preedit), or
  // that keys are read and no text is typed.
  void ExpectText(bool text, int row, int column, int lastColumn);
  int TextRow() const { return textRow_; }
  int TextColumn() const { return textColumn_; }
  // The window needs to be drawn again whole (uncovered, resized, its renderer reset).
  void Invalidate() {
    whole_ = true;
    placed_ = false;
  }
  // The candidate window is placed again (the window came back to the front).
  void PlaceInputMethodAgain() { placed_ = false; }
  void ToggleFullScreen();
  // How frames reach the display: "surface", or the name of SDL's renderer.
  std::string Presenter() const;
  // Shows a 640x400 RGBA frame made elsewhere (the screen with a question over it); the next
  // Show brings the screen's own frame back.
  void ShowFrame(std::span<const std::uint32_t> rgba);
  // The screen pixel under a point of the window; nullopt in the black bars around it.
  std::optional<ScreenPoint> ScreenPixelAt(int windowX, int windowY) const;

 private:
  SdlWindow() = default;
  bool OpenRenderer(bool acceleratedOnly);
  // Hands `picture` to the display: the whole of it when whole_, otherwise only `changed`.
  void Present(std::span<const std::uint32_t> picture, std::span<const PixelRect> changed);
  void PresentWithRenderer(std::span<const std::uint32_t> picture,
                           std::span<const PixelRect> changed);
  void PresentOnSurface(std::span<const std::uint32_t> picture, std::span<const PixelRect> changed);
  void PlaceInputMethod(int row, int column);
  Viewport ScreenIn(int windowWidth, int windowHeight) const {
    return FitScreen(windowWidth, windowHeight, scaling_);
  }
  // A target texture `scale` times the screen, which the renderer scales smoothly to a size
  // that is no whole multiple: nullptr where the renderer has none.
  SDL_Texture* Prescaled(int scale);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // nullptr: the window's surface
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* prescaled_ = nullptr;
  int prescale_ = 0;
  Scaling scaling_ = Scaling::kSharp;
  SharpScaler onSurface_;
  WindowPicture picture_;
  std::vector<SDL_Rect> changedOnWindow_;
  bool visible_ = false;
  bool whole_ = true;  // the whole window is to be drawn, not only what changed
  bool blinking_ = false;
  bool textExpected_ = false;
  int textRow_ = 1;
  int textColumn_ = 1;
  int lastTextColumn_ = screen::kColumns;
  bool placed_ = false;  // the candidate window stands at the text cell
  SDL_Rect windowed_{};  // where the window stood before it went full screen
  bool framed_ = false;  // it went full screen in a window manager's frame, which keeps its place
};

}  // namespace platform
