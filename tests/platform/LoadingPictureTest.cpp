// The loading window draws its picture in software before any GL exists; it must be the very picture the
// display then draws for the same text, so that the change from one window to the other cannot be seen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "DrawTestSupport.h"
#include "platform/FontData.h"
#include "platform/sdl/LoadingWindow.h"

class LoadingPicture : public HeadlessDisplayTest {};

TEST_F(LoadingPicture, EqualsTheDisplaysDrawingOfTheSameText)
{
    struct Case {
        const char* font;
        int size;
        const char* text;
        int x;
        int y;
    };
    const Case cases[] = {
        // The game's own loading picture.
        {"fonts/GenBasB.ttf", 20, "Loading...", 350, 300},
        // Letters written as UTF-8, descenders, and neighbours whose glyphs overlap and blend.
        {"fonts/GenBasB.ttf", 54, "fj\xC3\xA9\xC3\xBC//Wy", 10, 0},
        // Cut off by the right, top and bottom edges of the picture.
        {"fonts/DurizaZodo.ttf", 26, "Off the edge", 700, -12},
        {"fonts/GenBasB.ttf", 54, "Low", 0, 570},
        // Nothing to draw: all black.
        {"fonts/GenBasB.ttf", 14, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Font font = loadFont(std::string(buildPaths::dataDir) + c.font, c.size);
        ASSERT_TRUE(font) << lastLoadError();
        // Before the display has ever used the font (as at start-up), and after its texture took the pixels.
        const std::vector<uint8_t> before = LoadingWindow::picture(*font, c.text, c.x, c.y);
        clearFrame();
        resetState();
        setFont(font);
        drawString(c.text, static_cast<float>(c.x), static_cast<float>(c.y));
        const Sprite drawn = capture();
        const std::vector<uint8_t> after = LoadingWindow::picture(*font, c.text, c.x, c.y);
        ASSERT_EQ(before.size(), 800u * 600u);
        EXPECT_EQ(before, after);

        int differing = 0;
        int lit = 0;
        std::string first;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                const int grey = before[static_cast<size_t>(y) * 800 + x];
                const Rgb shown = at(drawn, x, y);
                lit += grey != 0 ? 1 : 0;
                if (!near(shown, Rgb{grey, grey, grey}, 0)) {
                    if (differing++ == 0) {
                        first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): software " + std::to_string(grey);
                    }
                }
            }
        }
        EXPECT_EQ(differing, 0) << "first at " << first;
        EXPECT_EQ(lit > 0, c.text[0] != '\0') << lit << " pixels lit";
    }
}
