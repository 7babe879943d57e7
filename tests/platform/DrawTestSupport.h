// Shared by the drawing tests: a headless display and readback of the picture it holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Platform.h"
#include "platform/Sprite.h"

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

inline bool near(const Rgb& a, const Rgb& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A private scratch directory for files a test writes. A death test's child, which ends without a tear-down,
// shares its parent's (it repeats the parent's steps up to its own), so the parent's tear-down removes it.
inline std::string scratchDirectory()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // (A child started anew knows it is one by its flag before the test body sets the death test style.)
    const bool deathTestChild = ::testing::internal::InDeathTestChild()
                                || !GTEST_FLAG_GET(internal_run_death_test).empty();
    const pid_t owner = deathTestChild ? getppid() : getpid();
    const std::filesystem::path dir = std::filesystem::temp_directory_path()
                                      / ("ovix-" + std::to_string(owner) + "-" + info->name());
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
}

// Opens the offscreen display with a plain drawing state; the picture is read back through a screenshot.
class HeadlessDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformOptions options;
        options.headless = true;
        ASSERT_TRUE(initPlatform(options));
        handle = openDisplay(800, 600, 0, 60);
        ASSERT_NE(handle, 0) << "no offscreen display (SDL_VIDEODRIVER=offscreen expected)";
        resetState();
        clearFrame();
    }

    void TearDown() override
    {
        // The test's sprites are let go of by now: one more frame deletes their textures, so the next test
        // does not start with a frame that must be drawn whole because of them.
        clearFrame();
        presentFrame();
        // The tests after this one in the process find no display drawing, as in a process of their own.
        closeDisplay(handle);
        std::error_code ignored;
        if (!scratch.empty()) {
            std::filesystem::remove_all(scratch, ignored);
        }
    }

    static void resetState()
    {
        setDrawColor(255, 255, 255);
        setDrawAlpha(1.0f);
        setBlendMode(3);
        setDrawScale(1.0f, 1.0f);
        setDrawRotation(0.0f);
        setDrawOrigin(0.0f, 0.0f);
        setLineWidth(1.0f);
    }

    // The current picture as a sprite (loaded back from a screenshot).
    Sprite capture()
    {
        if (scratch.empty()) {
            scratch = scratchDirectory();
        }
        const std::string path = scratch + "frame" + std::to_string(captures++) + ".png";
        EXPECT_TRUE(saveScreenshot(path));
        Sprite picture = loadSprite(path);
        EXPECT_TRUE(picture) << lastLoadError();
        return picture;
    }

    static Rgb at(const Sprite& picture, int x, int y)
    {
        const uint32_t argb = readPixel(picture, 0, x, y);
        return Rgb{static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                   static_cast<int>(argb & 0xFF)};
    }

    // A sprite of one colour.
    static Sprite solidSprite(int w, int h, uint32_t argb)
    {
        Sprite sprite = createSprite(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                writePixel(sprite, 0, x, y, argb);
            }
        }
        return sprite;
    }

    DisplayHandle handle = 0;
    std::string scratch;
    int captures = 0;
};
