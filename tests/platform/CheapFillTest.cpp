// The renderer leaves out what costs fill but shows nothing: the see-through margins of sprites, and the
// full resolution of big soft clouds. What the player sees must stay what was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "DrawTestSupport.h"

namespace {

// A copy made pixel by pixel: a sprite written to is always drawn as its whole rectangle.
Sprite writtenCopy(const Sprite& sprite)
{
    const int w = spriteWidth(sprite);
    const int h = spriteHeight(sprite);
    Sprite copy = createSprite(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            writePixel(copy, 0, x, y, readPixel(sprite, 0, x, y));
        }
    }
    return copy;
}

// Stripes of colour under everything, so that every blend mode has something to mix with.
void background()
{
    setBlendMode(2);
    for (int i = 0; i < 40; ++i) {
        setDrawColor(40 + (i * 37) % 180, 30 + (i * 53) % 200, 60 + (i * 71) % 160);
        fillRect(0.0f, static_cast<float>(i * 15), 800.0f, 15.0f);
    }
    setDrawColor(255, 255, 255);
}

struct Difference {
    int largest = 0;
    double mean = 0.0;
};

// Compares the left half's (x, y, w, h) with the same place in the right half.
Difference compareHalves(const Sprite& picture, int x, int y, int w, int h)
{
    Difference d;
    long total = 0;
    long count = 0;
    for (int row = std::max(y, 0); row < std::min(y + h, 600); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + w, 400); ++column) {
            const uint32_t a = readPixel(picture, 0, column, row);
            const uint32_t b = readPixel(picture, 0, column + 400, row);
            for (int shift : {0, 8, 16}) {
                const int diff = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
                d.largest = std::max(d.largest, diff);
                total += diff;
                ++count;
            }
        }
    }
    d.mean = count > 0 ? static_cast<double>(total) / static_cast<double>(count) : 0.0;
    return d;
}

}  // namespace

using CheapFill = HeadlessDisplayTest;

TEST_F(CheapFill, SpritesWithSeeThroughMarginsLookTheSameAsTheirWholeRectangle)
{
    struct Case {
        const char* file;
        int mode;
        float scale;
        float rotation;
        float alpha;
    };
    // The dust cloud blown up and turned, the exhaust glow added, a big planet, and a sprite shrunk.
    const std::vector<Case> cases = {
        {"dust.png", 3, 5.6f, 37.0f, 0.7f},  {"dust.png", 4, 3.0f, 0.0f, 1.0f},     {"particle1.png", 4, 1.0f, 0.0f, 1.0f},
        {"particle1.png", 5, 2.5f, 12.0f, 0.8f}, {"planet_4.png", 3, 1.0f, 0.0f, 1.0f}, {"planet_4.png", 1, 0.45f, 200.0f, 1.0f},
        {"brightstar.png", 4, 0.3f, 45.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " mode " + std::to_string(c.mode));
        const Sprite loaded = loadSprite(std::string(OVIX_DATA_DIR) + c.file);
        ASSERT_TRUE(loaded) << lastLoadError();
        const Sprite copy = writtenCopy(loaded);
        // Turned and scaled about their middles, each stays in its half of the screen.
        centreHandle(loaded);
        centreHandle(copy);
        clearFrame();
        background();
        setBlendMode(c.mode);
        setDrawAlpha(c.alpha);
        setDrawScale(c.scale, c.scale);
        setDrawRotation(c.rotation);
        // A fraction of a pixel off the grid, so the texture is read filtered.
        drawSprite(loaded, 200.3f, 300.6f, 0);
        drawSprite(copy, 600.3f, 300.6f, 0);
        resetState();
        const Difference d = compareHalves(capture(), 0, 0, 400, 600);
        EXPECT_LE(d.largest, 1);
    }
}

TEST_F(CheapFill, CloudsInASoftLayerLookLikeCloudsDrawnIntoTheScene)
{
    const Sprite dust = loadSprite(std::string(OVIX_DATA_DIR) + "dust.png");
    ASSERT_TRUE(dust) << lastLoadError();
    centreHandle(dust);
    for (const int mode : {3, 4}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        clearFrame();
        background();
        const auto clouds = [&](float left) {
            setBlendMode(mode);
            setDrawAlpha(0.8f);
            for (int i = 0; i < 12; ++i) {
                setDrawScale(5.0f + 0.1f * static_cast<float>(i), 5.0f + 0.1f * static_cast<float>(i));
                setDrawRotation(static_cast<float>(i * 29));
                drawSprite(dust, left + 100.0f + 17.3f * static_cast<float>(i), 380.0f + 9.1f * static_cast<float>(i % 5), 0);
            }
            resetState();
        };
        clouds(0.0f);
        beginSoftLayer();
        clouds(400.0f);
        endSoftLayer();
        // Drawing after the layer lands on top of it, at full resolution.
        setDrawColor(255, 0, 0);
        fillRect(150.0f, 400.0f, 1.0f, 1.0f);
        fillRect(550.0f, 400.0f, 1.0f, 1.0f);
        setDrawColor(255, 255, 255);
        const Sprite picture = capture();
        const Difference clouded = compareHalves(picture, 0, 250, 400, 280);
        EXPECT_LT(clouded.mean, 1.5);
        EXPECT_LE(clouded.largest, 24);
        // Where no cloud reaches, the scene is untouched.
        EXPECT_EQ(compareHalves(picture, 0, 0, 400, 240).largest, 0);
        EXPECT_TRUE(near(at(picture, 550, 400), Rgb{255, 0, 0}, 0)) << at(picture, 550, 400);
    }
}

TEST_F(CheapFill, ASoftLayerWithNothingInItChangesNothing)
{
    background();
    beginSoftLayer();
    endSoftLayer();
    // Left open: the frame closes it.
    beginSoftLayer();
    setBlendMode(3);
    setDrawColor(0, 0, 255);
    fillRect(600.0f, 100.0f, 40.0f, 40.0f);
    setDrawColor(255, 255, 255);
    const Sprite picture = capture();
    EXPECT_TRUE(near(at(picture, 620, 120), Rgb{0, 0, 255}, 0)) << at(picture, 620, 120);
    EXPECT_EQ(compareHalves(picture, 0, 0, 180, 600).largest, 0);
}
