// Shows a few areas of the window's back buffer alone, without a swap, where the window system offers it
// (X11 with GLX_MESA_copy_sub_buffer, as Mesa's drivers do): a frame that changed in a few places then
// costs the window system only those places. Elsewhere (Wayland, the offscreen driver of a headless run)
// there is no such copy and frames are swapped whole.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/FrameRecord.h"

class AreaCopy {
public:
    // Looks for the copy in the GL context of the window, which is current; false when there is none.
    bool open(SDL_Window* window);
    bool available() const { return display_ != nullptr; }
    // Copies the areas (window pixels, rows top-down) of the back buffer into the window; everything drawn
    // before is drawn first.
    void show(const std::vector<FrameArea>& areas) const;

private:
    SDL_Window* window_ = nullptr;
    // The X display and the GLX drawable of the window (X11 types stay in the source).
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};
