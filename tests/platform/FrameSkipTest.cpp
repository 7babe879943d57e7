// A frame whose drawing equals the frame on the screen is neither drawn nor shown again; anything that
// could change the picture makes it shown. And sprites let go of their colours once drawn, yet still
// answer for them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "DrawTestSupport.h"
#include "PictureCompare.h"
#include "platform/Input.h"
#include "platform/PlatformInternal.h"
#include "platform/Renderer.h"
#include "platform/SpriteData.h"

using FrameSkip = HeadlessDisplayTest;

namespace {

// The frame both cases start from: a sprite, a shape and some text-free drawing.
void drawScene(const Sprite& sprite)
{
    drawSprite(sprite, 10, 10, 0);
    setDrawColor(200, 40, 40);
    fillRect(100, 100, 50, 20);
    setDrawColor(255, 255, 255);
}

}  // namespace

TEST_F(FrameSkip, OnlyAFrameThatDiffersFromTheShownOneIsShown)
{
    const Sprite sprite = solidSprite(8, 8, 0xFF20C040u);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool shown;
    };
    const Case cases[] = {
        {"the same drawing", [] {}, false},
        {"a sprite one pixel to the right", [&] { drawSprite(sprite, 300, 300, 0); }, true},
        {"a different colour", [] { setDrawColor(0, 0, 255); fillRect(0, 0, 1, 1); setDrawColor(255, 255, 255); }, true},
        {"the sprite's pixels written", [&] { writePixel(sprite, 0, 0, 0, 0xFFFFFFFFu); }, true},
        {"a fully transparent sprite on top", [&] {
             setDrawAlpha(0.0f);
             drawSprite(sprite, 400, 400, 0);
             setDrawAlpha(1.0f);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shown once, so the screen holds the scene (plus what the last case added, cleared here).
        clearFrame();
        drawScene(sprite);
        presentFrame();
        clearFrame();
        drawScene(sprite);
        presentFrame();
        const long before = frameCounts().skipped;
        clearFrame();
        c.change();
        drawScene(sprite);
        presentFrame();
        EXPECT_EQ(frameCounts().skipped - before, c.shown ? 0 : 1);
    }
}

TEST_F(FrameSkip, AnUnchangedFrameStillReadsBackWhole)
{
    const Sprite sprite = solidSprite(8, 8, 0xFF20C040u);
    drawScene(sprite);
    presentFrame();
    clearFrame();
    drawScene(sprite);
    const Sprite picture = capture();
    presentFrame();
    EXPECT_GE(frameCounts().skipped, 1);
    EXPECT_EQ(readPixel(picture, 0, 12, 12), 0xFF20C040u);
    EXPECT_EQ(readPixel(picture, 0, 120, 110), 0xFFC82828u);
    EXPECT_EQ(readPixel(picture, 0, 400, 300), 0xFF000000u);
}

TEST_F(FrameSkip, ADrawnSpriteStillAnswersForItsPixels)
{
    // A sprite from a file may let go of its colours once its texture has them.
    const Sprite pod = loadSprite(std::string(buildPaths::dataDir) + "pod.png");
    ASSERT_TRUE(pod) << lastLoadError();
    const Sprite dot = solidSprite(1, 1, 0xFFFFFFFFu);
    const int w = spriteWidth(pod);
    const int h = spriteHeight(pod);
    std::vector<uint32_t> before;
    std::vector<bool> touches;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            before.push_back(readPixel(pod, 0, x, y));
            touches.push_back(spritesOverlap(pod, 0, 0, 0, dot, static_cast<float>(x), static_cast<float>(y), 0));
        }
    }
    drawSprite(pod, 100, 100, 0);
    presentFrame();
    // Collision first (it needs only the alpha), then the colours, which come back from the file.
    for (int y = 0, i = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x, ++i) {
            ASSERT_EQ(spritesOverlap(pod, 0, 0, 0, dot, static_cast<float>(x), static_cast<float>(y), 0), touches[i]);
        }
    }
    for (int y = 0, i = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x, ++i) {
            ASSERT_EQ(readPixel(pod, 0, x, y), before[i]) << x << ", " << y;
        }
    }
    // Written after being drawn: the change stays, drawn or not.
    writePixel(pod, 0, 0, 0, 0xFF123456u);
    drawSprite(pod, 100, 100, 0);
    presentFrame();
    EXPECT_EQ(readPixel(pod, 0, 0, 0), 0xFF123456u);
    EXPECT_EQ(readPixel(pod, 0, w - 1, h - 1), before.back());
}

