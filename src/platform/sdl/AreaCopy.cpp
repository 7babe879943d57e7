#include "platform/sdl/AreaCopy.h"

#include <SDL_syswm.h>
#include <epoxy/glx.h>


bool AreaCopy::open(SDL_Window* window)
{
    display_ = nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    ::Display* display = info.info.x11.display;
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (display == nullptr || drawable == 0
        || !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer")) {
        return false;
    }
    window_ = window;
    display_ = display;
    drawable_ = drawable;
    return true;
}

void AreaCopy::show(const std::vector<FrameArea>& areas) const
{
    if (display_ == nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    for (const FrameArea& area : areas) {
        // The window's rows run bottom-up.
        glXCopySubBufferMESA(static_cast<::Display*>(display_), drawable_, area.left, height - area.bottom,
                             area.right - area.left, area.bottom - area.top);
    }
}
