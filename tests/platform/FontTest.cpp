/*
 * Checks loading, measuring and drawing of text. The current font is shared state: setFont chooses
 * it, and stringWidth, fontHeight and drawString then work with it. The metrics tests run without
 * a display, while the drawing tests draw offscreen, take the picture back through capture and
 * examine its pixels. Tests that need a real font skip themselves when anyFont finds none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "DrawTestSupport.h"

namespace {

// The game's own font when the data directory is built, else a font every Debian system has.
std::string anyFont()
{
    const std::string candidates[] = {std::string(buildPaths::dataDir) + "fonts/GenBasB.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const std::string& path : candidates) {
        if (std::filesystem::exists(path)) {
            return path;
        }
    }
    // An empty path tells the callers to skip.
    return "";
}

}  // namespace

TEST(FontMetrics, WidthIsTheSumOfWholeAdvances)
{
    const std::string path = anyFont();
    if (path.empty()) {
        GTEST_SKIP() << "no TrueType font on this machine";
    }
    // Fonts load and measure without a display.
    const Font font = loadFont(path, 20);
    ASSERT_TRUE(font) << lastLoadError();
    setFont(font);
    EXPECT_EQ(currentFont(), font);
    EXPECT_EQ(stringWidth(""), 0);
    EXPECT_GT(stringWidth("W"), stringWidth("i"));
    // Splitting the text changes nothing, so no kerning or fractional advance is carried from one
    // character to the next.
    EXPECT_EQ(stringWidth("Loading..."), stringWidth("Load") + stringWidth("ing..."));
    EXPECT_GT(stringWidth(" "), 0);
    EXPECT_GE(fontHeight(), 20);
    // Latin-1 letters, written as UTF-8, are one character each.
    EXPECT_EQ(stringWidth("\xC3\xA9"), stringWidth("\xE9"));
    // Without this, the equality above would also pass if both widths were 0.
    EXPECT_GT(stringWidth("\xC3\xA9"), 0);

    const Font big = loadFont(path, 54);
    setFont(big);
    EXPECT_GT(stringWidth("Loading..."), 2 * stringWidth("Lo"));
    EXPECT_GT(fontHeight(), 50);
    // Clears the shared font; with none set, measuring gives 0 instead of failing.
    setFont(nullptr);
    EXPECT_EQ(stringWidth("abc"), 0);
}

TEST(FontMetrics, MissingFontNamesTheFile)
{
    const std::string path = "/nonexistent/fonts/GenBasB.ttf";
    EXPECT_FALSE(loadFont(path, 20));
    EXPECT_NE(lastLoadError().find(path), std::string::npos) << lastLoadError();
}

using FontDrawing = HeadlessDisplayTest;

TEST_F(FontDrawing, TextStartsAtItsTopLeftCornerInTheDrawingColour)
{
    const std::string path = anyFont();
    if (path.empty()) {
        GTEST_SKIP() << "no TrueType font on this machine";
    }
    const Font font = loadFont(path, 20);
    ASSERT_TRUE(font) << lastLoadError();
    setFont(font);
    const std::string text = "Loading...";
    setDrawColor(255, 0, 0);
    drawString(text, 350, 300);
    const Sprite picture = capture();
    const int width = stringWidth(text);
    int lit = 0;
    int strayOutside = 0;
    // The scan reaches 10 pixels past the text on the left, top and right, to catch pixels drawn
    // outside its box.
    for (int y = 290; y < 330; ++y) {
        for (int x = 340; x < 350 + width + 10; ++x) {
            const Rgb c = at(picture, x, y);
            const bool inside = x >= 350 && x < 350 + width && y >= 300 && y < 300 + fontHeight();
            if (c.r > 0) {
                (inside ? lit : strayOutside) += 1;
                // Smoothed edges may be a darker red, but green must stay out of them.
                EXPECT_EQ(c.g, 0);
            }
        }
    }
    EXPECT_GT(lit, 50);
    EXPECT_EQ(strayOutside, 0);
    // A capital reaches from near the top of the line to the baseline.
    int topRow = 1000;
    // Rows are scanned downwards, so the first bright pixel is the top of the "L". If none is
    // found, topRow stays 1000 and the check below fails.
    for (int y = 300; y < 300 + fontHeight(); ++y) {
        for (int x = 350; x < 365 && topRow == 1000; ++x) {
            if (at(picture, x, y).r > 128) {
                topRow = y;
            }
        }
    }
    EXPECT_LT(topRow, 300 + fontHeight() / 2);
}

// The atlas keeps only its coverage once uploaded; a new GL context (full screen and back) rebuilds the
// texture from it and the text looks the same.
TEST_F(FontDrawing, TextLooksTheSameAfterTheDisplayIsOpenedAgain)
{
    const std::string path = anyFont();
    if (path.empty()) {
        GTEST_SKIP() << "no TrueType font on this machine";
    }
    const Font font = loadFont(path, 20);
    ASSERT_TRUE(font) << lastLoadError();
    std::vector<uint32_t> pictures[2];
    // The first round draws before the display is reopened and the second after it, using the same
    // font handle without loading it again.
    for (std::vector<uint32_t>& pixels : pictures) {
        setFont(font);
        setDrawColor(40, 200, 90);
        drawString("Hello, OVIX 1.01", 100, 100);
        const Sprite picture = capture();
        for (int y = 95; y < 130; ++y) {
            for (int x = 95; x < 100 + stringWidth("Hello, OVIX 1.01") + 5; ++x) {
                pixels.push_back(readPixel(picture, 0, x, y));
            }
        }
        // The pixels are already copied out by now. The second round reopens the display too,
        // which leaves TearDown an open one to present to.
        closeDisplay(handle);
        handle = openDisplay(800, 600, 0, 60);
        ASSERT_NE(handle, 0);
        // The drawing state is set again so that both rounds start alike.
        resetState();
        clearFrame();
    }
    EXPECT_EQ(pictures[0], pictures[1]);
}