TEST_F(FrameSkip, AFrameDrawnOnlyWhereItChangedEqualsTheWholeFrame)
{
    const Sprite strip = loadFrameStrip(std::string(buildPaths::dataDir) + "radar.png", 55, 62, 0, 30);
    ASSERT_TRUE(strip) << lastLoadError();
    const Sprite sky = loadSprite(std::string(buildPaths::dataDir) + "space2.jpg");
    ASSERT_TRUE(sky) << lastLoadError();
    // A still picture with an animation over part of it, a translucent glow across the animation, and a
    // second animation far from the first.
    auto scene = [&](int frame, float x, int farFrame) {
        drawSprite(sky, 0, 0, 0);
        drawSprite(strip, x, 200, frame);
        drawSprite(strip, 700, 500, farFrame);
        setBlendMode(4);
        setDrawAlpha(0.5f);
        fillEllipse(180, 180, 120, 100);
        setDrawAlpha(1.0f);
        setBlendMode(3);
    };
    // The first frame is drawn whole into the picture that the frames after it are drawn over in part.
    scene(0, 200, 0);
    capture();
    presentFrame();
    struct Case {
        const char* name;
        int frame;
        float x;
        int farFrame;
    };
    const Case cases[] = {{"the next animation frame", 1, 200, 0},
                          {"moved a little", 1, 207, 0},
                          {"moved back", 5, 200, 0},
                          {"both animations, far apart", 6, 200, 9},
                          {"only the far one", 6, 200, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long partly = frameCounts().partlyDrawn;
        clearFrame();
        scene(c.frame, c.x, c.farFrame);
        presentFrame();
        EXPECT_EQ(frameCounts().partlyDrawn, partly + 1);
        const Sprite part = capture();
        // The same frame drawn whole.
        redrawNextFrame();
        clearFrame();
        scene(c.frame, c.x, c.farFrame);
        presentFrame();
        const Sprite whole = capture();
        EXPECT_EQ(picture::differingPixels(part, whole), 0);
    }
}

TEST_F(FrameSkip, AWholeFrameGoesIntoThePictureSoTheNextIsDrawnInPart)
{
    Renderer* renderer = Renderer::live();
    ASSERT_NE(renderer, nullptr);
    const Sprite strip = loadFrameStrip(std::string(buildPaths::dataDir) + "radar.png", 55, 62, 0, 30);
    ASSERT_TRUE(strip) << lastLoadError();
    const Sprite sky = loadSprite(std::string(buildPaths::dataDir) + "space2.jpg");
    ASSERT_TRUE(sky) << lastLoadError();
    const Sprite dot = solidSprite(6, 6, 0xFFFFFF00u);
    // A panel across the top hides the rows under it: the limit must hold the other way up as well.
    const Sprite panel = solidSprite(800, 40, 0xFF304050u);
    Sprite red;
    // The sky, an animation at stripX, a small dot at dotX, a large red block once it exists, the panel.
    const auto scene = [&](float stripX, float dotX) {
        drawSprite(sky, 0, 0, 0);
        drawSprite(strip, stripX, 200, 3);
        drawSprite(dot, dotX, 500, 0);
        if (red) {
            drawSprite(red, 400, 250, 0);
        }
        setBlendMode(4);
        setDrawAlpha(0.5f);
        fillEllipse(180, 180, 120, 100);
        setDrawAlpha(1.0f);
        setBlendMode(3);
        drawSprite(panel, 0, 0, 0);
    };
    // What the window and the picture hold once the frame is shown the way the planner picks.
    struct Shown {
        FramePlan plan;
        std::vector<uint8_t> window;
        std::vector<uint8_t> picture;
    };
    const auto shown = [&](float stripX, float dotX) {
        clearFrame();
        scene(stripX, dotX);
        Shown s{renderer->presenter().present(FrameMoment{800, 600}).plan, {}, {}};
        renderer->device().readBack(DrawTarget::Window, s.window);
        renderer->presenter().readPicture(s.picture);
        return s;
    };
    // The same frame drawn whole.
    const auto whole = [&](float stripX, float dotX) {
        renderer->presenter().forceDraw();
        return shown(stripX, dotX);
    };
    const auto differing = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        long count = a.size() == b.size() ? 0 : -1;
        for (size_t i = 0; count >= 0 && i < a.size(); ++i) {
            count += a[i] != b[i] ? 1 : 0;
        }
        return count;
    };
    // The first frame, drawn whole at the picture's own size, goes into the picture and fills the window
    // from it; the next differs only around the animation and is drawn there alone.
    const Shown first = whole(200, 100);
    EXPECT_EQ(first.plan, FramePlan::IntoPicture);
    EXPECT_EQ(differing(first.window, first.picture), 0);
    EXPECT_EQ(shown(207, 100).plan, FramePlan::DrawAreas);
    // A large change with a new texture is drawn whole: into the picture again.
    red = solidSprite(300, 300, 0xFFE02020u);
    const Shown big = shown(207, 100);
    EXPECT_EQ(big.plan, FramePlan::IntoPicture);
    EXPECT_EQ(differing(big.window, big.picture), 0);
    // Then only the dot moves, far from where the animation changed: drawn in part, yet the whole frame
    // is on the screen.
    const Shown moved = shown(207, 640);
    EXPECT_EQ(moved.plan, FramePlan::DrawAreas);
    const Shown reference = whole(207, 640);
    EXPECT_EQ(differing(moved.window, reference.window), 0);
    EXPECT_EQ(differing(moved.picture, reference.picture), 0);
    EXPECT_GT(differing(moved.window, big.window), 0);
}

