// Whole games written to a slot file and read back: what comes back, what a damaged file leaves behind,
// and what a failed or interrupted write does to the slot.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

#include "SavedWorld.h"
#include "core/SaveGame.h"
#include "flight/objPowerup.h"
#include "platform/Files.h"
#include "platform/Sprite.h"

namespace {

// The colours of the station picture in the rectangle, one after the other.
std::vector<uint32_t> stationPixels(int x, int y, int w, int h)
{
    // Filled row by row, so two calls with the same rectangle can be compared element by element.
    // The colours are copied out of the shared picture imgStation03, frame 0, and a vector taken
    // earlier keeps its values when the picture is repainted.
    std::vector<uint32_t> pixels;
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) {
            pixels.push_back(readPixel(imgStation03, 0, column, row));
        }
    }
    return pixels;
}

}  // namespace

using SaveGameSlot = SavedWorld;

// Pins the layout by line index, counted from 0. Other tests here rely on it: they damage lines by
// index and add 21 lines a package to these 56.
TEST_F(SaveGameSlot, AnEmptyGameIsFiftySixLines)
{
    level = 3;
    ASSERT_TRUE(game->saveGame(path("safeGame_0.rgf")));
    const std::vector<std::string> lines = fileLines("safeGame_0.rgf");
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[0], "******Main Data - AppVersion:1.00999999");
    EXPECT_EQ(lines[1], ":3");
    EXPECT_EQ(lines[32], "updateTimer:" + std::to_string(landingPad->updateTimer));
    EXPECT_EQ(lines[33], "pod: ");
    EXPECT_EQ(lines[37], ":");
    EXPECT_EQ(lines[38], ":99");
    EXPECT_EQ(lines[41], "isActive:1");
    // Saving changes nothing.
    EXPECT_EQ(level, 3);
    EXPECT_EQ(gameState, objGame::normal);
}

// A parked pod comes back on the lift at the same depth, out of the flying pods, and the lift goes on.
TEST_F(SaveGameSlot, ParkedPodComesBackOnTheLift)
{
    // Two pods out, one flying and one parked, so the load has to put each back in its own place.
    // The flying one gets speeds that a float holds exactly.
    mothership->launchGroup(2);
    const auto flying = launch(300.0f, 400.0f, 0.25, -0.5);
    const auto parked = launch(63.0f, 140.0f, 0.0, 0.0);
    objMothership::groupCount = 2;
    landingPad->parkPod(parked);
    // Settling, the wait for the lift, then seven rows down.
    for (int i = 0; i < 200 + 100 + 6 * 10; ++i) {
        landingPad->update();
    }
    ASSERT_EQ(landingPad->state, objLandingPad::startParking);
    ASSERT_EQ(parked->imgChasis->clipBottom, 7);
    const int timer = landingPad->timer;
    const float depth = parked->y;
    ASSERT_TRUE(game->saveGame(path("safeGame_1.rgf")));

    ASSERT_TRUE(game->loadGame(path("safeGame_1.rgf")));
    ASSERT_TRUE(landingPad->pod);
    // A load builds new pods instead of reusing the old ones. The test still holds the old pod
    // through parked, so its address cannot be handed out again and the comparison means
    // something. The number is what ties the two together.
    EXPECT_NE(landingPad->pod, parked);
    EXPECT_EQ(landingPad->pod->objID, parked->objID);
    EXPECT_EQ(landingPad->pod->imgChasis->clip, 1);
    EXPECT_EQ(landingPad->pod->imgChasis->clipBottom, 7);
    EXPECT_EQ(landingPad->pod->y, depth);
    EXPECT_EQ(landingPad->state, objLandingPad::startParking);
    EXPECT_EQ(landingPad->timer, timer);
    // The parked pod must not be in podList as well, or it would be on the lift and in flight at
    // once. podCount still covers both, hence 1 here and 2 below.
    ASSERT_EQ(podList.size(), 1u);
    const auto again = podList.first()->value;
    EXPECT_EQ(again->objID, flying->objID);
    EXPECT_EQ(again->physics->speed.x, 0.25);
    EXPECT_EQ(again->physics->speed.y, -0.5);
    EXPECT_EQ(again->x, 300.0f);
    EXPECT_EQ(objMothership::podCount, 2);

    // The remaining 93 rows of the lift, then the pod is credited and gone.
    for (int i = 0; i < 93 * 10 && landingPad->pod; ++i) {
        landingPad->update();
    }
    EXPECT_FALSE(landingPad->pod);
    EXPECT_EQ(objMothership::podCount, 1);
}

