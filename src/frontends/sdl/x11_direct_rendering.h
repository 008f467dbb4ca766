// Whether the X server a window is on lets its clients draw on the GPU. One that offers neither
// DRI3 nor DRI2 (Xvfb, a VNC server) does not: OpenGL there is Mesa's software rasteriser even
// on a machine with a GPU, and only trying it out would cost some 100 ms of the start.
#pragma once

#include <SDL.h>

namespace platform {

// True as well for a window on another display system, which the X server has no say in.
bool GpuMayDrawWindow(SDL_Window* window);

}  // namespace platform
