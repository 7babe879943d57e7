// The renderer leaves out what costs fill but shows nothing: the see-through margins of sprites, and what
// an opaque panel across the screen hides. What the player sees must stay what was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "DrawTestSupport.h"
#include "PictureCompare.h"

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

class CheapFill : public HeadlessDisplayTest {
protected:
    // A sprite loaded from its file on the left and its written copy on the right, drawn alike over the
    // stripes about their middles, a fraction of a pixel off the grid (so the texture is read filtered).
    Difference besideItsCopy(const Sprite& loaded, const Sprite& copy, int mode, float scale, float rotation,
                             float alpha)
    {
        clearFrame();
        background();
        setBlendMode(mode);
        setDrawAlpha(alpha);
        setDrawScale(scale, scale);
        setDrawRotation(rotation);
        drawSprite(loaded, 200.3f, 300.6f, 0);
        drawSprite(copy, 600.3f, 300.6f, 0);
        resetState();
        return compareHalves(capture(), 0, 0, 400, 600);
    }
};

TEST_F(CheapFill, SpritesWithSeeThroughMarginsLookTheSameAsTheirWholeRectangle)
{
    struct Case {
        const char* file;
        int mode;
        float scale;
        float rotation;
        float alpha;
    };
    // The dust cloud blown up and turned (a little less than the storm does: further up it is read from its
    // magnified copy, below), the exhaust glow added, a big planet, and a sprite shrunk.
    const std::vector<Case> cases = {
        {"dust.png", 3, 3.9f, 37.0f, 0.7f},  {"dust.png", 4, 3.0f, 0.0f, 1.0f},     {"particle1.png", 4, 1.0f, 0.0f, 1.0f},
        {"particle1.png", 5, 2.5f, 12.0f, 0.8f}, {"planet_4.png", 3, 1.0f, 0.0f, 1.0f}, {"planet_4.png", 1, 0.45f, 200.0f, 1.0f},
        {"brightstar.png", 4, 0.3f, 45.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " mode " + std::to_string(c.mode));
        const Sprite loaded = loadSprite(std::string(buildPaths::dataDir) + c.file);
        ASSERT_TRUE(loaded) << lastLoadError();
        const Sprite copy = writtenCopy(loaded);
        // Turned and scaled about their middles, each stays in its half of the screen.
        centreHandle(loaded);
        centreHandle(copy);
        EXPECT_LE(besideItsCopy(loaded, copy, c.mode, c.scale, c.rotation, c.alpha).largest, 1);
    }
}

TEST_F(CheapFill, ASpriteBlownUpSeveralTimesLooksTheSameReadFromItsMagnifiedCopy)
{
    // The storm's dust at its smallest and largest, turned, at the opacities it is drawn with, beside the
    // same cloud read filtered from its own texels (a sprite written to never gets a magnified copy).
    const Sprite loaded = loadSprite(std::string(buildPaths::dataDir) + "dust.png");
    ASSERT_TRUE(loaded) << lastLoadError();
    const Sprite copy = writtenCopy(loaded);
    centreHandle(loaded);
    centreHandle(copy);
    struct Case {
        float scale;
        float rotation;
        float alpha;
    };
    for (const Case& c : {Case{4.0f, 0.0f, 1.0f}, Case{5.0f, 123.0f, 0.3f}, Case{6.1f, 301.0f, 1.0f}}) {
        SCOPED_TRACE("scale " + std::to_string(c.scale));
        const Difference d = besideItsCopy(loaded, copy, 3, c.scale, c.rotation, c.alpha);
        EXPECT_LE(d.largest, 3);
        EXPECT_LT(d.mean, 0.05);
    }
}

