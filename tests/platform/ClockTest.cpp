/*
 * Checks the two clocks behind nowMillis: a virtual one, moved a frame at a time by
 * advanceVirtualClock, and the real one. Headless and recording runs get the virtual clock, while
 * default options give the real one. initPlatform makes that choice, so the clock tests call it
 * before they read the time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

namespace {

PlatformOptions headlessOptions()
{
    PlatformOptions options;
    options.headless = true;
    return options;
}

}  // namespace

// After n frames the clock has moved n * 1000 / 60 ms, rounded down: 59 frames give 983.3, so 983,
// and the next step is 17 to reach 1000.
TEST(VirtualClock, FramesAdvanceBySixteenMillisecondsAndTheSpreadRemainder)
{
    struct Case {
        int frames;
        uint32_t elapsed;
    };
    // 1000/60 ms per frame, whole milliseconds, never running ahead of the exact time.
    const Case cases[] = {{0, 0}, {1, 16}, {2, 33}, {3, 50}, {59, 983}, {60, 1000}, {61, 1016}, {600, 10000}};
    ASSERT_TRUE(initPlatform(headlessOptions()));
    for (const Case& c : cases) {
        setVirtualClockStart(5000);
        for (int i = 0; i < c.frames; ++i) {
            advanceVirtualClock();
        }
        EXPECT_EQ(nowMillis(), 5000u + c.elapsed) << c.frames << " frames";
    }
}

TEST(VirtualClock, HeadlessRunsStartAtTheSameFixedTime)
{
    ASSERT_TRUE(initPlatform(headlessOptions()));
    EXPECT_TRUE(clockIsVirtual());
    const uint32_t first = nowMillis();
    advanceVirtualClock();
    ASSERT_TRUE(initPlatform(headlessOptions()));
    EXPECT_EQ(nowMillis(), first);
    EXPECT_EQ(virtualClockStart(), first);
}

// The start lies 256 ms below 2^32 and 60 frames add 1000 ms, which leaves 744 after the wrap.
TEST(VirtualClock, WrapsAsAThirtyTwoBitCounter)
{
    ASSERT_TRUE(initPlatform(headlessOptions()));
    setVirtualClockStart(0xFFFFFF00u);
    for (int i = 0; i < 60; ++i) {
        advanceVirtualClock();
    }
    EXPECT_EQ(nowMillis(), 1000u - 256u);
}

TEST(VirtualClock, ARecordingInAWindowStartsAtTheRealTime)
{
    const std::string path = (std::filesystem::temp_directory_path() / "ovix-clock-record.txt").string();
    PlatformOptions options;
    options.recordFile = path;
    const uint32_t before = realMillis();
    ASSERT_TRUE(initPlatform(options));
    const uint32_t start = nowMillis();
    EXPECT_TRUE(clockIsVirtual());
    // The unsigned difference stays right even if the counter wraps between the two readings.
    EXPECT_LE(start - before, 1000u);
    advanceVirtualClock();
    EXPECT_EQ(nowMillis(), start + 16);
    // Shut down first, so that the recording is finished when it is read.
    shutdownPlatform();
    std::ifstream recording(path);
    std::string header;
    std::string clockLine;
    std::getline(recording, header);
    // rfind at position 0 is a prefix test; the loop stops at the first line that starts with
    // "clock ".
    while (std::getline(recording, clockLine) && clockLine.rfind("clock ", 0) != 0) {
    }
    EXPECT_EQ(clockLine, "clock " + std::to_string(start));
    std::filesystem::remove(path);
}

TEST(RealClock, FollowsTheWallClockAndSleeps)
{
    ASSERT_TRUE(initPlatform(PlatformOptions()));
    EXPECT_FALSE(clockIsVirtual());
    const uint32_t before = nowMillis();
    sleepMillis(30);
    // Sleeping may take longer, never less.
    EXPECT_GE(nowMillis() - before, 30u);
}

TEST(VirtualClock, HeadlessSleepReturnsAtOnce)
{
    ASSERT_TRUE(initPlatform(headlessOptions()));
    // The virtual clock would not show real waiting, so the time is taken from steady_clock.
    const auto before = std::chrono::steady_clock::now();
    sleepMillis(5000);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
}

TEST(Trigonometry, WorksInDegrees)
{
    EXPECT_NEAR(sinDeg(30.0), 0.5, 1e-12);
    EXPECT_NEAR(cosDeg(60.0), 0.5, 1e-12);
    EXPECT_NEAR(sinDeg(-90.0), -1.0, 1e-12);
    // The first argument is y: (1, -1) lies up and to the left, at 135 degrees.
    EXPECT_NEAR(atan2Deg(1.0, 1.0), 45.0, 1e-12);
    EXPECT_NEAR(atan2Deg(1.0, -1.0), 135.0, 1e-12);
    EXPECT_NEAR(atan2Deg(-1.0, 0.0), -90.0, 1e-12);
}
