// Tests that need a process in which nothing has run before them; ctest runs each in its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../platform/DrawTestSupport.h"

TEST(DisplayRequests, NoDisplayIsReportedOnceAndDrawingIsHarmless)
{
    const std::string dir = scratchDirectory();
    const bool alreadyOpen = saveScreenshot(dir + "probe.png");
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    ASSERT_FALSE(alreadyOpen) << "a display is already open: run each test of this program in its own process";
    // SDL's dummy video driver has no OpenGL at all.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(openDisplay(800, 600, 0, 60), 0);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("cannot open the display"), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    clearFrame();
    fillRect(0, 0, 10, 10);
    drawSprite(createSprite(2, 2), 0, 0, 0);
    EXPECT_FALSE(saveScreenshot("/tmp/never-written.png"));
}
