// The loading picture in a plain window, drawn in software while the game's display opens. A software GL
// driver takes a few tenths of a second to load and start before it can show anything; this window shows
// the same picture the display's first frame will, within a few hundredths. It stays until that frame is
// on the screen above it, so the player never sees an empty gap between the two.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FontData;
struct SDL_Window;

class LoadingWindow {
public:
    // The title of the window, told apart from the game's window by tools that look for either.
    static constexpr const char* title = "OVIX loading";

    // The logical 800 x 600 picture as the game's text drawing makes it: black, the text in white in this
    // font, its top-left corner at (x, y). One grey byte a pixel, rows top-down.
    static std::vector<uint8_t> picture(const FontData& font, const std::string& text, int x, int y);

    // Opens the window where the display's picture will appear (in full screen, over the whole desktop,
    // the picture scaled and letterboxed as the display does) and shows the picture in it. Null when no
    // such window can be opened or drawn into: start-up goes on without one.
    static std::unique_ptr<LoadingWindow> open(const std::vector<uint8_t>& picture, bool fullscreen);

    // Closes the window and drops its window events still waiting (its hiding, its loss of focus), which
    // the game would otherwise take for its own window's.
    ~LoadingWindow();
    LoadingWindow(const LoadingWindow&) = delete;
    LoadingWindow& operator=(const LoadingWindow&) = delete;

private:
    explicit LoadingWindow(SDL_Window* window) : window_(window) {}
    bool show(const std::vector<uint8_t>& picture);

    SDL_Window* window_ = nullptr;
};
