// Watching the X connection under the window: a server that goes away or a window destroyed from outside
// would otherwise end the program inside Xlib, through exit(), in the middle of a frame.
#pragma once

#include <SDL.h>

// Installs the X error handlers for this window when SDL draws through X11; does nothing on other video
// drivers. Call once the window and its GL context exist.
void watchDisplayConnection(SDL_Window* window);
// Ends the program after the display was lost: the game's handler (settings), one line on standard error
// naming the reason, exit status 1. Never returns.
[[noreturn]] void endAfterLostDisplay(const char* reason);
