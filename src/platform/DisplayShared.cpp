// What both display back ends do alike: the letterbox mapping of pointer positions, the work between two
// frames, and the answers that come from the input and the renderer rather than the window.
#include <algorithm>
#include <cmath>

#include "platform/Audio.h"
#include "platform/Display.h"
#include "platform/PlatformInternal.h"
#include "platform/Renderer.h"
#include "platform/SpriteDecoder.h"

void letterboxToLogical(double width, double height, int windowX, int windowY, int& logicalX, int& logicalY)
{
    const double scale = std::min(width / logicalWidth, height / logicalHeight);
    if (scale <= 0.0) {
        logicalX = windowX;
        logicalY = windowY;
        return;
    }
    const double left = (width - logicalWidth * scale) / 2.0;
    const double top = (height - logicalHeight * scale) / 2.0;
    logicalX = static_cast<int>(std::floor((windowX - left) / scale));
    logicalY = static_cast<int>(std::floor((windowY - top) / scale));
}

void betweenFrames(long& frame)
{
    // Pictures decoded since the last frame get their textures now, between frames.
    SpriteDecoder::deliverFinished();
    ++frame;
    if (clockIsVirtual()) {
        advanceVirtualClock();
    }
    updateAudio();
    pumpEvents(frame);
}

FrameCounts frameCounts()
{
    Renderer* renderer = Renderer::live();
    return renderer != nullptr ? renderer->presenter().counts() : FrameCounts{};
}

// The input helper keeps the window's state as of the last pumped events (replayed ones included).
bool windowInactive()
{
    return !inputWindowActive();
}

bool closeRequested()
{
    return inputCloseRequested();
}
