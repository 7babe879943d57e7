// Mesa's software renderer (llvmpipe) rasterises on the game's own thread: its threads of its own cost
// more than they save at the game's fill. A player's own LP_NUM_THREADS is kept. Each case opens the
// display itself, so each runs in a process of its own (as ctest runs them).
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
// case cannot run here.
bool openWith(const char* playersSetting, std::string& why)
{
    if (Renderer::live() != nullptr) {
        why = "the display was opened before in this process";
        return false;
    }
    if (playersSetting == nullptr) {
        unsetenv("LP_NUM_THREADS");
    } else {
        setenv("LP_NUM_THREADS", playersSetting, 1);
    }
    PlatformOptions options;
    options.headless = true;
    if (!initPlatform(options) || openDisplay(800, 600, 0, 60) == 0) {
        why = "no offscreen display (SDL_VIDEODRIVER=offscreen expected)";
        return false;
    }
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
    std::string why;
    if (!openWith("2", why)) {
        GTEST_SKIP() << why;
    }
    fillRect(0, 0, 800, 600);
    presentFrame();
    EXPECT_EQ(rasterThreads(), 2);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "2");
}
