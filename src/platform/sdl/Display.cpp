#include "platform/Display.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/Audio.h"
#include "platform/Backend.h"
#include "platform/sdl/AreaCopy.h"
#include "platform/sdl/DisplayLoss.h"
#include "platform/FontData.h"
#include "platform/FramePacer.h"
#include "platform/sdl/GlContext.h"
#include "platform/ImageLoader.h"
#include "platform/Input.h"
#include "platform/sdl/LoadingWindow.h"
#include "platform/PlatformInternal.h"
#include "platform/Renderer.h"
#include "platform/SpriteDecoder.h"
#include "platform/Sprite.h"

namespace {

// One window and one GL context live from the first openDisplay to the end of the program: switching
// between window and full screen changes the window, so every texture stays valid.
struct DisplayState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Shows the loading picture until the first frame of the window above it is on the screen.
    std::unique_ptr<LoadingWindow> loading;
    std::string title = "OVIX";
    FramePacer pacer;
    // Shows a frame that changed in a few areas by copying them alone, where the window system can.
    AreaCopy areaCopy;
};

DisplayState display;

void reportFailure(const std::string& reason)
{
    std::fprintf(stderr, "OVIX: cannot open the display: %s\n", reason.c_str());
}

void applyFullscreen(bool fullscreen)
{
    redrawNextFrame();
    SDL_SetWindowFullscreen(display.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen) {
        SDL_SetWindowSize(display.window, logicalWidth, logicalHeight);
    }
}

bool createWindow(bool fullscreen)
{
    if (platformOptions().headless && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    rasteriseOnDrawingThread();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reportFailure(std::string("no video system (") + SDL_GetError() + ")");
        return false;
    }
    // With no screen at all SDL falls back to a driver that draws nowhere: a game nobody sees. Only a
    // headless run, or one that names the driver itself, may have that.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* named = std::getenv("SDL_VIDEODRIVER");
    if (!platformOptions().headless && (named == nullptr || *named == '\0') && driver != nullptr
        && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        reportFailure("no screen found (neither DISPLAY nor WAYLAND_DISPLAY leads to one); "
                      "run with --headless to play without one");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        display.loading.reset();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    const PlatformOptions& options = platformOptions();
    const bool sized = options.windowWidth > 0 && options.windowHeight > 0;
    display.window = SDL_CreateWindow(display.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      sized ? options.windowWidth : logicalWidth,
                                      sized ? options.windowHeight : logicalHeight, flags);
    if (display.window == nullptr) {
        reportFailure(std::string("no window (") + SDL_GetError() + ")");
        display.loading.reset();
        return false;
    }
    display.context = SDL_GL_CreateContext(display.window);
    if (display.context == nullptr) {
        reportFailure(std::string("no OpenGL 3.3 context (") + SDL_GetError() + ")");
        display.loading.reset();
        SDL_DestroyWindow(display.window);
        display.window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(display.window, display.context);
    // A screen refreshing at 60 Hz paces the loop by its retrace, without tearing; any other screen, and a
    // headless run, leaves the swap free (the pacer sleeps, or nothing waits at all).
    SDL_DisplayMode mode{};
    const bool sixtyHertz = SDL_GetWindowDisplayMode(display.window, &mode) == 0 && mode.refresh_rate >= 59
                            && mode.refresh_rate <= 61;
    const bool vsync = !platformOptions().headless && sixtyHertz && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync) {
        SDL_GL_SetSwapInterval(0);
    }
    display.pacer.useVsync(vsync);
    std::string error;
    if (!Renderer::open(error)) {
        reportFailure(error);
        display.loading.reset();
        SDL_GL_DeleteContext(display.context);
        SDL_DestroyWindow(display.window);
        display.context = nullptr;
        display.window = nullptr;
        return false;
    }
    display.areaCopy.open(display.window);
    watchDisplayConnection(display.window);
    SDL_SetWindowMinimumSize(display.window, logicalWidth / 4, logicalHeight / 4);
    return true;
}

}  // namespace

void showLoadingPicture(const std::string& text, int x, int y, int depth)
{
    const Font font = currentFont();
    if (display.window != nullptr || platformOptions().headless || !font) {
        return;
    }
    display.loading = LoadingWindow::open(LoadingWindow::picture(*font, text, x, y), depth == 32);
}

bool openBackendDisplay(bool fullscreen, bool firstOpen)
{
    if (firstOpen) {
        if (!createWindow(fullscreen)) {
            return false;
        }
    } else {
        applyFullscreen(fullscreen);
    }
    display.pacer.restart();
    return true;
}

