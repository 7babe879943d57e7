// Whole games of the real binary on replayed input: New Game, a pod landed and the counters moving; and a
// colony left without air until the mission fails and Continue shows the lost screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "PictureCompare.h"
#include "ReplayScript.h"
#include "RunGame.h"
#include "core/SaveGame.h"
#include "platform/Sprite.h"

namespace {

Sprite screenshot(const GameRun& run, const std::string& name)
{
    const Sprite shot = loadSprite(run.directory + name);
    EXPECT_TRUE(shot) << name << ": " << lastLoadError();
    return shot;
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
                                 landTheFirstPod());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const Sprite start = screenshot(run, "start.png");
    const Sprite before = screenshot(run, "before.png");
    const Sprite after = screenshot(run, "after.png");
    ASSERT_TRUE(start && before && after);

    // Nobody arrives in flight; the touchdown adds the pod's ten to the counters.
    EXPECT_EQ(picture::differingPixels(start, before, rescueCount), 0);
    EXPECT_GT(picture::differingPixels(before, after, rescueCount), 20);
    // 100 at the start; more than 1000 frames later the base has breathed 7 units away.
    EXPECT_GT(picture::differingPixels(start, before, airNumber), 10);
    // No message: the game goes on (packages drift across the sky meanwhile).
    EXPECT_FALSE(picture::messagePanelShown(after));
}

// With no air delivered the base suffocates: from a level's start that takes about 14,290 frames of play.
// The run starts near the end instead, from a saved game with half a unit of air left, which the base
// breathes in some 70 frames: the mission-failed message pauses the game, and Continue leads to the lost
// screen.
TEST(GameReplay, AirRunsOutAndTheMissionIsLost)
{
    RunGame game;
    const GameRun saves = game.run({"--write-level-saves"}, "");
    ASSERT_EQ(saves.exitStatus, 0) << saves.output;
    for (int slot = 0; slot < 10; ++slot) {
        const std::string name = "safeGame_" + std::to_string(slot) + ".rgf";
        SaveGame save;
        std::string why;
        ASSERT_TRUE(save.parse(saves.file(name), appVersion, why)) << name << ": " << why;
        save.main.air = 0.5f;
        std::string text;
        for (const std::string& line : save.lines()) {
            text += line + "\r\n";
        }
        game.writeFile(name, text);
    }
    // Play goes on in frame 62; the air is gone and the message comes up in frame 133.
    const int failed = 133;
    const std::string replay = toTheFirstSlot().click(200, place::messageContinue);
    const GameRun run = game.run({"--frames", "260", "--screenshot", "100:playing.png", "--screenshot",
                                  std::to_string(failed + 40) + ":failed.png", "--screenshot", "250:lost.png"},
                                 replay);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const Sprite playing = screenshot(run, "playing.png");
    const Sprite failedShot = screenshot(run, "failed.png");
    const Sprite lost = screenshot(run, "lost.png");
    ASSERT_TRUE(playing && failedShot && lost);

    // The message is up and the game is paused behind it (the panel hides the "Game Paused" notice).
    EXPECT_GT(picture::differingPixels(playing, failedShot, messageText), 200);
    EXPECT_TRUE(picture::messagePanelShown(failedShot));
    EXPECT_FALSE(picture::messagePanelShown(playing));
    EXPECT_EQ(picture::yellowPixels(failedShot, {250, 230, 300, 40}), 0);
    EXPECT_GT(picture::distance(playing, {{"lost.png"}}, {0, 0, 800, 450}), picture::matching);
    // Continue: the lost screen's picture.
    EXPECT_LT(picture::distance(lost, {{"lost.png"}}, {0, 0, 800, 450}), picture::matching);
}
