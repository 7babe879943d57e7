// The desktop's GL context: what is settled before SDL makes it.
#include "platform/sdl/GlContext.h"

#include <cstdlib>

void rasteriseOnDrawingThread()
{
    // Read by llvmpipe when its screen is made, with the window system's first GL call.
    setenv("LP_NUM_THREADS", "0", 0);
}