// The marks have to be painted again on load without being charged again. The hits cost 25 and 5,
// leaving 69; a load that replayed them as ordinary damage would take another 30 and end at 39.
TEST_F(SaveGameSlot, DamageMarksComeBackWithoutCostingHealth)
{
    station->damage(20, 30, 25);
    station->damage(60, 45, 5);
    ASSERT_EQ(station->health, 69);
    const std::vector<int> marks = station->damageArray;
    // Taken before the save, as the load works on the same picture. Equal marks in damageArray
    // alone would not show that they were also painted.
    const std::vector<uint32_t> scorched = stationPixels(0, 0, 120, 110);
    ASSERT_TRUE(game->saveGame(path("safeGame_2.rgf")));
    ASSERT_TRUE(game->loadGame(path("safeGame_2.rgf")));
    EXPECT_EQ(station->health, 69);
    EXPECT_EQ(station->damageArray, marks);
    EXPECT_EQ(stationPixels(0, 0, 120, 110), scorched);
}

TEST_F(SaveGameSlot, TheGameTheTickerAndTheVolumesComeBack)
{
    const auto ticker = objMainScreen::instance()->countTicker;
    // Nine different-looking settings in a row, so a shifted or reversed array would not pass.
    ticker->countArray = {4, 3, 2, 1, 2, 3, 4, 1, 2};
    ticker->dCount = 50;
    ticker->dTimer = 17;
    ticker->isActive = 0;
    ticker->isPlaying = 1;
    level = 4;
    manCount = 61;
    womanCount = 58;
    childCount = 33;
    // Values such as 321.5 are exact in binary, but 1.01 and 399.99 are not. They are compared
    // below with EXPECT_EQ, so the text in the file must carry enough digits to give back the very
    // same float.
    air = 321.5f;
    water = 1.01f;
    food = 399.99f;
    power = 12.0f;
    gamePoints = 140;
    podRemaining = 2;
    nextfreePod = 150;
    mothership->crashedPod = 4;
    mothership->rescuedPod = 9;
    objMothership::launchTimer = 420;
    // Both ends of the range, 0 and 1, and one value between them.
    game->setMusicVolume(0.2f);
    game->setSfxVolume(0.0f);
    game->setVoiceVolume(1.0f);
    ASSERT_TRUE(game->saveGame(path("safeGame_3.rgf")));

    // Changed after the save so that the old values cannot pass for loaded ones. The level and the
    // people need no such step: a load resets them before it fills them in, as the failed loads
    // further down show with level 1 and manCount 2.
    ticker->countArray.fill(1);
    game->setMusicVolume(0.5f);
    game->setSfxVolume(0.5f);
    game->setVoiceVolume(0.5f);
    ASSERT_TRUE(game->loadGame(path("safeGame_3.rgf")));
    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(ticker->countArray, (std::array<int, 9>{4, 3, 2, 1, 2, 3, 4, 1, 2}));
    EXPECT_EQ(ticker->dTimer, 17);
    EXPECT_EQ(ticker->isActive, 0);
    EXPECT_EQ(ticker->isPlaying, 1);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(manCount, 61);
    EXPECT_EQ(womanCount, 58);
    EXPECT_EQ(childCount, 33);
    EXPECT_EQ(air, 321.5f);
    EXPECT_EQ(water, 1.01f);
    EXPECT_EQ(food, 399.99f);
    EXPECT_EQ(power, 12.0f);
    EXPECT_EQ(gamePoints, 140);
    EXPECT_EQ(podRemaining, 2);
    EXPECT_EQ(nextfreePod, 150);
    EXPECT_EQ(mothership->crashedPod, 4);
    EXPECT_EQ(mothership->rescuedPod, 9);
    EXPECT_EQ(objMothership::launchTimer, 420);
    EXPECT_EQ(musicVolume, 0.2f);
    EXPECT_EQ(sfxVolume, 0.0f);
    EXPECT_EQ(voiceVolume, 1.0f);
}

