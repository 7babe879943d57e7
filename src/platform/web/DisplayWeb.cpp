// The browser's display: a WebGL 2 context on the page's canvas, which fills the window; the renderer
// letterboxes the 800 x 600 picture into it as the desktop's full screen does. A frame is shown by handing
// control back to the browser until its next animation frame (the page's own pacing), or at once in a
// headless run (replays and tests), which then goes as fast as it can.
#include "platform/Display.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/Audio.h"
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
    bool open = false;
    bool created = false;
    long frame = 0;
    // The canvas's size on the page (CSS pixels) and in drawing-buffer pixels.
    double cssWidth = logicalWidth;
    double cssHeight = logicalHeight;
    // Zero until first set.
    int width = 0;
    int height = 0;
};

DisplayState display;

// Waits for the browser's next animation frame (the page is shown, input and other tasks run meanwhile).
EM_ASYNC_JS(void, waitForAnimationFrame, (), {
    await new Promise(function(resolve) { requestAnimationFrame(function() { resolve(); }); });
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

// The logical picture of a frame asked for with --screenshot, kept for the page (rows top-down, RGB).
EM_JS(void, keepScreenshot, (int frame, const unsigned char* rgb, int bytes), {
    Module['screenshots'] = Module['screenshots'] || {};
    Module['screenshots'][frame] = HEAPU8.slice(rgb, rgb + bytes);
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
    display.context = emscripten_webgl_create_context(canvasSelector, &attributes);
    if (display.context <= 0) {
        std::fprintf(stderr, "OVIX: cannot open the display: this browser offers no WebGL 2\n");
        return false;
    }
    emscripten_webgl_make_context_current(display.context);
    followCanvasSize();
    std::string error;
    if (!Renderer::open(error)) {
        std::fprintf(stderr, "OVIX: cannot open the display: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool glContextCurrent()
{
    return display.context > 0 && emscripten_webgl_get_current_context() == display.context;
}

void showLoadingPicture(const std::string& /*text*/, int /*x*/, int /*y*/, int /*depth*/)
{
    // The page shows its own loading bar until the first frame.
}

DisplayHandle openDisplay(int /*width*/, int /*height*/, int /*depth*/, int /*hertz*/)
{
    // Full screen is the page's business (its button); the canvas is letterboxed either way.
    const bool firstOpen = !display.created;
    if (firstOpen && !platformOptions().nullVideo && !createContext()) {
        return 0;
    }
    display.created = true;
    display.open = true;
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
    display.open = false;
    Renderer::setDrawing(false);
}

void setWindowTitle(const std::string& title)
{
    setPageTitle(title.c_str());
}

void setWindowIcon()
{
    // The page carries its own icon.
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
    bool shown = false;
    Renderer* renderer = Renderer::drawing();
    if (renderer != nullptr) {
        for (const Screenshot& shot : platformOptions().screenshots) {
            if (shot.frame == display.frame) {
                saveScreenshot(shot.path);
            }
        }
        followCanvasSize();
        shown = renderer->presenter()
                    .present(FrameMoment{display.width, display.height, display.frame, pointerX(), pointerY()})
                    .needsSwap();
    }
    announceFrame(static_cast<int>(display.frame), shown ? 1 : 0);
    const int pacedFrom = pacedFromFrame();
    if (platformOptions().headless && (pacedFrom <= 0 || display.frame < pacedFrom)) {
        yieldToBrowser();
    } else {
        waitForAnimationFrame();
    }
    betweenFrames(display.frame);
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

long frameNumber()
{
    return display.frame;
}

void finishDrawing()
{
    if (Renderer* renderer = Renderer::drawing()) {
        renderer->device().finish();
    }
}

bool saveScreenshot(const std::string& /*path*/)
{
    // The page has no files to write a picture to: the picture is kept for it by frame number.
    Renderer* renderer = Renderer::live();
    if (renderer == nullptr) {
        return false;
    }
    std::vector<uint8_t> rgb;
    renderer->presenter().readPicture(rgb);
    keepScreenshot(static_cast<int>(display.frame), rgb.data(), static_cast<int>(rgb.size()));
    return true;
}

std::string frameTimeReport()
{
    return std::to_string(frameCounts().skipped) + " of " + std::to_string(display.frame)
           + " frames equalled the one on the screen and were not drawn\n";
}

void redrawNextFrame()
{
    if (Renderer* renderer = Renderer::live()) {
        renderer->presenter().forceDraw();
    }
}

void windowToLogical(int windowX, int windowY, int& logicalX, int& logicalY)
{
    // Event positions are in the canvas's CSS pixels.
    letterboxToLogical(display.cssWidth, display.cssHeight, windowX, windowY, logicalX, logicalY);
}
