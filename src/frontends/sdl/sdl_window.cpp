#include "frontends/sdl/sdl_window.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "frontends/sdl/x11_compose_table.h"
#include "frontends/sdl/x11_direct_rendering.h"

namespace platform {

namespace {

// A GPU the display can draw with has a render node; without one every renderer SDL offers
// draws in software.
bool HasRenderNode() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

// SDL counts OpenGL as accelerated even where Mesa draws it on the processor.
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  if (!std::string_view(info.name).starts_with("opengl")) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  if (name == nullptr) return true;
  const std::string_view gl(reinterpret_cast<const char*>(name));
  for (const std::string_view software : {"llvmpipe", "softpipe", "Software", "swrast"}) {
    if (gl.find(software) != std::string_view::npos) return true;
  }
  return false;
}

bool IsXrgb(const SDL_Surface* surface) {
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

constexpr PixelRect kWholeScreen{0, 0, screen::kWidth, screen::kHeight};

// True when a window manager draws a frame around the window: its frame's sizes are known.
bool WindowManagerFrames(SDL_Window* window) {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  return SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
         (top > 0 || left > 0 || bottom > 0 || right > 0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(std::optional<int> scale, Scaling scaling,
                                           std::string& error) {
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
  int initialised = 0;
  {
    const UnusedComposeTableSkipped skipped;
    initialised = SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  if (initialised != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  std::unique_ptr<SdlWindow> window(new SdlWindow);
  // Without a display SDL falls back to drivers that show nothing, and the program would run
  // unseen until killed, even when they are asked for by name.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    error = driverNamed ? "SDL_VIDEODRIVER=" + std::string(driver) + " shows no window"
                        : "no display to open a window on";
    return nullptr;
  }
  window->scaling_ = scaling;
  SDL_Rect usable{0, 0, screen::kWidth * scale.value_or(1), screen::kHeight * scale.value_or(1)};
  SDL_GetDisplayUsableBounds(0, &usable);
  const Viewport size = StartingWindow(scale, scaling, usable.w, usable.h);
  const int width = size.width;
  const int height = size.height;
  window->window_ = SDL_CreateWindow("DonDon Jr.", usable.x + (usable.w - width) / 2,
                                     usable.y + (usable.h - height) / 2, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (window->window_ == nullptr) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window->window_, screen::kWidth, screen::kHeight);
  // SDL's own setting of the renderer is followed as it is; otherwise the GPU's renderer where
  // there is one, and the window's surface where frames would be drawn in software anyway.
  const bool rendererNamed = SDL_getenv("SDL_RENDER_DRIVER") != nullptr;
  if (rendererNamed || (HasRenderNode() && GpuMayDrawWindow(window->window_))) {
    window->OpenRenderer(!rendererNamed);
  }
  if (window->renderer_ == nullptr) {
    // The program's own surface, not one SDL would put on a texture of a renderer it picks (and
    // would first try OpenGL out for, at a cost of tens of milliseconds).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window->window_);
    if (surface == nullptr || !IsXrgb(surface)) window->OpenRenderer(false);
  }
  if (window->renderer_ == nullptr && SDL_GetWindowSurface(window->window_) == nullptr) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Keys until the program says it reads text: the input method stays off for them.
  SDL_StopTextInput();
  return window;
}

bool SdlWindow::OpenRenderer(bool acceleratedOnly) {
  renderer_ = SDL_CreateRenderer(window_, -1, acceleratedOnly ? SDL_RENDERER_ACCELERATED : 0);
  if (renderer_ != nullptr && acceleratedOnly && DrawsInSoftware(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (renderer_ == nullptr) return false;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STREAMING,
                               screen::kWidth, screen::kHeight);
  if (texture_ == nullptr) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  return renderer_ != nullptr;
}

SdlWindow::~SdlWindow() {
  if (prescaled_ != nullptr) SDL_DestroyTexture(prescaled_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlWindow::Presenter() const {
  if (renderer_ == nullptr) return "surface";
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  return info.name != nullptr ? info.name : "";
}

void SdlWindow::ExpectText(bool text, int row, int column, int lastColumn) {
  if (text == textExpected_ && row == textRow_ && column == textColumn_ &&
      lastColumn == lastTextColumn_) {
    return;
  }
  if (text != textExpected_ || row != textRow_ || column != textColumn_) placed_ = false;
  textExpected_ = text;
  textRow_ = row;
  textColumn_ = column;
  lastTextColumn_ = lastColumn;
}

int SdlWindow::MillisecondsToNextChange() const {
  return blinking_ ? MillisecondsToBlinkChange(SDL_GetTicks64()) : -1;
}

void SdlWindow::Show(const screen::Screen& screen, const Preedit& preedit) {
  if (!visible_) {
    SDL_ShowWindow(window_);
    visible_ = true;
    Invalidate();
  }
  if (!placed_ && textExpected_) PlaceInputMethod(textRow_, textColumn_);
  placed_ = true;
  const auto changed = picture_.Update(screen, BlinkVisible(SDL_GetTicks64()), preedit,
                                       {textRow_, textColumn_, lastTextColumn_});
  if (!changed.empty()) blinking_ = ShowsBlinkingText(screen);
  if (whole_ || !changed.empty()) Present(picture_.Pixels(), changed);
  whole_ = false;
}

void SdlWindow::ShowFrame(std::span<const std::uint32_t> rgba) {
  whole_ = true;
  Present(rgba, {});
  Invalidate();
}

std::optional<ScreenPoint> SdlWindow::ScreenPixelAt(int windowX, int windowY) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const Viewport viewport = ScreenIn(width, height);
  if (viewport.width <= 0 || viewport.height <= 0) return std::nullopt;
  const int x = (windowX - viewport.x) * screen::kWidth / viewport.width;
  const int y = (windowY - viewport.y) * screen::kHeight / viewport.height;
  if (windowX < viewport.x || windowY < viewport.y || x >= screen::kWidth || y >= screen::kHeight) {
    return std::nullopt;
  }
  return ScreenPoint{x, y};
}

void SdlWindow::Present(std::span<const std::uint32_t> picture,
                        std::span<const PixelRect> changed) {
  if (whole_) changed = {&kWholeScreen, 1};
  if (renderer_ != nullptr) {
    PresentWithRenderer(picture, changed);
  } else {
    PresentOnSurface(picture, changed);
  }
}

void SdlWindow::PresentWithRenderer(std::span<const std::uint32_t> picture,
                                    std::span<const PixelRect> changed) {
  const int pitch = screen::kWidth * static_cast<int>(sizeof(std::uint32_t));
  for (const PixelRect& rect : changed) {
    const SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
    SDL_UpdateTexture(texture_, &area, picture.data() + rect.y * screen::kWidth + rect.x, pitch);
  }
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Viewport viewport = ScreenIn(width, height);
  const SDL_Rect target{viewport.x, viewport.y, viewport.width, viewport.height};
  // Sharp at any size: squares of a whole number of pixels (nearest), then one smooth step
  // down to the window's size.
  const int whole = (viewport.width + screen::kWidth - 1) / screen::kWidth;
  SDL_Texture* shown = texture_;
  if (whole * screen::kWidth != viewport.width) {
    if (SDL_Texture* prescaled = Prescaled(whole);
        prescaled != nullptr && SDL_SetRenderTarget(renderer_, prescaled) == 0) {
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
      shown = prescaled;
    }
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, shown, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

SDL_Texture* SdlWindow::Prescaled(int scale) {
  if (scale == prescale_) return prescaled_;
  if (prescaled_ != nullptr) SDL_DestroyTexture(prescaled_);
  prescale_ = scale;
  prescaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                 screen::kWidth * scale, screen::kHeight * scale);
  if (prescaled_ != nullptr) SDL_SetTextureScaleMode(prescaled_, SDL_ScaleModeLinear);
  return prescaled_;
}

void SdlWindow::PresentOnSurface(std::span<const std::uint32_t> picture,
                                 std::span<const PixelRect> changed) {
  // The surface is made anew after a resize; asking for it is cheap otherwise.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  onSurface_.Fit(ScreenIn(surface->w, surface->h));
  if (onSurface_.Target().width < screen::kWidth) {
    // Smaller than the screen (the minimum size kept it from that): nothing fits to draw.
    SDL_FillRect(surface, nullptr, 0);
    SDL_UpdateWindowSurface(window_);
    return;
  }
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  if (whole_) SDL_FillRect(surface, nullptr, 0);
  changedOnWindow_.clear();
  for (const PixelRect& rect : changed) {
    const PixelRect drawn = onSurface_.Draw(picture, rect, surface->pixels, surface->pitch);
    changedOnWindow_.push_back({drawn.x, drawn.y, drawn.width, drawn.height});
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole_) {
    SDL_UpdateWindowSurface(window_);
    return;
  }
  SDL_UpdateWindowSurfaceRects(window_, changedOnWindow_.data(),
                               static_cast<int>(changedOnWindow_.size()));
}

// Without a window manager nobody moves and sizes a window that goes full screen: the program
// makes it cover the display itself first, and puts it back as it was afterwards.
void SdlWindow::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (full) {
    SDL_SetWindowFullscreen(window_, 0);
    if (!framed_) {
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
  } else if (WindowManagerFrames(window_)) {
    // A window manager keeps the window's place and size across full screen itself; placing
    // the window again here, before it has framed it anew, puts it a frame's height lower.
    framed_ = true;
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    framed_ = false;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  Invalidate();
}

// Puts the input method's candidate window at the text cell, in window coordinates.
void SdlWindow::PlaceInputMethod(int row, int column) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const Viewport viewport = ScreenIn(width, height);
  const int cellWidth = viewport.width / screen::kColumns;
  const int cellHeight = viewport.height / screen::kRows;
  SDL_Rect cursor{viewport.x + (column - 1) * cellWidth, viewport.y + (row - 1) * cellHeight,
                  cellWidth, cellHeight};
  SDL_SetTextInputRect(&cursor);
}

}  // namespace platform
