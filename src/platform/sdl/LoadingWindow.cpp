#include "platform/sdl/LoadingWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/DisplayLoss.h"
#include "platform/FontData.h"
#include "platform/LogicalSize.h"
#include "platform/SpriteData.h"

namespace {


int dropEventsOfWindow(void* windowId, SDL_Event* event)
{
    const bool ofWindow = event->type == SDL_WINDOWEVENT && event->window.windowID == *static_cast<Uint32*>(windowId);
    return ofWindow ? 0 : 1;
}

// Puts the picture, one grey byte a pixel, on a black 800 x 600 surface: only its pixels that are not
// black are written.
void paint(const std::vector<uint8_t>& picture, SDL_Surface* surface)
{
    SDL_LockSurface(surface);
    auto* rows = static_cast<uint8_t*>(surface->pixels);
    const int bytes = surface->format->BytesPerPixel;
    for (int y = 0; y < logicalHeight; ++y) {
        for (int x = 0; x < logicalWidth; ++x) {
            const uint8_t grey = picture[static_cast<size_t>(y) * logicalWidth + x];
            if (grey == 0) {
                continue;
            }
            const Uint32 pixel = SDL_MapRGB(surface->format, grey, grey, grey);
            SDL_memcpy(rows + static_cast<ptrdiff_t>(y) * surface->pitch + static_cast<ptrdiff_t>(x) * bytes,
                       &pixel, static_cast<size_t>(bytes));
        }
    }
    SDL_UnlockSurface(surface);
}

// Largest picture of the right shape that fits, smoothed, black bars around it: as the display shows it
// on a window of any other size.
bool paintScaled(const std::vector<uint8_t>& picture, SDL_Surface* target)
{
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, logicalWidth, logicalHeight,
                                                         target->format->BitsPerPixel, target->format->format);
    if (source == nullptr) {
        return false;
    }
    SDL_FillRect(source, nullptr, SDL_MapRGB(source->format, 0, 0, 0));
    paint(picture, source);
    const double scale = std::min(static_cast<double>(target->w) / logicalWidth,
                                  static_cast<double>(target->h) / logicalHeight);
    SDL_Rect place{0, 0, static_cast<int>(logicalWidth * scale + 0.5), static_cast<int>(logicalHeight * scale + 0.5)};
    place.x = (target->w - place.w) / 2;
    place.y = (target->h - place.h) / 2;
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    bool drawn = SDL_SoftStretchLinear(source, nullptr, target, &place) == 0;
    if (!drawn) {
        drawn = SDL_BlitScaled(source, nullptr, target, &place) == 0;
    }
    SDL_FreeSurface(source);
    return drawn;
}

}  // namespace

std::vector<uint8_t> LoadingWindow::picture(const FontData& font, const std::string& text, int x, int y)
{
    std::vector<uint8_t> grey(static_cast<size_t>(logicalWidth) * logicalHeight, 0);
    const SpriteData& atlas = *font.atlas();
    const int baseline = y + font.ascender();
    font.forEachGlyph(text, [&](const Glyph& glyph, int pen) {
        for (int row = 0; row < glyph.height; ++row) {
            const int pixelY = baseline + glyph.offsetY + row;
            if (pixelY < 0 || pixelY >= logicalHeight) {
                continue;
            }
            for (int column = 0; column < glyph.width; ++column) {
                const int pixelX = x + pen + glyph.offsetX + column;
                if (pixelX < 0 || pixelX >= logicalWidth) {
                    continue;
                }
                int step = 0;
                const float coverage = *atlas.alphaAt(glyph.atlasX + column, glyph.atlasY + row, step) / 255.0f;
                // White over what is there, weighed by the coverage, as the display blends text.
                uint8_t& pixel = grey[static_cast<size_t>(pixelY) * logicalWidth + pixelX];
                const float blended = coverage + (pixel / 255.0f) * (1.0f - coverage);
                pixel = static_cast<uint8_t>(std::lround(std::min(blended, 1.0f) * 255.0f));
            }
        }
    });
    return grey;
}

std::unique_ptr<LoadingWindow> LoadingWindow::open(const std::vector<uint8_t>& picture, bool fullscreen)
{
    if (picture.size() != static_cast<size_t>(logicalWidth) * logicalHeight
        || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
    if (fullscreen) {
        // Covers the desktop at once, as the display will: a plain window, which every window manager lets
        // fill the screen.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else {
        // A splash window to a window manager: no frame, nothing to arrange.
        SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_SPLASH");
    }
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, logicalWidth,
                                          logicalHeight, flags);
    SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
    if (window == nullptr) {
        return nullptr;
    }
    std::unique_ptr<LoadingWindow> loading(new LoadingWindow(window));
    // From here on a display that goes away ends the game cleanly, as it does once the game's window is up.
    watchDisplayConnection(window);
    if (!loading->show(picture)) {
        return nullptr;
    }
    return loading;
}

bool LoadingWindow::show(const std::vector<uint8_t>& picture)
{
    // Drawn by the window system itself: SDL would otherwise make the surface a texture of a GL renderer,
    // and loading GL is the very wait this window is there to cover.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (target == nullptr) {
        return false;
    }
    bool drawn = true;
    if (target->w == logicalWidth && target->h == logicalHeight) {
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        paint(picture, target);
    } else {
        drawn = paintScaled(picture, target);
    }
    return drawn && SDL_UpdateWindowSurface(window_) == 0;
}

LoadingWindow::~LoadingWindow()
{
    Uint32 id = SDL_GetWindowID(window_);
    SDL_DestroyWindow(window_);
    SDL_FilterEvents(dropEventsOfWindow, &id);
}
