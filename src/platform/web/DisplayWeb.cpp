// The browser's display: a WebGL 2 context on the page's canvas, which fills the window; the renderer
// letterboxes the 800 x 600 picture into it as the desktop's full screen does. The game runs in frames of
// 1/60 s of wall time whatever the display's refresh rate: at each of the browser's animation frames it
// runs the frames that fell due since the last one (none on a display faster than 60 Hz, up to four on a
// device too slow to keep up) and shows only the last picture. A headless run (replays and tests) runs its
// frames one after the other as fast as it can, handing control back to the browser in between.
#include "platform/Display.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/Audio.h"
#include "platform/Backend.h"
#include "platform/FontData.h"
#include "platform/Input.h"
#include "platform/PlatformInternal.h"
#include "platform/Renderer.h"
#include "platform/SpriteDecoder.h"
#include "platform/Sprite.h"

namespace {

constexpr const char* canvasSelector = "#canvas";

struct DisplayState {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    // The canvas's size on the page (CSS pixels) and in drawing-buffer pixels.
    double cssWidth = logicalWidth;
    double cssHeight = logicalHeight;
    // Zero until first set.
    int width = 0;
    int height = 0;
};

DisplayState display;

// Game frames against the wall clock in a paced run.
struct WallPacing {
    static constexpr double frameMillis = 1000.0 / 60.0;
    // At most this many frames run in one animation frame: below 15 animation frames a second the game
    // slows down rather than spending ever longer catching up.
    static constexpr int mostFramesPerAnimationFrame = 4;
    // Animation frames further apart than this are a pause (a stalled page, a long load), not a slow
    // device: the time is not caught up.
    static constexpr double pauseMillis = 250.0;
    // A frame falls due this much early, so that the jitter of a 60 Hz display's time stamps neither
    // skips a frame nor runs two.
    static constexpr double earlyMillis = frameMillis / 4.0;