// Packages come back of their kind, where and as they were, drawn behind the shield; the sky scrolls on.
TEST_F(SaveGameSlot, PackagesAndTheSkyComeBack)
{
    level = 3;
    // Kind 0 comes twice, so the order of the list matters as well as the set of kinds. Each
    // package gets its own place, speed and life from its index: the last one stands at x 400, y
    // 446.5, with speed 0.5 across and life 1004.
    const int kinds[] = {0, 1, 2, 3, 0};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const auto package = objPowerup::createOfType(kinds[i]);
        package->setPosition(100.0f * static_cast<float>(i), 450.5f - static_cast<float>(i));
        package->physics->speed = objVector(0.125 * static_cast<double>(i), -0.3);
        package->life = 1000 + static_cast<int>(i);
        package->collisionTime = 7;
        package->oldCollision = 1;
    }
    // Set by hand to agree with the list above: two of kind 0 and one of each other kind.
    objMothership::powerupAir = 2;
    objMothership::powerupWater = 1;
    objMothership::powerupFood = 1;
    objMothership::powerupFuel = 1;
    world->skyOffset = -123.5f;
    world->skyOffset2 = -456.25f;
    world->planet1Y = 321.0f;
    world->planet2Y = -50.0f;
    world->nebula->x = 77.0f;
    // The packages are compared through the records saveData fills, taken here before the load
    // replaces the objects themselves.
    std::vector<SaveGame::Package> before;
    powerupList.forEach([&before](const std::shared_ptr<objGameElement>& element) {
        before.emplace_back();
        std::dynamic_pointer_cast<objPowerup>(element)->saveData(before.back());
    });
    ASSERT_TRUE(game->saveGame(path("safeGame_7.rgf")));
    // An empty game's 56 lines and 21 for each of five packages, 161 in all.
    EXPECT_EQ(fileLines("safeGame_7.rgf").size(), 56u + 5u * 21u);

    ASSERT_TRUE(game->loadGame(path("safeGame_7.rgf")));
    std::vector<SaveGame::Package> after;
    powerupList.forEach([&after](const std::shared_ptr<objGameElement>& element) {
        const auto package = std::dynamic_pointer_cast<objPowerup>(element);
        // A failed ASSERT returns from this lambda only, not from the test. The walk goes on, but
        // after is then a record short and the comparison with before fails too.
        ASSERT_TRUE(package);
        after.emplace_back();
        package->saveData(after.back());
        // The position is held twice, by the element and by its physics, and the load must set
        // both alike.
        EXPECT_EQ(package->x, package->physics->posX);
        // Drawn before (behind) the shield.
        bool seenPackage = false;
        // The list is walked in drawing order, so the package's picture must have turned up by the
        // time the shield's does.
        imageList.forEach([&](const std::shared_ptr<objImage>& image) {
            seenPackage = seenPackage || image == package->imgChasis;
            if (image == station->shield->img) {
                EXPECT_TRUE(seenPackage);
            }
        });
    });
    EXPECT_EQ(after, before);
    // Equal records do not prove equal classes. The casts check that each kind number became an
    // object of its own class: 0 objPwr_O2, 1 objPwr_water, 2 objPwr_food, 3 objPwr_fuel.
    std::vector<std::shared_ptr<objGameElement>> loaded;
    powerupList.forEach([&loaded](const std::shared_ptr<objGameElement>& element) { loaded.push_back(element); });
    ASSERT_EQ(loaded.size(), 5u);
    EXPECT_TRUE(dynamic_cast<objPwr_O2*>(loaded[0].get()));
    EXPECT_TRUE(dynamic_cast<objPwr_water*>(loaded[1].get()));
    EXPECT_TRUE(dynamic_cast<objPwr_food*>(loaded[2].get()));
    EXPECT_TRUE(dynamic_cast<objPwr_fuel*>(loaded[3].get()));
    EXPECT_EQ(objMothership::powerupAir, 2);
    EXPECT_EQ(objMothership::powerupFuel, 1);
    EXPECT_EQ(world->skyOffset, -123.5f);
    EXPECT_EQ(world->skyOffset2, -456.25f);
    EXPECT_EQ(world->planet1Y, 321.0f);
    EXPECT_EQ(world->planet2Y, -50.0f);
    EXPECT_EQ(world->nebula->x, 77.0f);
}

