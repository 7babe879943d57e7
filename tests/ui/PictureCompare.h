// Comparing a frame with the pictures it should show: the pictures of the data directory composed over
// black, region by region, and the yellow of the pause notice.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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

// How far the screenshot is, in the region, from the layers drawn in order over black: the mean difference
// of a colour channel, 0 to 255. Filtering and rounding keep a match within a few units.
inline double distance(const Sprite& shot, const std::vector<Layer>& layers, const Region& region)
{
    std::vector<Sprite> pictures;
    for (const Layer& layer : layers) {
        pictures.push_back(loadSprite(std::string(OVIX_DATA_DIR) + layer.file));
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

// A match stays within this mean difference.
constexpr double matching = 4.0;

}  // namespace picture
