// The real binary flies a pod by keys alone: from the splash screen through the briefing to the game
// screen, a click on the ticker's big number, then one run that lands on the pad and one that flies into
// the station. The screenshots are compared with the pod's own picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "ReplayScript.h"
#include "RunGame.h"
#include "PictureCompare.h"
#include "platform/Sprite.h"

namespace {

// Splash (a click), intro (New Game), briefing (Start), game screen (the ticker's big number, still 1).
// The click on the ticker is taken in frame 61; the pod is launched in frame 62 at column 294, a column
// fixed by the headless clock.
const std::string toTheTicker = toTheFirstLaunch();

// The thrusters push 0.004 pixels per frame per frame: n frames one way and n the other move the pod
// 0.004 n^2 and leave it at rest. 240 frames take it from column 294 to 63.6, over the pad's lift. It
// sinks at 0.5 until the retro brakes it for 90 frames down to 0.05, two pixels above the deck.
const std::string landingKeys = "70 keydown Left\n310 keyup Left\n310 keydown Right\n550 keyup Right\n"
                                "985 keydown Up\n1075 keyup Up\n";
// 224 frames each way take the pod 200 pixels right, over the station's roof, where it falls unbraked.
const std::string crashKeys = "70 keydown Right\n294 keyup Right\n294 keydown Left\n518 keyup Left\n";

Sprite screenshot(const GameRun& run, const std::string& name)
{
    const Sprite shot = loadSprite(run.directory + name);
    EXPECT_TRUE(shot) << name << ": " << lastLoadError();
    return shot;
}

// Share of the pod's opaque pixels that the screenshot shows exactly, with the pod's top-left at (x, y).
double podMatch(const Sprite& shot, int x, int y)
{
    static const Sprite pod = loadSprite(std::string(buildPaths::dataDir) + "pod.png");
    int opaque = 0;
    int same = 0;
    for (int j = 0; j < spriteHeight(pod); ++j) {
        for (int i = 0; i < spriteWidth(pod); ++i) {
            const uint32_t p = readPixel(pod, 0, i, j);
            if ((p >> 24) != 0xFFu) {
                continue;
            }
            ++opaque;
            if ((readPixel(shot, 0, x + i, y + j) & 0xFFFFFFu) == (p & 0xFFFFFFu)) {
                ++same;
            }
        }
    }
    return opaque == 0 ? 0.0 : static_cast<double>(same) / opaque;
}

// Green of the ticker's big middle number, summed: a quarter as strong while the ticker is greyed out.
long tickerGreen(const Sprite& shot)
{
    long green = 0;
    for (int y = 26; y < 60; ++y) {
        for (int x = 398; x < 424; ++x) {
            green += static_cast<long>((readPixel(shot, 0, x, y) >> 8) & 0xFFu);
        }
    }
    return green;
}

bool sameArea(const Sprite& a, const Sprite& b, int x0, int y0, int x1, int y1)
{
    return picture::differingPixels(a, b, {x0, y0, x1 - x0, y1 - y0}) == 0;
}

// Keeps a copy of the screenshots beside the test binary for people to look at.
void keep(const GameRun& run, const std::string& name, const std::string& as)
{
    const std::filesystem::path dir = std::filesystem::path(buildPaths::game).parent_path() / "flight-e2e";
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    std::filesystem::copy_file(run.directory + name, dir / as, std::filesystem::copy_options::overwrite_existing,
                               ignored);
}

}  // namespace

TEST(FlightReplay, LaunchFromTheTickerAndLandOnThePad)
{
    RunGame game;
    const GameRun run = game.run({"--frames", "2410", "--screenshot", "400:flying.png", "--screenshot",
                                  "1118:touchdown.png", "--screenshot", "1200:settled.png", "--screenshot",
                                  "1360:parked.png", "--screenshot",
                                  "2408:released.png"},
                                 toTheTicker + landingKeys);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const Sprite flying = screenshot(run, "flying.png");
    const Sprite touchdown = screenshot(run, "touchdown.png");
    const Sprite settled = screenshot(run, "settled.png");
    const Sprite parked = screenshot(run, "parked.png");
    const Sprite released = screenshot(run, "released.png");
    ASSERT_TRUE(flying && touchdown && settled && parked && released);
    keep(run, "touchdown.png", "landing-touchdown.png");
    keep(run, "parked.png", "landing-parked.png");
    keep(run, "released.png", "landing-released.png");

    // In flight: 339 frames after the launch at 0.5 pixels a frame, on its way left to the pad.
    double best = 0.0;
    int bestX = 0;
    for (int x = 0; x < 294; ++x) {
        const double match = podMatch(flying, x, 95);
        if (match > best) {
            best = match;
            bestX = x;
        }
    }
    EXPECT_GT(best, 0.99);
    EXPECT_GT(bestX, 63);
    // Touched down in frame 1114 and settled 3 pixels into the pad, which is the lift's spot (63, 417);
    // the braking's glowing dust still drifts over it, and once that has died away the pod shows unchanged. It is moved onto the lift 200 frames
    // after the touchdown and stays whole until the first lift step, 100 frames later.
    EXPECT_GT(podMatch(touchdown, 63, 417), 0.5);
    EXPECT_GT(podMatch(settled, 63, 417), 0.99);
    EXPECT_GT(podMatch(parked, 63, 417), 0.99);
    // Lowered out of sight and released: the group is over and the ticker offers the next one.
    EXPECT_LT(podMatch(released, 63, 417), 0.2);
    EXPECT_GT(tickerGreen(released), 2 * tickerGreen(flying));
}

TEST(FlightReplay, LaunchFromTheTickerAndCrashIntoTheStation)
{
    RunGame game;
    const GameRun run = game.run({"--frames", "950", "--screenshot", "780:falling.png", "--screenshot",
                                  "820:explosion.png", "--screenshot", "948:after.png"},
                                 toTheTicker + crashKeys);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const Sprite falling = screenshot(run, "falling.png");
    const Sprite explosion = screenshot(run, "explosion.png");
    const Sprite after = screenshot(run, "after.png");
    ASSERT_TRUE(falling && explosion && after);
    keep(run, "falling.png", "crash-falling.png");
    keep(run, "explosion.png", "crash-explosion.png");

    // Over the station's roof, 200.7 pixels right of the launch column, falling unbraked.
    const int podX = 494;
    const int podY = static_cast<int>(526.0f - (600.0f - 0.5f * (780 - 61)));
    EXPECT_GT(podMatch(falling, podX, podY), 0.99);
    // Gone in a blast over the station, one pod fewer, and the ticker offers the next group.
    EXPECT_LT(podMatch(explosion, podX, podY + 20), 0.5);
    EXPECT_LT(podMatch(after, podX, podY + 20), 0.2);
    EXPECT_FALSE(sameArea(falling, after, 48, 18, 72, 42));
    EXPECT_GT(tickerGreen(after), 2 * tickerGreen(falling));
}
