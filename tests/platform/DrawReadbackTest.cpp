/*
 * Draws shapes and sprites, captures the picture and compares single pixels with values worked out
 * by hand. The usual path is to set the draw state, draw, capture, then read a pixel with at and
 * compare it with near, whose last argument is the allowed difference. Many checks look at one
 * pixel on a shape's edge and one just outside, so an error of a single pixel shows. Draw state
 * lasts from one call to the next, so a test must set back what the next drawing should not
 * inherit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DrawTestSupport.h"

namespace {

const Rgb black{0, 0, 0};

// A 10 x 10 sprite whose pixel (x, y) is (20x, 20y, 255): every pixel tells where it came from.
Sprite gradient()
{
    Sprite sprite = createSprite(10, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Pixel (3, 7), for example, is 0xFF3C8CFF: red 60, green 140. The highest value is 9
            // * 20 = 180, so neither spills out of its byte.
            writePixel(sprite, 0, x, y, 0xFF0000FFu | (static_cast<uint32_t>(x * 20) << 16) | (static_cast<uint32_t>(y * 20) << 8));
        }
    }
    return sprite;
}

// Binary mode keeps the bytes as they are; a file that cannot be opened gives an empty string.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

using DrawReadback = HeadlessDisplayTest;

TEST_F(DrawReadback, BlendModesMixAsNamed)
{
    // Mode 1 draws opaque at alpha 0.5 and nothing at 0.4; mode 2 ignores alpha. Mode 3 mixes: 200
    // * 0.5 + 100 * 0.5 = 150. Mode 4 adds, 100 + 200 * 0.5 = 200, and stops at 255. Mode 5
    // multiplies, 200 * 100 / 255 = 78, and at alpha 0.5 takes half of that plus half the
    // background: 39 + 50 = 89.
    struct Case {
        int mode;
        float alpha;
        Rgb expected;
    };
    // Colour (200, 50, 0) over grey (100, 100, 100).
    const std::vector<Case> cases = {
        {1, 0.5f, {200, 50, 0}},   {1, 0.4f, {100, 100, 100}}, {2, 0.5f, {200, 50, 0}},
        {3, 0.5f, {150, 75, 50}},  {3, 1.0f, {200, 50, 0}},    {4, 0.5f, {200, 125, 100}},
        {4, 1.0f, {255, 150, 100}}, {5, 1.0f, {78, 20, 0}},    {5, 0.5f, {89, 60, 50}},
    };
    setDrawColor(100, 100, 100);
    setBlendMode(2);
    // A grey band under all the patches: they are 10 wide and start every 20 pixels, so grey shows
    // between them.
    fillRect(0, 0, 800, 20);
    for (size_t i = 0; i < cases.size(); ++i) {
        setDrawColor(200, 50, 0);
        setDrawAlpha(cases[i].alpha);
        setBlendMode(cases[i].mode);
        fillRect(static_cast<float>(i * 20), 0, 10, 10);
    }
    const Sprite picture = capture();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Rgb got = at(picture, static_cast<int>(i * 20) + 5, 5);
        EXPECT_TRUE(near(got, cases[i].expected, 2))
            << "mode " << cases[i].mode << " alpha " << cases[i].alpha << ": " << got;
        EXPECT_TRUE(near(at(picture, static_cast<int>(i * 20) + 15, 5), Rgb{100, 100, 100}, 0));
    }
}

TEST_F(DrawReadback, MaskDropsTheSeeThroughHalfAndDrawsTheRestOpaque)
{
    Sprite sprite = createSprite(2, 1);
    // Alpha 0x60 is 96, below half of 255, and 0xA0 is 160, above it. The second pixel must come
    // out full blue, with no grey mixed in.
    writePixel(sprite, 0, 0, 0, 0x60FF0000u);
    writePixel(sprite, 0, 1, 0, 0xA00000FFu);
    setDrawColor(100, 100, 100);
    fillRect(0, 0, 10, 10);
    setDrawColor(255, 255, 255);
    setBlendMode(1);
    drawSprite(sprite, 2, 2, 0);
    const Sprite picture = capture();
    EXPECT_TRUE(near(at(picture, 2, 2), Rgb{100, 100, 100}, 0)) << at(picture, 2, 2);
    EXPECT_TRUE(near(at(picture, 3, 2), Rgb{0, 0, 255}, 0)) << at(picture, 3, 2);
}

TEST_F(DrawReadback, SpritesLandPixelForPixelAndTakeTheColour)
{
    const Sprite sprite = gradient();
    drawSprite(sprite, 50, 60, 0);
    // The draw colour multiplies the sprite's, so this one keeps red and blue and removes green.
    setDrawColor(255, 0, 255);
    drawSprite(sprite, 150, 60, 0);
    const Sprite picture = capture();
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {9, 0}, {3, 7}, {9, 9}}) {
        EXPECT_TRUE(near(at(picture, 50 + x, 60 + y), Rgb{x * 20, y * 20, 255}, 0)) << x << "," << y;
        EXPECT_TRUE(near(at(picture, 150 + x, 60 + y), Rgb{x * 20, 0, 255}, 0)) << x << "," << y;
    }
    // The sprite covers 50..59 by 60..69; these three lie just right of it, below it and left of
    // it.
    EXPECT_TRUE(near(at(picture, 60, 60), black, 0));
    EXPECT_TRUE(near(at(picture, 50, 70), black, 0));
    EXPECT_TRUE(near(at(picture, 49, 60), black, 0));
}

TEST_F(DrawReadback, ScaleThenRotationAboutTheHandle)
{
    // Left half red, right half blue, handle in the middle.
    Sprite sprite = createSprite(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            writePixel(sprite, 0, x, y, x < 2 ? 0xFFFF0000u : 0xFF0000FFu);
        }
    }
    centreHandle(sprite);
    setDrawScale(2.0f, 2.0f);
    // The handle (2, 1) doubles to (4, 2), so the corner lands at 100 - 4 = 96 and 100 - 2 = 98,
    // and the last pixel at (103, 101).
    drawSprite(sprite, 100, 100, 0);
    setDrawScale(1.0f, 1.0f);
    setDrawRotation(90.0f);
    drawSprite(sprite, 200, 100, 0);
    const Sprite picture = capture();
    // Scaled: 8 x 4 from (96, 98).
    EXPECT_EQ(at(picture, 96, 98).r, 255);
    EXPECT_EQ(at(picture, 103, 101).b, 255);
    EXPECT_TRUE(near(at(picture, 95, 100), black, 0));
    EXPECT_TRUE(near(at(picture, 104, 100), black, 0));
    EXPECT_TRUE(near(at(picture, 100, 97), black, 0));
    // Turned clockwise: the left (red) half now points up, two columns wide.
    EXPECT_TRUE(near(at(picture, 199, 98), Rgb{255, 0, 0}, 0)) << at(picture, 199, 98);
    EXPECT_TRUE(near(at(picture, 200, 99), Rgb{255, 0, 0}, 0));
    EXPECT_TRUE(near(at(picture, 199, 101), Rgb{0, 0, 255}, 0));
    // The turned sprite covers 199..200 by 98..101, so these two are just outside.
    EXPECT_TRUE(near(at(picture, 201, 100), black, 0));
    EXPECT_TRUE(near(at(picture, 200, 102), black, 0));
}

TEST_F(DrawReadback, OriginShiftsShapesAndSprites)
{
    setDrawOrigin(10.0f, 5.0f);
    fillRect(0, 0, 2, 2);
    drawSprite(gradient(), 100, 100, 0);
    setDrawOrigin(0.0f, 0.0f);
    const Sprite picture = capture();
    EXPECT_TRUE(near(at(picture, 0, 0), black, 0));
    EXPECT_TRUE(near(at(picture, 10, 5), Rgb{255, 255, 255}, 0));
    EXPECT_TRUE(near(at(picture, 110, 105), Rgb{0, 0, 255}, 0));
    EXPECT_TRUE(near(at(picture, 109, 105), black, 0));
}

TEST_F(DrawReadback, SpriteRegionCutsAndPlacesThePart)
{
    struct Case {
        std::string name;
        int srcX;
        int srcY;
        int srcW;
        int srcH;
        // Sprite pixel expected at the sprite's top-left corner, then the part's size on screen.
        int firstX;
        int firstY;
        int width;
        int height;
    };
    // The part lands on the sprite's own top-left corner, not at its offset inside the sprite. In
    // the last case 5 + 20 passes the edge at 10, so only 5 x 5 pixels remain.
    const std::vector<Case> cases = {
        {"lowest rows cut", 0, 0, 10, 7, 0, 0, 10, 7},
        {"left and top cut", 2, 1, 8, 9, 2, 1, 8, 9},
        {"cut at the right and bottom edges", 5, 5, 20, 20, 5, 5, 5, 5},
    };
    const Sprite sprite = gradient();
    centreHandle(sprite);
    for (const Case& c : cases) {
        clearFrame();
        drawSpriteRegion(sprite, 100, 100, c.srcX, c.srcY, c.srcW, c.srcH);
        const Sprite picture = capture();
        // The sprite's top-left corner is at (95, 95) with the handle centred.
        EXPECT_TRUE(near(at(picture, 95, 95), Rgb{c.firstX * 20, c.firstY * 20, 255}, 0)) << c.name;
        const int lastX = 95 + c.width - 1;
        const int lastY = 95 + c.height - 1;
        // In the second case, screen column 95 + 8 - 1 = 102 must show sprite column 2 + 8 - 1 =
        // 9, red 180.
        EXPECT_TRUE(near(at(picture, lastX, lastY), Rgb{(c.firstX + c.width - 1) * 20, (c.firstY + c.height - 1) * 20, 255}, 0))
            << c.name;
        EXPECT_TRUE(near(at(picture, lastX + 1, lastY), black, 0)) << c.name;
        EXPECT_TRUE(near(at(picture, lastX, lastY + 1), black, 0)) << c.name;
    }
    // Under scale the part keeps its place relative to the handle: the lowest rows of a doubled sprite go.
    clearFrame();
    setDrawScale(2.0f, 2.0f);
    // The handle doubles to (10, 10), so the sprite starts at (90, 90) and its first five rows
    // cover y 90..99.
    drawSpriteRegion(sprite, 100, 100, 0, 0, 10, 5);
    const Sprite picture = capture();
    EXPECT_EQ(at(picture, 90, 90).b, 255);
    EXPECT_EQ(at(picture, 109, 99).b, 255);
    EXPECT_TRUE(near(at(picture, 100, 100), black, 0));
    EXPECT_TRUE(near(at(picture, 110, 95), black, 0));
}

TEST_F(DrawReadback, LinesIncludeBothEndPixels)
{
    drawLine(10, 20, 15, 20);
    drawLine(40, 10, 40, 14);
    drawLine(30, 30, 35, 35);
    // Three wide means rows 19 to 21 are lit around y = 20, while 22 stays dark.
    setLineWidth(3.0f);
    drawLine(60, 20, 70, 20);
    const Sprite picture = capture();
    const Rgb white{255, 255, 255};
    struct Case {
        int x;
        int y;
        bool lit;
    };
    const std::vector<Case> cases = {
        {10, 20, true},  {15, 20, true},  {9, 20, false},  {16, 20, false}, {12, 21, false}, {40, 10, true},
        {40, 14, true},  {40, 15, false}, {40, 9, false},  {30, 30, true},  {35, 35, true},  {33, 33, true},
        {34, 33, false}, {36, 36, false}, {65, 19, true},  {65, 21, true},  {65, 22, false}, {70, 20, true},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(at(picture, c.x, c.y), c.lit ? white : black, 0)) << c.x << "," << c.y;
    }
}

TEST_F(DrawReadback, FilledShapesCoverTheirInsideOnly)
{
    fillRect(10, 10, 5, 3);
    // The first two numbers are the corner of the bounding box, not the centre: the ellipse spans
    // 200..239 by 200..219 about (220, 210), and the box's corners stay dark.
    fillEllipse(200, 200, 40, 20);
    // The fractions are dropped, which lights (400, 300).
    plotPixel(400.7f, 300.2f);
    // A U: two arms joined by a bar at the top, the notch between them left empty; drawn both ways round.
    const std::vector<float> u = {300, 300, 330, 300, 330, 330, 320, 330, 320, 310, 310, 310, 310, 330, 300, 330};
    fillPolygon(u);
    std::vector<float> reversed;
    // Walks the x, y pairs from last to first and moves them 100 down. The unsigned index ends at
    // 0 without wrapping.
    for (size_t i = u.size(); i >= 2; i -= 2) {
        reversed.push_back(u[i - 2]);
        reversed.push_back(u[i - 1] + 100.0f);
    }
    fillPolygon(reversed);
    const Sprite picture = capture();
    const Rgb white{255, 255, 255};
    struct Case {
        int x;
        int y;
        bool lit;
    };
    const std::vector<Case> cases = {
        {10, 10, true},   {14, 12, true},   {15, 10, false},  {10, 13, false},  {220, 210, true},  {220, 202, true},
        {201, 201, false}, {238, 218, false}, {239, 210, true}, {400, 300, true}, {401, 300, false}, {400, 301, false},
        {305, 325, true},  {325, 325, true},  {315, 325, false}, {315, 305, true}, {331, 305, false},
        {305, 425, true},  {325, 425, true},  {315, 425, false}, {315, 405, true},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(at(picture, c.x, c.y), c.lit ? white : black, 0)) << c.x << "," << c.y;
    }
}

TEST_F(DrawReadback, ChangedPixelsAreShownNextTimeTheSpriteIsDrawn)
{
    const Sprite sprite = solidSprite(4, 4, 0xFFFF0000u);
    drawSprite(sprite, 500, 500, 0);
    // Shown once before the change, so the second drawing must pick up the written pixel and not
    // reuse the earlier picture.
    presentFrame();
    writePixel(sprite, 0, 1, 1, 0xFF00FF00u);
    clearFrame();
    drawSprite(sprite, 500, 500, 0);
    const Sprite picture = capture();
    EXPECT_TRUE(near(at(picture, 501, 501), Rgb{0, 255, 0}, 0)) << at(picture, 501, 501);
    EXPECT_TRUE(near(at(picture, 500, 500), Rgb{255, 0, 0}, 0));
}

TEST_F(DrawReadback, SameDrawingGivesTheSameBytes)
{
    const Sprite sprite = gradient();
    centreHandle(sprite);
    std::vector<std::string> files;
    for (int run = 0; run < 2; ++run) {
        clearFrame();
        setDrawRotation(33.0f);
        setDrawScale(3.5f, 2.25f);
        setDrawAlpha(0.7f);
        drawSprite(sprite, 321.3f, 211.7f, 0);
        resetState();
        setBlendMode(4);
        fillEllipse(300, 200, 77, 31);
        // Mode 4 must not carry over to the sprite of the second run.
        setBlendMode(3);
        // An empty scratch is filled here and then reused, so both files share one directory.
        const std::string path = (scratch.empty() ? (scratch = scratchDirectory()) : scratch) + "run" + std::to_string(run) + ".png";
        ASSERT_TRUE(saveScreenshot(path));
        files.push_back(fileBytes(path));
    }
    // Two unreadable files would compare equal, so emptiness is ruled out first.
    EXPECT_FALSE(files[0].empty());
    EXPECT_EQ(files[0], files[1]);
}