TEST_F(CheapFill, WhatAnOpaqueBandAcrossTheScreenHidesIsNotDrawnAndNothingElseChanges)
{
    const Sprite dust = loadSprite(std::string(buildPaths::dataDir) + "dust.png");
    ASSERT_TRUE(dust) << lastLoadError();
    // A panel across the bottom and one across the top, the top one off the grid by half a pixel.
    const Sprite panel = solidSprite(800, 40, 0xFF304050u);
    const auto scene = [&](bool panelsAsSprites) {
        clearFrame();
        background();
        setDrawAlpha(0.8f);
        setDrawScale(4.0f, 4.0f);
        for (int i = 0; i < 6; ++i) {
            drawSprite(dust, 60.0f + 120.0f * static_cast<float>(i), 500.0f, 0);
            drawSprite(dust, 60.0f + 120.0f * static_cast<float>(i), -40.0f, 0);
        }
        resetState();
        if (panelsAsSprites) {
            drawSprite(panel, 0.0f, 560.0f, 0);
            drawSprite(panel, 0.0f, -20.5f, 0);
        } else {
            // The same colour as shapes, which hide nothing from the renderer.
            setBlendMode(2);
            setDrawColor(0x30, 0x40, 0x50);
            fillRect(0.0f, 560.0f, 800.0f, 40.0f);
            fillRect(0.0f, -20.5f, 800.0f, 40.0f);
            resetState();
        }
        // Drawn after the panels: on top of them.
        setDrawScale(2.0f, 2.0f);
        drawSprite(dust, 400.0f, 570.0f, 0);
        resetState();
        return capture();
    };
    const Sprite hidden = scene(true);
    const Sprite drawn = scene(false);
    EXPECT_EQ(picture::differingPixels(hidden, drawn), 0);
}

TEST_F(CheapFill, OpaqueRowsOfABlendedSpriteAreDrawnUnblendedWithTheSameResult)
{
    // The top panel (opaque above, see-through below) and the ground (see-through above, opaque below).
    const Sprite top = loadSprite(std::string(buildPaths::dataDir) + "UI_top.png");
    const Sprite ground = loadSprite(std::string(buildPaths::dataDir) + "surface.png");
    ASSERT_TRUE(top) << lastLoadError();
    ASSERT_TRUE(ground) << lastLoadError();
    const Sprite dust = loadSprite(std::string(buildPaths::dataDir) + "dust.png");
    ASSERT_TRUE(dust) << lastLoadError();
    // At 0.999 the colour is the same (its alpha byte is 255) but the drawing counts as translucent, so
    // it is blended whole: the reference.
    const auto scene = [&](float alpha, float groundY) {
        clearFrame();
        background();
        setDrawScale(4.0f, 4.0f);
        drawSprite(dust, 300.0f, 10.0f, 0);
        drawSprite(dust, 300.0f, 470.0f, 0);
        resetState();
        setDrawAlpha(alpha);
        drawSprite(ground, 0.0f, groundY, 0);
        drawSprite(top, 0.0f, -2.0f, 0);
        resetState();
        return capture();
    };
    for (const float groundY : {420.0f, 420.4f}) {
        SCOPED_TRACE(groundY);
        const Sprite split = scene(1.0f, groundY);
        const Sprite whole = scene(0.999f, groundY);
        EXPECT_LE(picture::largestDifference(split, whole), 1);
    }
}

TEST_F(CheapFill, TheOpaqueMiddleOfASpriteIsDrawnUnblendedOverALeftOutBackdropWithTheSameResult)
{
    // The game's backdrop: the sky, stars added over it, then a planet and a wall of the station, whose
    // opaque middles hide the sky and the stars under them.
    const Sprite sky = loadSprite(std::string(buildPaths::dataDir) + "space2.jpg");
    const Sprite star = loadSprite(std::string(buildPaths::dataDir) + "brightstar.png");
    const Sprite planet = loadSprite(std::string(buildPaths::dataDir) + "planet_4.png");
    const Sprite wall = loadSprite(std::string(buildPaths::dataDir) + "station_03.png");
    for (const Sprite& s : {sky, star, planet, wall}) {
        ASSERT_TRUE(s) << lastLoadError();
    }
    // At 0.999 the colour is the same (its alpha byte is 255) but the drawing counts as translucent, so
    // it is blended whole over everything: the reference.
    const auto scene = [&](float alpha, float offset) {
        clearFrame();
        drawSprite(sky, 0.0f, 0.0f, 0);
        setBlendMode(4);
        for (int i = 0; i < 12; ++i) {
            drawSprite(star, 30.0f + 61.0f * static_cast<float>(i), 40.0f + 37.0f * static_cast<float>(i % 7), 0);
        }
        resetState();
        setDrawAlpha(alpha);
        drawSprite(planet, 20.0f + offset, 60.0f + offset, 0);
        drawSprite(wall, 380.0f - offset, 250.0f + offset, 0);
        resetState();
        return capture();
    };
    for (const float offset : {0.0f, 0.4f}) {
        SCOPED_TRACE(offset);
        const Sprite split = scene(1.0f, offset);
        const Sprite whole = scene(0.999f, offset);
        EXPECT_LE(picture::largestDifference(split, whole), offset == 0.0f ? 0 : 1);
    }
}
