#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "DrawTestSupport.h"
#include "platform/PlatformInternal.h"

using Display = HeadlessDisplayTest;

TEST_F(Display, FramesCountFromTheLoadingFrame)
{
    // The run began with the fixture's initPlatform, so the display has shown nothing of it yet.
    const long start = frameNumber();
    EXPECT_EQ(start, 0);
    presentFrame();
    EXPECT_EQ(frameNumber(), start + 1);
    presentFrame();
    presentFrame();
    EXPECT_EQ(frameNumber(), start + 3);
}

TEST_F(Display, ScreenshotIsTheLogicalPictureAsPng)
{
    // The colour is still the starting white. This rectangle and the next mark opposite corners in
    // different colours, so a flipped picture would show.
    fillRect(0, 0, 1, 1);
    setDrawColor(0, 0, 255);
    fillRect(799, 599, 1, 1);
    const Sprite picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(spriteWidth(picture), 800);
    EXPECT_EQ(spriteHeight(picture), 600);
    // Rows top-down, opaque.
    EXPECT_EQ(readPixel(picture, 0, 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(readPixel(picture, 0, 799, 599), 0xFF0000FFu);
    EXPECT_EQ(readPixel(picture, 0, 400, 300), 0xFF000000u);
    // A path that cannot be written must give false.
    EXPECT_FALSE(saveScreenshot("/nonexistent-dir/shot.png"));
}

TEST_F(Display, ClearFrameBlanksThePicture)
{
    fillRect(0, 0, 800, 600);
    clearFrame();
    const Sprite picture = capture();
    EXPECT_EQ(readPixel(picture, 0, 400, 300), 0xFF000000u);
}

TEST_F(Display, SpritesSurviveSwitchingToFullScreenAndBack)
{
    const Sprite sprite = solidSprite(4, 4, 0xFF20C040u);
    drawSprite(sprite, 10, 10, 0);
    presentFrame();
    // The same sprite is drawn after each reopening without being made again, so its picture must
    // outlive the display it was first drawn on.
    for (const int depth : {32, 0}) {
        closeDisplay(handle);
        // Closed: drawing does nothing.
        drawSprite(sprite, 50, 50, 0);
        handle = openDisplay(800, 600, depth, 60);
        ASSERT_NE(handle, 0);
        clearFrame();
        drawSprite(sprite, 10, 10, 0);
        const Sprite picture = capture();
        EXPECT_EQ(readPixel(picture, 0, 12, 12), 0xFF20C040u) << "depth " << depth;
        EXPECT_EQ(readPixel(picture, 0, 50, 50), 0xFF000000u) << "depth " << depth;
        presentFrame();
    }
}

TEST_F(Display, WindowPixelsMapIntoTheLogicalPicture)
{
    // The window opens at the logical size, so the mapping is one to one.
    int x = -1;
    // Both start outside the picture, so a result that was never set would show.
    int y = -1;
    windowToLogical(0, 0, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    windowToLogical(799, 599, x, y);
    EXPECT_EQ(x, 799);
    EXPECT_EQ(y, 599);
}

TEST(DisplayRequests, ScreenshotsAreTakenOnTheirFrames)
{
    const std::string dir = scratchDirectory();
    // initPlatform begins a run: its frames count from 0, the loading frame.
    PlatformOptions options;
    options.headless = true;
    options.screenshots = {{0, dir + "loading.png"}, {2, dir + "second.png"}};
    ASSERT_TRUE(initPlatform(options));
    ASSERT_NE(openDisplay(800, 600, 0, 60), 0);
    // Opaque white whatever an earlier test of this process left.
    setDrawColor(255, 255, 255);
    setDrawAlpha(1.0f);
    setBlendMode(Blend::Alpha);
    clearFrame();
    fillRect(0, 0, 10, 10);
    presentFrame();
    EXPECT_TRUE(std::filesystem::exists(dir + "loading.png"));
    EXPECT_FALSE(std::filesystem::exists(dir + "second.png"));
    clearFrame();
    presentFrame();
    clearFrame();
    setDrawColor(255, 0, 0);
    fillRect(0, 0, 10, 10);
    presentFrame();
    const Sprite second = loadSprite(dir + "second.png");
    ASSERT_TRUE(second) << lastLoadError();
    EXPECT_EQ(readPixel(second, 0, 5, 5), 0xFFFF0000u);
    EXPECT_EQ(readPixel(loadSprite(dir + "loading.png"), 0, 5, 5), 0xFFFFFFFFu);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
