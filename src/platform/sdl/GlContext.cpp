// The desktop's GL context, as the renderer asks after it.
#include <SDL.h>

#include "platform/Backend.h"

bool glContextCurrent()
{
    // After the video system is shut down there is no context left to ask.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GL_GetCurrentContext() != nullptr;
}
