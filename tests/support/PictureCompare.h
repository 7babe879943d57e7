// Comparing pictures in tests: two frames pixel by pixel, a frame with the pictures it should show (the
// pictures of the data directory composed over black, region by region), the yellow of the pause notice,
// and the message panel's frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "platform/Sprite.h"

namespace picture {

// One picture drawn over the black frame, at (x, y) with an overall opacity.
struct Layer {
    std::string file;
    int x = 0;
    int y = 0;
    float alpha = 1.0f;
};

struct Region {
    int x;
    int y;
    int w;
    int h;
};

constexpr Region wholeFrame{0, 0, 800, 600};

// Pixels that differ at all between two pictures in the region.
inline int differingPixels(const Sprite& a, const Sprite& b, const Region& region = wholeFrame)
{
    int count = 0;
    for (int y = region.y; y < region.y + region.h; ++y) {
        for (int x = region.x; x < region.x + region.w; ++x) {
            count += readPixel(a, 0, x, y) != readPixel(b, 0, x, y) ? 1 : 0;
        }
    }
    return count;
}

// The largest difference of one colour channel (alpha included) between two pictures in the region.
inline int largestDifference(const Sprite& a, const Sprite& b, const Region& region = wholeFrame)
{
    int largest = 0;
    for (int y = region.y; y < region.y + region.h; ++y) {
        for (int x = region.x; x < region.x + region.w; ++x) {
            const uint32_t pa = readPixel(a, 0, x, y);
            const uint32_t pb = readPixel(b, 0, x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                largest = std::max(largest, std::abs(static_cast<int>((pa >> shift) & 0xFF)
                                                     - static_cast<int>((pb >> shift) & 0xFF)));
            }
        }
    }
    return largest;
}

// How far the screenshot is, in the region, from the layers drawn in order over black: the mean difference
// of a colour channel, 0 to 255. Filtering and rounding keep a match within a few units.
inline double distance(const Sprite& shot, const std::vector<Layer>& layers, const Region& region)
{
    std::vector<Sprite> pictures;
    for (const Layer& layer : layers) {
        pictures.push_back(loadSprite(std::string(buildPaths::dataDir) + layer.file));
        if (!pictures.back()) {
            ADD_FAILURE() << "cannot load " << layer.file;
            return 255.0;
        }
    }
    double total = 0.0;
    for (int y = region.y; y < region.y + region.h; ++y) {
        for (int x = region.x; x < region.x + region.w; ++x) {
            double expected[3] = {0.0, 0.0, 0.0};
            for (std::size_t i = 0; i < layers.size(); ++i) {
                const uint32_t p = readPixel(pictures[i], 0, x - layers[i].x, y - layers[i].y);
                const double a = ((p >> 24) & 0xFF) / 255.0 * layers[i].alpha;
                for (int c = 0; c < 3; ++c) {
                    const double value = (p >> (16 - 8 * c)) & 0xFF;
                    expected[c] = expected[c] * (1.0 - a) + value * a;
                }
            }
            const uint32_t s = readPixel(shot, 0, x, y);
            for (int c = 0; c < 3; ++c) {
                total += std::abs(static_cast<double>((s >> (16 - 8 * c)) & 0xFF) - expected[c]);
            }
        }
    }
    return total / (3.0 * region.w * region.h);
}

// Pixels of the "Game Paused" yellow in the region.
inline int yellowPixels(const Sprite& shot, const Region& region)
{
    int count = 0;
    for (int y = region.y; y < region.y + region.h; ++y) {
        for (int x = region.x; x < region.x + region.w; ++x) {
            const uint32_t p = readPixel(shot, 0, x, y);
            const int r = (p >> 16) & 0xFF;
            const int g = (p >> 8) & 0xFF;
            const int b = p & 0xFF;
            count += (r > 180 && g > 180 && b < 80) ? 1 : 0;
        }
    }
    return count;
}

// Whether the game screen's message panel is up: its light frame runs along screen rows 255 and 256 (the
// sky and a package drifting past never fill those rows with that colour).
inline bool messagePanelShown(const Sprite& shot)
{
    int frame = 0;
    for (int y = 255; y <= 256; ++y) {
        for (int x = 260; x < 520; ++x) {
            const uint32_t argb = readPixel(shot, 0, x, y);
            const int r = static_cast<int>((argb >> 16) & 0xff);
            const int g = static_cast<int>((argb >> 8) & 0xff);
            const int b = static_cast<int>(argb & 0xff);
            frame += std::abs(r - 127) < 25 && std::abs(g - 151) < 25 && std::abs(b - 179) < 25 ? 1 : 0;
        }
    }
    return frame > 400;
}

// A match stays within this mean difference.
constexpr double matching = 4.0;

}  // namespace picture
