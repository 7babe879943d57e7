// Warming the GL up (every program, blend and filter drawn once over a corner pixel, behind the loading
// picture, so that a software GL compiles them before the game's first frames) leaves no trace: the frames
// after it are on the screen exactly as they would have been.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "DrawTestSupport.h"
#include "platform/Renderer.h"

using WarmUp = HeadlessDisplayTest;

TEST_F(WarmUp, TheFramesAfterItAreTheFramesTheyWouldHaveBeen)
{
    Renderer* renderer = Renderer::live();
    ASSERT_NE(renderer, nullptr);
    const Sprite strip = loadFrameStrip(std::string(buildPaths::dataDir) + "radar.png", 55, 62, 0, 30);
    ASSERT_TRUE(strip) << lastLoadError();
    const Sprite sky = loadSprite(std::string(buildPaths::dataDir) + "space2.jpg");
    ASSERT_TRUE(sky) << lastLoadError();
    // The sky covers the corner the warming draws over, an animation sits by it, and a glow and a shadow
    // use the other blends: a pixel left black, a blend or a program left set, or rows turned the other
    // way would all show.
    const auto scene = [&](int frame) {
        clearFrame();
        drawSprite(sky, 0, 0, 0);
        drawSprite(strip, 2, 536, frame);
        setBlendMode(4);
        setDrawAlpha(0.5f);
        fillEllipse(60, 560, 50, 30);
        setBlendMode(5);
        setDrawColor(120, 160, 200);
        fillRect(0, 580, 30, 20);
        resetState();
    };
    // What the window holds once each frame is shown the way the planner picks; the first is read back
    // before it is shown, so the picture holds it and the next can be drawn in part over it.
    const auto run = [&](bool warm) {
        std::vector<std::vector<uint8_t>> windows;
        scene(0);
        capture();
        renderer->presenter().present(FrameMoment{800, 600});
        if (warm) {
            renderer->device().warmUp();
            renderer->presenter().forceDraw();
        }
        for (const int frame : {1, 2, 2}) {
            scene(frame);
            renderer->presenter().present(FrameMoment{800, 600});
            windows.emplace_back();
            renderer->device().readBack(DrawTarget::Window, windows.back());
        }
        // And the picture read back, as a screenshot reads it.
        scene(3);
        windows.emplace_back();
        renderer->presenter().readPicture(windows.back());
        renderer->presenter().present(FrameMoment{800, 600});
        return windows;
    };
    const std::vector<std::vector<uint8_t>> cold = run(false);
    const std::vector<std::vector<uint8_t>> warmed = run(true);
    ASSERT_EQ(cold.size(), warmed.size());
    for (std::size_t i = 0; i < cold.size(); ++i) {
        ASSERT_EQ(cold[i].size(), warmed[i].size());
        long differing = 0;
        for (std::size_t j = 0; j < cold[i].size(); ++j) {
            differing += cold[i][j] != warmed[i][j] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << "frame " << i + 1;
    }
}
