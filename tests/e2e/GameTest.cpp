// Whole games of the real binary on replayed input: New Game, a pod landed and the counters moving; and a
// colony left without air until the mission fails and Continue shows the lost screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "../ui/PictureCompare.h"
#include "RunGame.h"
#include "platform/Sprite.h"

namespace {

// Splash (a click), intro (New Game), briefing (Start, which begins play in frame 41), game screen.
const std::string toTheGame = "OVIX replay 1\n"
                              "5 move 400 300\n6 buttondown 1\n7 buttonup 1\n"
                              "20 move 300 395\n21 buttondown 1\n22 buttonup 1\n"
                              "40 move 220 562\n41 buttondown 1\n42 buttonup 1\n";

// The ticker's big number (a group of one), then the flight to the pad that the flight replay uses: the
// pod touches down in frame 1114 and is lowered out of sight by frame 2404.
const std::string landOnePod = "60 move 415 50\n61 buttondown 1\n62 buttonup 1\n"
                               "70 keydown Left\n310 keyup Left\n310 keydown Right\n550 keyup Right\n"
                               "985 keydown Up\n1075 keyup Up\n";

Sprite screenshot(const GameRun& run, const std::string& name)
{
    const Sprite shot = loadSprite(run.directory + name);
    EXPECT_TRUE(shot) << name << ": " << lastLoadError();
    return shot;
}

// Pixels that differ between two screenshots in the region.
int changed(const Sprite& a, const Sprite& b, const picture::Region& r)
{
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            count += readPixel(a, 0, x, y) != readPixel(b, 0, x, y) ? 1 : 0;
        }
    }
    return count;
}

// The rescue counters on the bottom panel: men, children and women.
const picture::Region rescueCount{15, 545, 60, 20};
// The number beside the air bar of the station status.
const picture::Region airNumber{595, 545, 40, 12};
// The message panel's text line, left of the Continue button's label.
const picture::Region messageText{280, 262, 250, 22};

}  // namespace

// The colonists of a landed pod are counted at touchdown, and the air reading falls as the base breathes.
TEST(GameReplay, NewGameLandAPodAndTheCountersMove)
{
    RunGame game;
    const GameRun run = game.run({"--frames", "1200", "--screenshot", "100:start.png", "--screenshot",
                                  "1100:before.png", "--screenshot", "1130:after.png"},
                                 toTheGame + landOnePod);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const Sprite start = screenshot(run, "start.png");
    const Sprite before = screenshot(run, "before.png");
    const Sprite after = screenshot(run, "after.png");
    ASSERT_TRUE(start && before && after);

    // Nobody arrives in flight; the touchdown adds the pod's ten to the counters.
    EXPECT_EQ(changed(start, before, rescueCount), 0);
    EXPECT_GT(changed(before, after, rescueCount), 20);
    // 100 at the start; more than 1000 frames later the base has breathed 7 units away.
    EXPECT_GT(changed(start, before, airNumber), 10);
    // No message: the game goes on (packages drift across the sky meanwhile).
    EXPECT_FALSE(picture::messagePanelShown(after));
}

// With no air delivered the base suffocates after about 14,290 frames of play: the mission-failed message
// pauses the game, and Continue leads to the lost screen.
TEST(GameReplay, AirRunsOutAndTheMissionIsLost)
{
    // Play begins in frame 41; the message comes up in frame 14,327 or so. Continue is clicked later.
    const int failed = 14327;
    const std::string replay = toTheGame + "14400 move 360 325\n14401 buttondown 1\n14402 buttonup 1\n";
    RunGame game;
    const GameRun run = game.run({"--frames", "14460", "--screenshot", "14200:playing.png", "--screenshot",
                                  std::to_string(failed + 40) + ":failed.png", "--screenshot",
                                  "14450:lost.png"},
                                 replay);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const Sprite playing = screenshot(run, "playing.png");
    const Sprite failedShot = screenshot(run, "failed.png");
    const Sprite lost = screenshot(run, "lost.png");
    ASSERT_TRUE(playing && failedShot && lost);

    // The message is up and the game is paused behind it (the panel hides the "Game Paused" notice).
    EXPECT_GT(changed(playing, failedShot, messageText), 200);
    EXPECT_TRUE(picture::messagePanelShown(failedShot));
    EXPECT_FALSE(picture::messagePanelShown(playing));
    EXPECT_EQ(picture::yellowPixels(failedShot, {250, 230, 300, 40}), 0);
    EXPECT_GT(picture::distance(playing, {{"lost.png"}}, {0, 0, 800, 450}), picture::matching);
    // Continue: the lost screen's picture.
    EXPECT_LT(picture::distance(lost, {{"lost.png"}}, {0, 0, 800, 450}), picture::matching);
}
