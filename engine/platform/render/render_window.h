#pragma once

#include <cstdint>

// What a window must be made with so that the renderer can draw into it. On
// X11 the pixel format (depth and stencil bits) is chosen when the window is
// created, so whoever creates the window calls SetRenderWindowAttributes just
// before SDL_CreateWindow and adds kRenderWindowFlags to the window flags.
void SetRenderWindowAttributes();

extern const uint32_t kRenderWindowFlags;  // SDL_WINDOW_OPENGL