// Whatever is wrong with the file, the load fails after the reset and builds nothing from it.
TEST_F(SaveGameSlot, AFailedLoadLeavesTheGameJustReset)
{
    launch(300.0f, 400.0f, 0.0, -0.5);
    launch(500.0f, 300.0f, 0.0, -0.5);
    ASSERT_TRUE(game->saveGame(path("good.rgf")));
    const std::vector<std::string> good = fileLines("good.rgf");
    // Builds the good file again with one line replaced. fileLines took the line ends off, so they
    // are put back here. An empty text leaves an empty line and the number of lines stays the
    // same.
    const auto withLine = [&good](std::size_t index, const std::string& text) {
        std::string file;
        for (std::size_t i = 0; i < good.size(); ++i) {
            file += (i == index ? text : good[i]) + "\r\n";
        }
        return file;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"newer version", withLine(0, "******Main Data - AppVersion:1.02000000")},
        // The first pod record is sound; a loader that built as it read would have made that pod.
        {"second pod damaged", withLine(31 + 25 + 3, ":12..5")},
        {"world section cut off", withLine(good.size() - 1, "")},
        {"two billion pods", withLine(18, ":2000000000")},
        {"empty", ""},
        {"larger than any save game", std::string(100 * 1024 * 1024, '1')},
    };
    // Every round first dirties the game with level 6, 80 men and a flying pod. The values 1, 2
    // and 0 expected afterwards can then only come from the reset.
    for (const Case& c : cases) {
        test.writeFile("bad.rgf", c.text);
        level = 6;
        manCount = 80;
        launch(100.0f, 500.0f, 0.0, -0.5);
        EXPECT_FALSE(game->loadGame(path("bad.rgf"))) << c.name;
        EXPECT_EQ(level, 1) << c.name;
        EXPECT_EQ(manCount, 2) << c.name;
        EXPECT_EQ(podList.size(), 0u) << c.name;
        EXPECT_EQ(objMothership::podCount, 0) << c.name;
        EXPECT_FALSE(landingPad->pod) << c.name;
        // Pods are also held in gameElementList, so an empty podList alone would not show that
        // they are gone.
        bool podLeft = false;
        gameElementList.forEach([&podLeft](const std::shared_ptr<objGameElement>& element) {
            podLeft = podLeft || element->id == objGameElement::kindPod;
        });
        EXPECT_FALSE(podLeft) << c.name;
    }
    EXPECT_FALSE(game->loadGame(path("missing.rgf")));
    EXPECT_FALSE(game->loadGame(test.saveDir()));
    // After all those failures the sound file still loads, with both its pods.
    EXPECT_TRUE(game->loadGame(path("good.rgf")));
    EXPECT_EQ(podList.size(), 2u);
}

// A later run numbers its new pods past every number a loaded game holds.
TEST_F(SaveGameSlot, NewElementsNeverTakeALoadedNumber)
{
    // The pod gets a high number, then the counter is set back to 40 as in a freshly started game.
    // The load has to lift it past the pod's number, or elements made later would climb towards a
    // number already in use.
    nextElementId = 5000;
    const auto pod = launch(300.0f, 400.0f, 0.0, -0.5);
    ASSERT_TRUE(game->saveGame(path("safeGame_4.rgf")));
    nextElementId = 40;
    ASSERT_TRUE(game->loadGame(path("safeGame_4.rgf")));
    EXPECT_EQ(podList.first()->value->objID, pod->objID);
    EXPECT_GT(launch(0.0f, 500.0f, 0.0, 0.0)->objID, pod->objID);
}

TEST_F(SaveGameSlot, AFailedWriteKeepsTheOldSlot)
{
    level = 2;
    ASSERT_TRUE(game->saveGame(path("safeGame_5.rgf")));
    const std::string before = test.readFile("safeGame_5.rgf");
    level = 7;
    // The temporary file cannot be created where a directory stands in its way.
    std::filesystem::create_directory(path("safeGame_5.rgf.tmp"));
    // A save goes to a .tmp file beside the slot first, so a failure there never touches the
    // slot's own bytes. The caller learns of it only from the false returned.
    EXPECT_FALSE(game->saveGame(path("safeGame_5.rgf")));
    EXPECT_EQ(test.readFile("safeGame_5.rgf"), before);
    EXPECT_FALSE(game->saveGame(path("no-such-directory/safeGame_5.rgf")));
    EXPECT_EQ(level, 7);
}

// A save killed at any moment leaves the slot holding a whole game: the one before or the new one.
TEST_F(SaveGameSlot, KilledWhileSavingTheSlotIsOldOrNew)
{
    launch(300.0f, 400.0f, 0.0, -0.5);
    level = 2;
    ASSERT_TRUE(game->saveGame(path("safeGame_6.rgf")));
    for (int attempt = 0; attempt < 12; ++attempt) {
        // The child starts with a copy of the whole game and saves in an endless loop. It must
        // never leave that loop, or it would carry on with the test as a second process.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned i = 0;; ++i) {
                level = static_cast<uint8_t>(2 + i % 2);
                game->saveGame(path("safeGame_6.rgf"));
            }
        }
        // From 2 ms in the first attempt to 20.7 ms in the last, so the kills fall at different
        // points of the writing.
        usleep(static_cast<useconds_t>(2000 + attempt * 1700));
        kill(child, SIGKILL);
        int status = 0;
        // Once this returns the child is gone and nothing writes to the slot any more, so it can
        // be read. The status shows that the signal ended it, not an exit of its own.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        std::string text;
        bool whole = false;
        ASSERT_TRUE(readFileStart(path("safeGame_6.rgf"), SaveGame::maxFileBytes, text, whole));
        // Parsed without loading, which leaves the parent's game as it is for the next fork.
        SaveGame save;
        std::string why;
        ASSERT_TRUE(save.parse(text, appVersion, why)) << "attempt " << attempt << ": " << why;
        EXPECT_TRUE(save.main.level == 2 || save.main.level == 3);
    }
}