    // The wall time up to which game frames have run.
    double gameTime = 0.0;
    double lastAnimationFrame = 0.0;
    // Frames still to run before the next animation frame, the one being built included.
    int framesLeft = 1;
    bool started = false;
    // The window was inactive at the last wait: the game was suspended, its time is not caught up.
    bool wasInactive = false;
};

WallPacing pacing;

// Waits for the browser's next animation frame (the page is shown, input and other tasks run meanwhile);
// animationFrameTime() then gives its time stamp in milliseconds.
EM_ASYNC_JS(void, waitForAnimationFrame, (), {
    await new Promise(function(resolve) {
        requestAnimationFrame(function(time) {
            Module['animationFrameTime'] = time;
            resolve();
        });
    });
});

EM_JS(double, animationFrameTime, (), {
    return Module['animationFrameTime'];
});

// Lets the browser run its waiting tasks (events, network, storage) without waiting for a frame.
EM_ASYNC_JS(void, yieldToBrowser, (), {
    await new Promise(function(resolve) {
        var channel = new MessageChannel();
        channel.port1.onmessage = function() { resolve(); };
        channel.port2.postMessage(0);
    });
});

// The page hears of every shown frame (its loading bar goes, the tests count frames).
EM_JS(void, announceFrame, (int frame, int shown), {
    if (Module['onGameFrame']) Module['onGameFrame'](frame, shown);
});

// The logical picture of a frame asked for with --screenshot, kept for the page (rows top-down, RGB); 1 when
// it was kept.
EM_JS(int, keepScreenshot, (int frame, const unsigned char* rgb, int bytes), {
    try {
        Module['screenshots'] = Module['screenshots'] || {};
        Module['screenshots'][frame] = HEAPU8.slice(rgb, rgb + bytes);
        return Module['screenshots'][frame].length === bytes ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

// A headless run shown at the page's own pace from this frame on (measurements of a late scene); 0: never.
EM_JS(int, pacedFromFrame, (), {
    return Module['pacedFrom'] | 0;
});

EM_JS(void, setPointerShown, (int shown), {
    var canvas = Module['canvas'];
    if (canvas) canvas.style.cursor = shown ? 'default' : 'none';
});

EM_JS(void, setPageTitle, (const char* title), {
    document.title = UTF8ToString(title);
});

// Follows the canvas's size on the page: the drawing buffer has one pixel per device pixel.
void followCanvasSize()
{
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    if (emscripten_get_element_css_size(canvasSelector, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS
        || cssWidth < 1.0 || cssHeight < 1.0) {
        return;
    }
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    display.cssWidth = cssWidth;
    display.cssHeight = cssHeight;
    if (width != display.width || height != display.height) {
        emscripten_set_canvas_element_size(canvasSelector, width, height);
        display.width = width;
        display.height = height;
        redrawNextFrame();
    }
}

// Waits for the animation frame at which the next game frames fall due; returns how many there are.
int waitForDueFrames()
{
    const bool inactive = windowInactive();
    for (;;) {
        waitForAnimationFrame();
        const double now = animationFrameTime();
        const bool paused = now - pacing.lastAnimationFrame > WallPacing::pauseMillis;
        if (!pacing.started || inactive || pacing.wasInactive || paused) {
            // One frame now, and the frames after it from here on.
            pacing.gameTime = now - WallPacing::frameMillis;
            pacing.started = true;
        }
        pacing.wasInactive = inactive;
        pacing.lastAnimationFrame = now;
        const double owed = now - pacing.gameTime + WallPacing::earlyMillis;
        int frames = static_cast<int>(std::floor(owed / WallPacing::frameMillis));
        if (frames <= 0) {
            // A display faster than 60 Hz: no frame is due at this animation frame.
            continue;
        }
        if (frames > WallPacing::mostFramesPerAnimationFrame) {
            frames = WallPacing::mostFramesPerAnimationFrame;
            pacing.gameTime = now - frames * WallPacing::frameMillis;
        }
        pacing.gameTime += frames * WallPacing::frameMillis;
        return frames;
    }
}

bool createContext()
{
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    // A frame equal to the one shown is not drawn again: the canvas must keep its picture.
    attributes.preserveDrawingBuffer = EM_TRUE;
    // WebGL 2 itself has all the game draws with. Turning on every extension the browser offers, as the
    // runtime does unless told not to, costs a few hundred milliseconds at the start in software WebGL.
    attributes.enableExtensionsByDefault = EM_FALSE;
    // The canvas takes its size first: each of its width and height set after the context is made
    // reallocates the drawing buffer, two waits on the GPU process of tens of milliseconds each.
    followCanvasSize();
    display.context = emscripten_webgl_create_context(canvasSelector, &attributes);
    if (display.context <= 0) {
        std::fprintf(stderr, "OVIX: cannot open the display: this browser offers no WebGL 2\n");
        return false;
    }
    emscripten_webgl_make_context_current(display.context);
    std::string error;
    if (!Renderer::open(error)) {
        std::fprintf(stderr, "OVIX: cannot open the display: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

void showLoadingPicture(const std::string& /*text*/, int /*x*/, int /*y*/, int /*depth*/)
{
    // The page shows its own loading bar until the first frame.
}

bool openBackendDisplay(bool /*fullscreen*/, bool firstOpen)
{
    // Full screen is the page's business (its button); the canvas is letterboxed either way.
    return !firstOpen || createContext();
}

void backendDisplayClosed() {}

void setWindowTitle(const std::string& title)
{
    setPageTitle(title.c_str());
}

void setWindowIcon()
{
    // The page carries its own icon.
}

namespace {

// Once the loading picture is on the page: SwiftShader compiles what the game draws with while the game
// loads, not in the splash's and the title's first frames.
void warmDrawing()
{
    Renderer* renderer = Renderer::drawing();
    if (renderer == nullptr) {
        return;
    }
    renderer->device().warmUp();
    redrawNextFrame();
}

// A headless run is shown at the page's own pace from the frame the page asks for on.
bool pacedFrame()
{
    const int pacedFrom = pacedFromFrame();
    return !platformOptions().headless || (pacedFrom > 0 && frameNumber() >= pacedFrom);
}

}  // namespace

void backendDrawableSize(int& width, int& height)
{
    followCanvasSize();
    width = display.width;
    height = display.height;
}

bool backendFrameSeen()
{
    // Of several frames that fall due at one animation frame, only the last is shown.
    return !pacedFrame() || pacing.framesLeft <= 1;
}

bool backendKeepsPicture()
{
    // The canvas keeps its drawing buffer (preserveDrawingBuffer), but the page composites it whole at
    // every frame shown whatever changed in it: the picture is copied into it whole.
    return false;
}

void backendShowFrame(bool /*drawn*/, bool swap, const std::vector<FrameArea>& /*areas*/)
{
    // The canvas shows what was drawn once control is back with the browser.
    announceFrame(static_cast<int>(frameNumber()), swap ? 1 : 0);
    if (!pacedFrame()) {
        yieldToBrowser();
    } else if (pacing.framesLeft > 1) {
        // The next frame is due already: built at once.
        --pacing.framesLeft;
    } else {
        pacing.framesLeft = waitForDueFrames();
    }
    if (frameNumber() == 0) {
        warmDrawing();
    }
}

void hidePointer()
{
    setPointerShown(0);
}

void showPointer()
{
    setPointerShown(1);
}

void setDisplayLostHandler(void (*/*handler*/)())
{
    // A page's canvas cannot be taken away from under the game.
}

bool keepBackendScreenshot(const std::string& /*path*/, long frame, const std::vector<uint8_t>& rgb)
{
    // The page has no files to write a picture to: the picture is kept for it by frame number.
    const std::size_t whole = static_cast<std::size_t>(logicalWidth) * logicalHeight * 3;
    return rgb.size() == whole
           && keepScreenshot(static_cast<int>(frame), rgb.data(), static_cast<int>(rgb.size())) == 1;
}

std::string backendPacingReport()
{
    return "";
}

void backendPointerSpace(double& width, double& height)
{
    // Event positions are in the canvas's CSS pixels.
    width = display.cssWidth;
    height = display.cssHeight;
}
