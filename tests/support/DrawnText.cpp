/*
 * Draws one string on a headless display that stays open between calls, then gets its pixels by
 * saving a screenshot to a temporary PNG and decoding it again.
 */
#include "DrawnText.h"

#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "BuildPaths.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/ImageLoader.h"
#include "platform/Platform.h"
#include "platform/Sprite.h"

std::vector<uint32_t> drawnText(const std::string& fontFile, int pixelSize, const std::string& text, int x, int y,
                                std::string& error)
{
    // Stays false after a failed opening, so the next call tries again.
    static bool open = false;
    if (!open) {
        PlatformOptions options;
        options.headless = true;
        open = initPlatform(options) && openDisplay(800, 600, 0, 60) != 0;
    }
    const Font font = loadFont(std::string(buildPaths::dataDir) + fontFile, pixelSize);
    if (!open || !font) {
        error = open ? lastLoadError() : "no headless display";
        return {};
    }
    clearFrame();
    // The display outlives the call, so earlier drawing may have left other settings.
    setDrawColor(255, 255, 255);
    setDrawAlpha(1.0f);
    setBlendMode(3);
    setDrawOrigin(0.0f, 0.0f);
    setFont(font);
    drawString(text, static_cast<float>(x), static_cast<float>(y));
    // The process id keeps tests running side by side from overwriting each other's picture.
    const std::string path = (std::filesystem::temp_directory_path()
                              / ("ovix-drawn-text-" + std::to_string(getpid()) + ".png")).string();
    DecodedImage image;
    const bool read = saveScreenshot(path) && ImageLoader::load(path, image, error);
    // Deleted before the result is looked at, so a failure leaves no file behind.
    std::remove(path.c_str());
    if (!read) {
        error = "cannot read the picture back: " + error;
        return {};
    }
    std::vector<uint32_t> pixels;
    // Alpha is dropped: bytes 12 34 56 FF become 0x123456.
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        pixels.push_back((uint32_t{image.rgba[i]} << 16) | (uint32_t{image.rgba[i + 1]} << 8) | image.rgba[i + 2]);
    }
    return pixels;
}
