// What the game tells a player in play, seen in the real binary's pictures: the marker of a pod climbing out
// of sight and its warning, the notice of the pod lost above the world, the flash of a supply running low, the
// words rising from a landing, and the level's figures under its message. With OVIX_SHOT_DIR set, the
// pictures are also copied there (scripts/screenshots makes the README's pictures this way).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PictureCompare.h"
#include "ReplayScript.h"
#include "RunGame.h"
#include "SavedGames.h"
#include "core/SaveGame.h"
#include "platform/Sprite.h"

namespace {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

Rgb pixel(const Sprite& shot, int x, int y)
{
    const uint32_t argb = readPixel(shot, 0, x, y);
    return {static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff),
            static_cast<int>(argb & 0xff)};
}

template <typename Test>
int count(const Sprite& shot, const picture::Region& r, Test test)
{
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            n += test(pixel(shot, x, y)) ? 1 : 0;
        }
    }
    return n;
}

bool green(const Rgb& c)
{
    return c.g > 200 && c.r < 90 && c.b < 90;
}

bool red(const Rgb& c)
{
    return c.r > 170 && c.g < 110 && c.b < 110;
}

bool yellowish(const Rgb& c)
{
    return c.r > 200 && c.g > 150 && c.b < 90;
}

void keepForDocs(const GameRun& run, const std::string& shot, const std::string& name)
{
    if (const char* dir = std::getenv("OVIX_SHOT_DIR")) {
        std::filesystem::copy_file(run.directory + shot, std::string(dir) + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

Sprite shotOf(const GameRun& run, const std::string& name)
{
    Sprite shot = loadSprite(run.directory + name);
    EXPECT_TRUE(shot) << name << ": " << lastLoadError();
    return shot;
}

const std::vector<std::string> languages = {"en", "de"};

// The first pod launched and its retro held from frame 100 on: it climbs out of sight and is lost above
// the world.
const std::string climbOut = toTheFirstLaunch().event(100, "keydown Up");

}  // namespace

TEST(FeedbackReplay, APodClimbingOutOfSightIsMarkedWarnedAndItsLossSaid)
{
    for (const std::string& language : languages) {
        RunGame game;
        game.setEnv("LANGUAGE", language);
        const GameRun run = game.run({"--frames", "460", "--screenshot", "90:launched.png", "--screenshot",
                                      "400:high.png", "--screenshot", "450:lost.png"},
                                     climbOut);
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        keepForDocs(run, "high.png", "marker-" + language + ".png");
        const Sprite launched = shotOf(run, "launched.png");
        const Sprite high = shotOf(run, "high.png");
        const Sprite lost = shotOf(run, "lost.png");
        // Just launched, behind the panel: a yellow marker on the panel's edge, no warning yet.
        const picture::Region edge{250, 42, 550, 14};
        const picture::Region warningRow{0, 58, 800, 30};
        EXPECT_GT(count(launched, edge, yellowish), 40) << language;
        EXPECT_LT(count(launched, warningRow, red), 5) << language;
        // High above the picture: the marker has reddened and the warning line is out.
        EXPECT_GT(count(high, {0, 42, 800, 40}, [](const Rgb& c) { return c.r > 200 && c.g > 60 && c.g < 140; }),
                  20)
            << language;
        EXPECT_GT(count(high, warningRow, [](const Rgb& c) { return c.r > 200 && c.g < 150 && c.b < 80; }), 80)
            << language;
        // Lost: no marker, the notice under the panel, and the PODS readout framed in red.
        EXPECT_LT(count(lost, edge, yellowish), 5) << language;
        EXPECT_GT(count(lost, {150, 84, 500, 24}, [](const Rgb& c) { return c.r > 200 && c.g > 80 && c.g < 140; }),
                  80)
            << language;
    }
}

TEST(FeedbackReplay, ALandingShowsWhatItBroughtWhereItHappened)
{
    for (const std::string& language : languages) {
        RunGame game;
        game.setEnv("LANGUAGE", language);
        // The pod touches down in frame 1114.
        const GameRun run = game.run({"--frames", "1150", "--screenshot", "1110:before.png", "--screenshot",
                                      "1145:after.png"},
                                     landTheFirstPod());
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        keepForDocs(run, "after.png", "landing-" + language + ".png");
        const picture::Region abovePad{0, 300, 330, 120};
        EXPECT_LT(count(shotOf(run, "before.png"), abovePad, green), 20) << language;
        EXPECT_GT(count(shotOf(run, "after.png"), abovePad, green), 300) << language;
    }
}

TEST(FeedbackReplay, LowAirFlashesItsBarAndTheLevelPanelShowsItsFigures)
{
    RunGame game;
    // The first pod's flight towards the pad up to frame 980 (the retro would be held from 985), then saved
    // in the first slot.
    const GameRun saved = game.run(
        {"--frames", "1100"},
        toTheFirstLaunch().hold("Left", 70, 310).hold("Right", 310, 550).saveAs(980, place::firstSlot, "Figures"));
    ASSERT_EQ(saved.exitStatus, 0) << saved.output;
    const std::string slot = saved.savedSlot();
    ASSERT_FALSE(slot.empty()) << saved.output;
    SaveGame save;
    std::string why;
    ASSERT_TRUE(save.parse(saved.file(slot), 1.01f, why)) << why;

    // Air for 40 seconds: the air bar flashes red, on and off.
    SaveGame lowAir = save;
    lowAir.main.air = 17.0f;
    game.writeFile(slot, joinFileLines(lowAir.lines()));
    for (const std::string& language : languages) {
        game.setEnv("LANGUAGE", language);
        const GameRun run = game.run({"--frames", "140", "--screenshot", "100:on.png", "--screenshot",
                                      "116:off.png"},
                                     toTheFirstSlot().move(63, {700, 580}));
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        const picture::Region airBar{465, 547, 125, 12};
        const int on = count(shotOf(run, "on.png"), airBar, red);
        const int off = count(shotOf(run, "off.png"), airBar, red);
        EXPECT_GT(std::max(on, off), 100) << language;
        EXPECT_LT(std::min(on, off), 20) << language;
        keepForDocs(run, on > off ? "on.png" : "off.png", "low-air-" + language + ".png");
    }

    // Air a little short of the goal and a package sinking onto the pad after the pod has landed: the level
    // ends with its message and the figures of the level since the load beneath it.
    const SaveGame nearGoal = withAnAirPackageOnThePad(save);
    game.writeFile(slot, joinFileLines(nearGoal.lines()));
    for (const std::string& language : languages) {
        game.setEnv("LANGUAGE", language);
        // Play resumes in frame 62; the retro is held as in the flight the save was taken from.
        const GameRun run = game.run({"--frames", "1800", "--screenshot", "1790:won.png"},
                                     toTheFirstSlot().move(63, {700, 580}).hold("Up", 67, 157));
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        keepForDocs(run, "won.png", "level-complete-" + language + ".png");
        const Sprite won = shotOf(run, "won.png");
        EXPECT_TRUE(picture::messagePanelShown(won)) << language << run.output;
        // The figures' box beneath the panel, outlined, its words drawn.
        const picture::Region figures{240, 359, 300, 170};
        EXPECT_GT(count(won, figures, [](const Rgb& c) { return c.r > 190 && c.g > 190 && c.b > 190; }), 200)
            << language;
    }
}
