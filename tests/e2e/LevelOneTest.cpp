// Level 1 won the way a player wins it: air packages delivered on the landing pad fill the air store to 400
// and the level ends with its message. The game is brought close to the goal through a saved game, which
// the real binary loads from its load/save screen; the package's fall, the delivery and the level rule are
// the game's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PictureCompare.h"
#include "ReplayScript.h"
#include "RunGame.h"
#include "core/SaveGame.h"
#include "platform/Sprite.h"

namespace {

// Splash (a click), intro (New Game), briefing (Start, which begins play in frame 41); F1 opens the slots,
// the first row is picked, its name erased and "Level1" typed, Save.
std::string newGameAndSave()
{
    return toPlay().saveAs(100, place::firstSlot, "Level1");
}

// Splash, Load Game on the title menu, the same row, Load: play resumes in frame 62.
const std::string loadTheSlot = toTheFirstSlot().move(63, {700, 580});

// Pixels of the air package's light blue body in the region.
int airPackagePixels(const Sprite& shot, const picture::Region& r)
{
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const uint32_t argb = readPixel(shot, 0, x, y);
            const int red = static_cast<int>((argb >> 16) & 0xff);
            const int blue = static_cast<int>(argb & 0xff);
            count += blue > 180 && blue > red + 20 ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

TEST(LevelReplay, AirDeliveredOnThePadCompletesLevelOne)
{
    RunGame game;
    const GameRun saved = game.run({"--frames", "250"}, newGameAndSave());
    ASSERT_EQ(saved.exitStatus, 0) << saved.output;
    const std::string slot = saved.savedSlot();
    ASSERT_FALSE(slot.empty()) << saved.output;

    // Ten units short of the goal, with one air package sinking onto the pad's deck.
    SaveGame save;
    std::string why;
    ASSERT_TRUE(save.parse(saved.file(slot), 1.01f, why)) << why;
    ASSERT_EQ(save.main.level, 1);
    save.main.air = 390.0f;
    SaveGame::Package air;
    air.pType = 0;
    air.objID = 9000;
    air.physics.mass = 5.0f;
    air.physics.posX = 90.0f;
    air.physics.posY = 120.0f;
    air.physics.oldX = 90.0f;
    air.physics.oldY = 120.5f;
    air.physics.speedY = -0.5;
    save.mothership.packages = {air};
    save.mothership.powerupAir = 1;
    game.writeFile(slot, joinFileLines(save.lines()));

    const GameRun won = game.run({"--frames", "400", "--screenshot", "70:falling.png", "--screenshot",
                                  "390:won.png"},
                                 loadTheSlot);
    ASSERT_EQ(won.exitStatus, 0) << won.output;
    const Sprite falling = loadSprite(won.directory + "falling.png");
    const Sprite wonShot = loadSprite(won.directory + "won.png");
    ASSERT_TRUE(falling && wonShot) << lastLoadError();

    // The package falls above the pad and is gone once delivered; the level's message is up.
    const picture::Region abovePad{80, 390, 70, 60};
    EXPECT_GT(airPackagePixels(falling, abovePad), 200);
    EXPECT_FALSE(picture::messagePanelShown(falling));
    EXPECT_LT(airPackagePixels(wonShot, abovePad), 20);
    EXPECT_TRUE(picture::messagePanelShown(wonShot));
}
