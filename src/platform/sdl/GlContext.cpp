// The desktop's GL context, as the renderer asks after it.
#include "platform/sdl/GlContext.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/Backend.h"

void rasteriseOnDrawingThread()
{
    // Read by llvmpipe when its screen is made, with the window system's first GL call.
    setenv("LP_NUM_THREADS", "0", 0);
}

bool glContextCurrent()
{
    // After the video system is shut down there is no context left to ask.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GL_GetCurrentContext() != nullptr;
}