void backendDisplayClosed()
{
    display.loading.reset();
}

void setWindowTitle(const std::string& title)
{
    display.title = title;
    if (display.window != nullptr) {
        SDL_SetWindowTitle(display.window, title.c_str());
    }
}

void setWindowIcon()
{
    if (display.window == nullptr) {
        return;
    }
    // A small rescue pod: a dome over a wider body, two splayed legs and a lit window.
    constexpr int size = 32;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) {
        return;
    }
    auto* pixels = static_cast<uint32_t*>(icon->pixels);
    const int pitch = icon->pitch / 4;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double cx = x + 0.5 - 16.0;
            const double cy = y + 0.5;
            uint32_t colour = 0x00000000u;
            const bool dome = cy < 14.0 && (cx * cx) / (11.0 * 11.0) + ((cy - 14.0) * (cy - 14.0)) / (11.0 * 11.0) <= 1.0;
            const bool body = cy >= 14.0 && cy < 22.0 && std::fabs(cx) <= 13.0 - (cy - 14.0) * 0.25;
            const bool leg = cy >= 22.0 && cy < 30.0
                             && (std::fabs(cx - (-7.0 - (cy - 22.0) * 0.6)) < 1.3 || std::fabs(cx - (7.0 + (cy - 22.0) * 0.6)) < 1.3);
            const bool foot = cy >= 29.0 && cy < 31.0 && std::fabs(std::fabs(cx) - 12.0) < 3.0;
            const bool window = (cx * cx) + ((cy - 10.0) * (cy - 10.0)) < 16.0;
            if (window) {
                colour = 0xFF66CCFFu;
            } else if (dome) {
                colour = 0xFFC8CCD4u;
            } else if (body) {
                colour = cy < 16.0 ? 0xFFE08A1Eu : 0xFF8C9098u;
            } else if (leg || foot) {
                colour = 0xFF5A5E66u;
            }
            pixels[y * pitch + x] = colour;
        }
    }
    SDL_SetWindowIcon(display.window, icon);
    SDL_FreeSurface(icon);
}

void backendDrawableSize(int& width, int& height)
{
    SDL_GL_GetDrawableSize(display.window, &width, &height);
}

bool backendFrameSeen()
{
    return true;
}

bool backendKeepsPicture()
{
    return display.areaCopy.available();
}

void backendShowFrame(bool drawn, bool swap, const std::vector<FrameArea>& areas)
{
    const bool paced = drawn && !platformOptions().headless;
    const bool vsync = paced && display.pacer.vsync();
    if (swap && !areas.empty()) {
        // Only these areas changed, and only they were copied into the back buffer: they alone go to the
        // window once the frame is due. There is no swap to wait for the retrace.
        if (paced) {
            finishDrawing();
            display.pacer.sleepUntilDue();
        }
        display.areaCopy.show(areas);
    } else if (swap) {
        if (paced && !vsync) {
            // Drawn to the end first, then the wait, then the swap: frames reach the screen at even
            // intervals however long each took to draw.
            finishDrawing();
            display.pacer.sleepUntilDue();
        }
        SDL_GL_SwapWindow(display.window);
        // The window's first picture is up (the swap went out on the same connection, ahead of this).
        display.loading.reset();
        if (vsync && !display.pacer.swapped()) {
            // The swap did not wait for the retrace after all: the pacer sleeps from now on.
            SDL_GL_SetSwapInterval(0);
        }
    } else if (paced) {
        display.pacer.sleepUntilDue();
    }
    if (paced) {
        display.pacer.countFrame();
    }
}

void hidePointer()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_ShowCursor(SDL_DISABLE);
    }
}

void showPointer()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_ShowCursor(SDL_ENABLE);
    }
}

bool keepBackendScreenshot(const std::string& path, long /*frame*/, const std::vector<uint8_t>& rgb)
{
    // Written beside the target and renamed, so a reader never sees half a picture.
    const std::string temporary = path + ".part";
    std::string error;
    if (!ImageLoader::writeRgbPng(temporary, logicalWidth, logicalHeight, rgb, error)) {
        std::remove(temporary.c_str());
        return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string backendPacingReport()
{
    return display.pacer.report();
}

void backendPointerSpace(double& width, double& height)
{
    if (display.window != nullptr) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(display.window, &w, &h);
        width = w;
        height = h;
    }
}
