#include "platform/sdl/DisplayLoss.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Display.h"
#include "platform/PlatformInternal.h"

namespace {

void (*lostHandler)() = nullptr;
Window watchedWindow = 0;

// Xlib calls this when the connection breaks (server gone, or the client killed by another one). Returning
// would make Xlib call exit() itself, so it never returns.
int onConnectionLost(Display* /*connection*/)
{
    endAfterLostDisplay("the connection to the X server was closed");
}

// Requests on a window that no longer exists fail; any other protocol error is reported once and the game
// goes on, where Xlib's own handler would end it.
int onProtocolError(Display* connection, XErrorEvent* error)
{
    const bool windowGone = (error->error_code == BadWindow || error->error_code == BadDrawable)
                            && watchedWindow != 0 && error->resourceid == watchedWindow;
    if (windowGone) {
        endAfterLostDisplay("the window was destroyed");
    }
    static bool reported = false;
    if (!reported) {
        reported = true;
        char text[256] = {};
        XGetErrorText(connection, error->error_code, text, sizeof(text));
        std::fprintf(stderr, "OVIX: X error ignored: %s (request %d)\n", text, static_cast<int>(error->request_code));
    }
    return 0;
}

}  // namespace

void setDisplayLostHandler(void (*handler)())
{
    lostHandler = handler;
}

void watchDisplayConnection(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    watchedWindow = info.info.x11.window;
    XSetIOErrorHandler(onConnectionLost);
    XSetErrorHandler(onProtocolError);
}

void endAfterLostDisplay(const char* reason)
{
    // Only file writes from here on: the display and everything drawn on it are gone.
    static bool ending = false;
    if (!ending) {
        ending = true;
        if (lostHandler != nullptr) {
            lostHandler();
        }
        finishRecording();
        std::fprintf(stderr, "OVIX: the display was lost (%s); the game ends, settings kept\n", reason);
        std::fflush(stderr);
    }
    // Nothing of the program may be torn down now: its objects are in the middle of a frame and their
    // textures belong to a connection that no longer exists.
    std::_Exit(1);
}