TEST_F(FrameSkip, ARestfulSceneIsShownOneFrameInFourUnlessThePointerMoves)
{
    const Sprite sprite = solidSprite(8, 8, 0xFF20C040u);
    // Every frame differs from the one before it.
    int step = 0;
    const auto frames = [&](int count, bool movePointerToo) {
        const long before = frameCounts().shown;
        for (int i = 0; i < count; ++i) {
            ++step;
            if (movePointerToo) {
                movePointer(step % 800, 300);
            }
            clearFrame();
            drawSprite(sprite, static_cast<float>(step % 700), 50, 0);
            presentFrame();
        }
        return frameCounts().shown - before;
    };
    // One frame shown as usual first, so that what an earlier test left (a pointer elsewhere, a draw asked
    // for) is on the screen.
    EXPECT_EQ(frames(1, false), 1);
    setRestfulShowing(true);
    EXPECT_EQ(frames(12, false), 3);
    // The pointer must not lag behind the hand.
    EXPECT_EQ(frames(8, true), 8);
    // A frame between the shown ones still reads back as drawn.
    clearFrame();
    drawSprite(sprite, 20, 400, 0);
    const Sprite picture = capture();
    EXPECT_EQ(at(picture, 24, 404).g, 0xC0);
    presentFrame();
    setRestfulShowing(false);
    EXPECT_EQ(frames(5, false), 5);
}

TEST_F(FrameSkip, ASpriteLetGoOfInTheFrameThatDrawsItIsStillDrawnInIt)
{
    const std::string dust = std::string(buildPaths::dataDir) + "dust.png";
    struct Case {
        const char* name;
        bool drawnBefore;
        float scale;
    };
    const Case cases[] = {{"never drawn before", false, 1.0f},
                          {"drawn in the frame before", true, 1.0f},
                          {"blown up, from its magnified copy", false, 5.0f}};
    clearFrame();
    const Sprite black = capture();
    presentFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scene = [&](const Sprite& sprite) {
            clearFrame();
            setDrawScale(c.scale, c.scale);
            drawSprite(sprite, 300, 200, 0);
            setDrawScale(1.0f, 1.0f);
        };
        const Sprite kept = loadSprite(dust);
        ASSERT_TRUE(kept) << lastLoadError();
        scene(kept);
        const Sprite expected = capture();
        presentFrame();
        EXPECT_GT(picture::differingPixels(expected, black), 20);
        Sprite gone = loadSprite(dust);
        if (c.drawnBefore) {
            scene(gone);
            presentFrame();
        }
        scene(gone);
        const uint32_t goneHandle = gone->handle();
        gone.reset();
        const Sprite drawn = capture();
        presentFrame();
        EXPECT_EQ(picture::differingPixels(drawn, expected), 0);
        // Its texture went with the frame; the one still held keeps its own.
        ASSERT_NE(Renderer::live(), nullptr);
        EXPECT_FALSE(Renderer::live()->device().hasTexture(goneHandle));
        EXPECT_TRUE(Renderer::live()->device().hasTexture(kept->handle()));
    }
}
