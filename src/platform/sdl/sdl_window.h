// The window that shows the screen: 640x400 scaled by a whole number, letterboxed when resized,
// full screen on request, with the input method's preedit drawn at the cursor.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/window_view.h"
#include "screen/screen.h"

namespace platform {

class SdlWindow {
 public:
  // nullptr, with the reason in `error`, where no window can be shown.
  static std::unique_ptr<SdlWindow> Open(int scale, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Brings the window up to date: a new frame when the screen changed, when blinking text
  // changes its phase or when the preedit changed; the old one again when the window was
  // uncovered or resized; nothing otherwise.
  void Show(const screen::Screen& screen, const Preedit& preedit);
  // Where typed text goes next (the input method's candidate window and its preedit), or
  // that keys are read and no text is typed.
  void ExpectText(bool text, int row, int column, int lastColumn);
  int TextRow() const { return textRow_; }
  int TextColumn() const { return textColumn_; }
  // The window needs to be drawn again (uncovered, resized, its renderer reset).
  void Invalidate() {
    framed_ = false;
    placed_ = false;
  }
  void ToggleFullScreen();

 private:
  SdlWindow() = default;
  void PlaceInputMethod(int row, int column);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<std::uint32_t> pixels_;
  bool presented_ = false;
  bool framed_ = false;  // the texture holds a frame
  std::uint64_t revision_ = 0;
  bool blinkVisible_ = true;
  bool blinking_ = false;
  Preedit preedit_;
  bool textExpected_ = false;
  int textRow_ = 1;
  int textColumn_ = 1;
  int lastTextColumn_ = screen::kColumns;
  bool placed_ = false;  // the candidate window stands at the text cell
};

}  // namespace platform
