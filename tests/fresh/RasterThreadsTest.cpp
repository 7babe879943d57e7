// Mesa's software renderer (llvmpipe) rasterises on the game's own thread: its threads of its own cost
// more than they save at the game's fill. A player's own LP_NUM_THREADS is kept. Each case opens the
// display itself, in a process where nothing ran before it.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Display.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"

namespace {

// Threads of this process that llvmpipe made to rasterise on.
int rasterThreads()
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += name.rfind("llvmpipe-", 0) == 0 ? 1 : 0;
    }
    return count;
}

// Opens the headless display with LP_NUM_THREADS as the player left it (null: unset); false when the
// renderer is not llvmpipe.
bool openWith(const char* playersSetting, std::string& why)
{
    if (playersSetting == nullptr) {
        unsetenv("LP_NUM_THREADS");
    } else {
        setenv("LP_NUM_THREADS", playersSetting, 1);
    }
    PlatformOptions options;
    options.headless = true;
    EXPECT_TRUE(initPlatform(options));
    EXPECT_NE(openDisplay(800, 600, 0, 60), 0) << "no offscreen display (SDL_VIDEODRIVER=offscreen expected)";
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer == nullptr || std::string(renderer).find("llvmpipe") == std::string::npos) {
        why = std::string("not Mesa's llvmpipe: ") + (renderer != nullptr ? renderer : "no renderer");
        return false;
    }
    return true;
}

}  // namespace

TEST(RasterThreads, LlvmpipeRasterisesOnTheGamesThread)
{
    ASSERT_EQ(Renderer::live(), nullptr) << "a display is already open: run each test of this program in its own process";
    std::string why;
    if (!openWith(nullptr, why)) {
        GTEST_SKIP() << why;
    }
    fillRect(0, 0, 800, 600);
    presentFrame();
    EXPECT_EQ(rasterThreads(), 0);
}

TEST(RasterThreads, APlayersOwnSettingIsKept)
{
    ASSERT_EQ(Renderer::live(), nullptr) << "a display is already open: run each test of this program in its own process";
    std::string why;
    if (!openWith("2", why)) {
        GTEST_SKIP() << why;
    }
    fillRect(0, 0, 800, 600);
    presentFrame();
    EXPECT_EQ(rasterThreads(), 2);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "2");
}
