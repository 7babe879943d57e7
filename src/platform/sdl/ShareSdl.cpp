// The desktop's clipboard, through SDL; a headless run prints what it would copy.
#include <SDL.h>

#include <cstdio>

#include "platform/Platform.h"
#include "platform/Share.h"

namespace {

CopyState state = CopyState::Idle;

}  // namespace

void copyText(const std::string& text)
{
    if (platformOptions().headless) {
        std::printf("OVIX: copied %s\n", text.c_str());
        std::fflush(stdout);
        state = CopyState::Copied;
        return;
    }
    state = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0 ? CopyState::Copied
                                                                                         : CopyState::Failed;
}

void copyRunLink(const std::string& /*path*/)
{
    state = CopyState::Failed;
}

CopyState copyState()
{
    return state;
}

bool sharesAsLinks()
{
    return false;
}

bool saveFileToDevice(const std::string& /*path*/, const std::string& /*name*/)
{
    return false;
}
