// What both display back ends do alike: opening and closing, the frame's presentation (screenshots, the
// presenter's plan, then the back end shows it and waits), the letterbox mapping of pointer positions, the
// work between two frames, and the answers that come from the input and the renderer rather than the
// window. Each back end provides the rest (Backend.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/Audio.h"
#include "platform/Display.h"
#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/PlatformInternal.h"
#include "platform/Renderer.h"
#include "platform/SpriteData.h"
#include "platform/SpriteDecoder.h"

namespace {

struct SharedDisplay {
    // Opened once: with a window, or with none at all in a run without video.
    bool created = false;
    long frame = 0;
};

SharedDisplay display;

// What the presenter needs to know of this moment: the window's size, the frame, the pointer, and whether
// the window is seen and keeps its picture.
FrameMoment momentNow()
{
    FrameMoment moment;
    backendDrawableSize(moment.width, moment.height);
    moment.frame = display.frame;
    moment.pointerX = pointerX();
    moment.pointerY = pointerY();
    moment.unseen = !backendFrameSeen();
    moment.keepsPicture = backendKeepsPicture();
    return moment;
}

}  // namespace

DisplayHandle openDisplay(int /*width*/, int /*height*/, int depth, int /*hertz*/)
{
    const bool firstOpen = !display.created;
    // Without video there is no window and no renderer: every drawing call does nothing.
    if (!platformOptions().nullVideo && !openBackendDisplay(depth == 32, firstOpen)) {
        return 0;
    }
    display.created = true;
    Renderer::setDrawing(true);
    redrawNextFrame();
    if (firstOpen) {
        clearFrame();
        pumpEvents(0);
    }
    return 1;
}

void closeDisplay(DisplayHandle /*handle*/)
{
    backendDisplayClosed();
    Renderer::setDrawing(false);
}

void clearFrame()
{
    if (Renderer* renderer = Renderer::drawing()) {
        renderer->presenter().clear();
    }
}

void setRestfulShowing(bool restful)
{
    if (Renderer* renderer = Renderer::live()) {
        renderer->presenter().setRestful(restful);
    }
}

void presentFrame()
{
    Renderer* renderer = Renderer::drawing();
    bool swap = false;
    std::vector<FrameArea> areas;
    if (renderer != nullptr) {
        // Nothing is sent to GL before this: a screenshot draws what it needs, and an unchanged frame is
        // not drawn at all.
        for (const Screenshot& shot : platformOptions().screenshots) {
            if (shot.frame == display.frame && !saveScreenshot(shot.path)) {
                std::fprintf(stderr, "OVIX: cannot write the screenshot %s\n", shot.path.c_str());
            }
        }
        PresentedFrame presented = renderer->presenter().present(momentNow());
        swap = presented.needsSwap();
        if (presented.inPart) {
            areas.swap(presented.windowAreas);
        }
    }
    backendShowFrame(renderer != nullptr, swap, areas);
    betweenFrames(display.frame);
}

void keepFrameSoFar()
{
    if (Renderer* renderer = Renderer::drawing()) {
        renderer->presenter().keepDrawing();
    }
}

void beginFrameAsKept()
{
    if (Renderer* renderer = Renderer::drawing()) {
        renderer->presenter().beginWithKept();
    }
}

void showFrameAgain()
{
    Renderer* renderer = Renderer::drawing();
    if (renderer == nullptr) {
        return;
    }
    PresentedFrame presented = renderer->presenter().present(momentNow());
    std::vector<FrameArea> areas;
    if (presented.inPart) {
        areas.swap(presented.windowAreas);
    }
    backendShowFrame(true, presented.needsSwap(), areas);
}

void skipFrame()
{
    clearFrame();
    betweenFrames(display.frame);
}

long frameNumber()
{
    return display.frame;
}

void restartFrameCount()
{
    display.frame = 0;
}

void finishDrawing()
{
    if (Renderer* renderer = Renderer::drawing()) {
        renderer->device().finish();
    }
}

bool saveScreenshot(const std::string& path)
{
    Renderer* renderer = Renderer::live();
    if (renderer == nullptr) {
        std::fprintf(stderr, "OVIX: no screenshot without video (%s)\n", path.c_str());
        return false;
    }
    std::vector<uint8_t> rgb;
    renderer->presenter().readPicture(rgb);
    return keepBackendScreenshot(path, display.frame, rgb);
}

void redrawNextFrame()
{
    if (Renderer* renderer = Renderer::live()) {
        renderer->presenter().forceDraw();
    }
}

std::string frameTimeReport()
{
    const FrameCounts counts = frameCounts();
    return backendPacingReport() + std::to_string(counts.skipped) + " of " + std::to_string(display.frame)
           + " frames equalled the one on the screen and were not drawn, " + std::to_string(counts.partlyDrawn)
           + " were drawn only where they changed\n";
}

void windowToLogical(int windowX, int windowY, int& logicalX, int& logicalY)
{
    double width = logicalWidth;
    double height = logicalHeight;
    backendPointerSpace(width, height);
    letterboxToLogical(width, height, windowX, windowY, logicalX, logicalY);
}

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

void deliverDecodedPictures()
{
    Renderer* renderer = Renderer::drawing();
    for (SpriteDecoder::Finished& done : SpriteDecoder::takeFinished()) {
        // A failed decoding ends the program here.
        if (!done.sprite->adopt(done.ok, std::move(done.image), done.error)) {
            continue;
        }
        if (renderer != nullptr) {
            renderer->makeTexture(*done.sprite);
        } else {
            // Nothing is drawn: keep only what the collision test reads.
            done.sprite->uploaded();
        }
    }
}

void betweenFrames(long& frame)
{
    // Pictures decoded since the last frame get their textures now, between frames.
    deliverDecodedPictures();
    // Without a renderer (a run without video) no sprite has a texture to let go of when it goes.
    if (Renderer::live() == nullptr) {
        std::vector<uint32_t> gone;
        SpriteData::takeGoneHandles(gone);
    }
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
