// The rules of a game on the headless play field: what each level asks, when a mission fails, free pods,
// the supplies running down, and the answers to the message panel that lead from level to level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../flight/FlightWorld.h"
#include "ui/objMessagePanel.h"
#include "ui/objPodCountTicker.h"
#include "ui/objStationStatus.h"
#include "ui/objUI_button.h"

namespace {

class GameRules : public ::testing::Test {
protected:
    FlightWorld world;

    GameRules()
    {
        for (Sound* sound : {&sndSectionWin, &sndShield, &sndCounter, &sndMusic}) {
            *sound = createSilentSound(2.0, false);
        }
        // The screen manager has no state of its own: the screens are globals.
        ui = std::make_shared<objUI>();
        game->reset();
        gameState = objGame::normal;
        isPaused = 0;
    }

    ~GameRules() override { ui.reset(); }

    static objMainScreen& mainScreen() { return *objMainScreen::instance(); }
    static objMessagePanel& panel() { return *mainScreen().messagePanel; }

    static bool panelShows(const std::string& text)
    {
        return panel().visibility != 0 && panel().msgText == text;
    }

    // Hides the message and lets play go on, as if the player had not looked.
    static void dismiss()
    {
        panel().visibility = 0;
        panel().msgText.clear();
        isPaused = 0;
    }
};

struct Supplies {
    int men;
    int women;
    float air;
    float water;
    float food;
    float power;
};

void apply(const Supplies& s)
{
    manCount = s.men;
    womanCount = s.women;
    air = s.air;
    water = s.water;
    food = s.food;
    power = s.power;
    menGoalMet = 0;
    womenGoalMet = 0;
}

}  // namespace

// For every level: exactly its numbers and its supplies complete it; one colonist or a fraction of a
// supply short does not, and a supply it does not ask for may be low.
TEST_F(GameRules, RequirementsTableForEveryLevel)
{
    struct Level {
        int level;
        int men;
        int women;
        bool water;
        bool food;
        bool power;
    };
    const Level levels[] = {
        {1, 0, 0, false, false, false},      {2, 27, 26, true, false, false},   {3, 57, 56, true, true, false},
        {4, 91, 90, true, true, true},       {5, 111, 110, true, true, false},  {6, 130, 140, true, true, false},
        {7, 160, 155, true, true, false},    {8, 190, 190, true, true, false},  {9, 220, 230, true, true, false},
        {10, 250, 250, true, true, false},
    };
    const float full = 400.0f;
    const float short_ = 399.99f;
    const float low = 1.0f;
    for (const Level& l : levels) {
        SCOPED_TRACE("level " + std::to_string(l.level));
        level = static_cast<uint8_t>(l.level);
        const std::string won = "     Level " + std::to_string(l.level) + " Completed!";
        const Supplies exact{l.men, l.women, full, l.water ? full : low, l.food ? full : low,
                             l.power ? full : low};

        struct Variant {
            const char* what;
            Supplies supplies;
            bool completes;
        };
        std::vector<Variant> variants = {{"exactly the requirements", exact, true}};
        Supplies s = exact;
        s.air = short_;
        variants.push_back({"air short", s, false});
        if (l.level > 1) {
            s = exact;
            s.men -= 1;
            variants.push_back({"one man short", s, false});
            s = exact;
            s.women -= 1;
            variants.push_back({"one woman short", s, false});
            s = exact;
            s.men = 0;
            s.women = 0;
            variants.push_back({"supplies alone", s, false});
        } else {
            s = exact;
            s.water = short_;
            s.food = short_;
            variants.push_back({"air alone", s, true});
        }
        if (l.water) {
            s = exact;
            s.water = short_;
            variants.push_back({"water short", s, false});
        }
        if (l.food) {
            s = exact;
            s.food = short_;
            variants.push_back({"food short", s, false});
        }
        if (l.power) {
            s = exact;
            s.power = short_;
            variants.push_back({"power short", s, false});
        }
        for (const Variant& v : variants) {
            SCOPED_TRACE(v.what);
            apply(v.supplies);
            dismiss();
            game->checkLevelEnd();
            EXPECT_EQ(panelShows(won), v.completes);
            EXPECT_EQ(isPaused != 0, v.completes);
            if (v.completes) {
                EXPECT_EQ(objMessagePanel::continueButton->id, objMainScreen::levelWonId);
                EXPECT_TRUE(soundMan->isPlaying(0));
            } else {
                // Nothing has failed either: every supply is above 0 and the pods remain.
                EXPECT_EQ(panel().visibility, 0);
            }
        }
    }
}

// A number of men or women once reached counts until the next level, even if colonists are taken away.
TEST_F(GameRules, GoalFlagsStaySetWithinALevel)
{
    level = 2;
    apply({27, 26, 400.0f, 100.0f, 400.0f, 400.0f});
    game->checkLevelEnd();
    EXPECT_EQ(menGoalMet, 1);
    EXPECT_EQ(womenGoalMet, 1);
    EXPECT_EQ(panel().visibility, 0);
    manCount = 0;
    womanCount = 0;
    water = 400.0f;
    game->checkLevelEnd();
    EXPECT_TRUE(panelShows("     Level 2 Completed!"));

    game->switchToLevel(3);
    EXPECT_EQ(menGoalMet, 0);
    EXPECT_EQ(womenGoalMet, 0);
}

// When the last drop of water is drunk in the frame the level is won, the level counts.
TEST_F(GameRules, CompletedInTheSameFrameASupplyRunsOut)
{
    level = 1;
    apply({2, 1, 401.0f, 0.004f, 400.0f, 400.0f});
    game->update();
    EXPECT_EQ(water, 0.0f);
    EXPECT_TRUE(panelShows("     Level 1 Completed!"));
    EXPECT_EQ(objMessagePanel::continueButton->id, objMainScreen::levelWonId);
}

// The failures are tested in the order air, water, food, station, pods; any of them alone fails the
// mission, and a level beyond the last only runs these tests.
TEST_F(GameRules, FailureOrder)
{
    struct Case {
        const char* what;
        float air;
        float water;
        float food;
        int health;
        int pods;
        int failure;
    };
    const Case cases[] = {
        {"nothing lost", 50.0f, 50.0f, 50.0f, 99, 3, objGame::noFailure},
        {"air and pods", 0.0f, 50.0f, 50.0f, 99, 0, objGame::airOut},
        {"water and food", 50.0f, 0.0f, 0.0f, 99, 3, objGame::waterOut},
        {"food and station", 50.0f, 50.0f, 0.0f, 0, 3, objGame::foodOut},
        {"station and pods", 50.0f, 50.0f, 50.0f, 0, 0, objGame::stationDestroyed},
        {"last pod", 50.0f, 50.0f, 50.0f, 99, 0, objGame::podsLost},
        {"two pods lost at once", 50.0f, 50.0f, 50.0f, 99, -1, objGame::podsLost},
        {"everything", 0.0f, 0.0f, 0.0f, 0, 0, objGame::airOut},
    };
    for (const int lvl : {2, 11}) {
        level = static_cast<uint8_t>(lvl);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at level " + std::to_string(lvl));
            apply({300, 300, c.air, c.water, c.food, 400.0f});
            station->health = c.health;
            podRemaining = c.pods;
            dismiss();
            EXPECT_EQ(game->missionFailure(), c.failure);
            game->checkLevelEnd();
            const bool failed = c.failure != objGame::noFailure;
            EXPECT_EQ(panelShows("You're mission failed"), failed);
            EXPECT_EQ(isPaused != 0, failed);
            if (failed) {
                EXPECT_EQ(objMessagePanel::continueButton->id, objMainScreen::missionFailedId);
            }
        }
    }
}

// A message stops the engines of the pod under control and their sounds.
TEST_F(GameRules, MessagesStopTheEngines)
{
    const auto pod = FlightWorld::podAt(300.0f, 300.0f, 0.0, 0.0);
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "failed");
        dismiss();
        pod->fuel = 50.0f;
        pod->fireRetro();
        pod->fireLeftACT();
        ASSERT_EQ(pod->retro->isOn, 1);
        if (win) {
            game->winMsg("     Level 1 Completed!");
        } else {
            game->gameOverMsg();
        }
        EXPECT_EQ(pod->retro->isOn, 0);
        EXPECT_EQ(pod->ACTEngineL->isOn, 0);
        EXPECT_FALSE(soundMan->isPlaying(1));
        EXPECT_FALSE(soundMan->isPlaying(2));
        EXPECT_EQ(isPaused, 1);
        EXPECT_EQ(panel().visibility, 1);
    }
}

// Every frame of play the base uses air, water and food, never below 0, and the station's bars show
// them; the shield bar shows the power, except while it counts a refill up: then the power follows it.
TEST_F(GameRules, ResourceUsage)
{
    objStationStatus& status = *mainScreen().stationStat;
    apply({2, 1, 100.0f, 0.002f, 400.0f, 250.0f});
    game->resourceUsage();
    EXPECT_FLOAT_EQ(air, 100.0f - 0.007f);
    EXPECT_EQ(water, 0.0f);
    EXPECT_FLOAT_EQ(food, 400.0f - 0.003f);
    EXPECT_EQ(power, 250.0f);
    EXPECT_EQ(status.air->value, air);
    EXPECT_EQ(status.water->value, water);
    EXPECT_EQ(status.food->value, food);
    EXPECT_EQ(status.power->value, 250.0f);

    // A refill counting up (the bar advances as it is drawn).
    status.power->isAnimating = 1;
    status.power->value = 262.5f;
    game->resourceUsage();
    EXPECT_EQ(power, 262.5f);
    // Once the count has arrived, the bar shows the power again.
    status.power->value = 300.0f;
    status.power->isAnimating = 0;
    game->resourceUsage();
    EXPECT_EQ(power, 262.5f);
    EXPECT_EQ(status.power->value, 262.5f);
    power = 120.0f;
    game->resourceUsage();
    EXPECT_EQ(status.power->value, 120.0f);
}

// With no air delivered a new game suffocates after about 100 / 0.007 frames of play.
TEST_F(GameRules, AirRunsOutAndTheMissionFails)
{
    EXPECT_EQ(air, 100.0f);
    int frames = 0;
    while (isPaused == 0 && frames < 20000) {
        game->update();
        ++frames;
    }
    EXPECT_EQ(air, 0.0f);
    EXPECT_NEAR(frames, 14286, 60);
    EXPECT_TRUE(panelShows("You're mission failed"));
    // The lost screen follows the player's Continue.
    mainScreen().event(objMainScreen::missionFailedId);
    EXPECT_EQ(panel().visibility, 0);
    EXPECT_EQ(currentScreen, 3);
    EXPECT_EQ(gameState, objGame::notPlaying);
}

// Each good landing checks the colonists once: at most one free pod, and the threshold moves by 50.
TEST_F(GameRules, FreePodsAtMostOnePerLanding)
{
    struct Case {
        int colonists;
        int threshold;
        int granted;
        int nextThreshold;
    };
    const Case cases[] = {
        {49, 50, 0, 50},
        {50, 50, 1, 100},
        {60, 50, 1, 100},
        // Far past two thresholds: still only one pod for this landing.
        {160, 100, 1, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colonists);
        landingPad->reset();
        const auto pod = FlightWorld::podAt(100.0f, 300.0f, 0.0, 0.0);
        manCount = c.colonists - 1;
        womanCount = 1;
        nextfreePod = c.threshold;
        podRemaining = 3;
        game->goodLanding(pod);
        EXPECT_EQ(podRemaining, 3 + c.granted);
        EXPECT_EQ(nextfreePod, c.nextThreshold);
        EXPECT_EQ(landingPad->pod, pod);
        EXPECT_EQ(landingPad->state, objLandingPad::landed);
        EXPECT_EQ(soundMan->isPlaying(4), c.granted == 1);
        soundMan->stopAudio(4);
    }
}

// Continue after a won level: the next briefing, after level 3 with the colony cut down, after level 10
// the win screen; Continue after a failed mission: the lost screen.
TEST_F(GameRules, ContinueLeadsOn)
{
    struct Case {
        int level;
        int id;
        int screen;
        int nextLevel;
    };
    const Case cases[] = {
        {1, objMainScreen::levelWonId, 2, 2},
        {3, objMainScreen::levelWonId, 2, 4},
        {9, objMainScreen::levelWonId, 2, 10},
        {10, objMainScreen::levelWonId, 7, 10},
        {4, objMainScreen::missionFailedId, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ui->switchScreen(ScreenId::Game);
        gameState = objGame::normal;
        level = static_cast<uint8_t>(c.level);
        apply({100, 80, 400.0f, 400.0f, 400.0f, 400.0f});
        gamePoints = 70;
        panel().visibility = 1;
        mainScreen().event(c.id);
        EXPECT_EQ(panel().visibility, 0);
        EXPECT_EQ(currentScreen, c.screen);
        EXPECT_EQ(level, c.nextLevel);
        EXPECT_EQ(isPaused, 1);
        const bool cut = c.level == 3 && c.id == objMainScreen::levelWonId;
        EXPECT_EQ(power, cut ? 0.0f : 400.0f);
        EXPECT_EQ(manCount, cut ? 90 : 100);
        EXPECT_EQ(womanCount, cut ? 73 : 80);
        EXPECT_EQ(gamePoints, cut ? 0 : 70);
        EXPECT_EQ(gameState, c.screen == 2 ? objGame::normal : objGame::notPlaying);
    }
}

// After the level 3 change, level 4 asks for a full shield again.
TEST_F(GameRules, LevelFourNeedsPowerAfterTheCut)
{
    ui->switchScreen(ScreenId::Game);
    level = 3;
    apply({101, 97, 400.0f, 400.0f, 400.0f, 400.0f});
    game->checkLevelEnd();
    ASSERT_TRUE(panelShows("     Level 3 Completed!"));
    mainScreen().event(objMainScreen::levelWonId);
    ASSERT_EQ(level, 4);
    isPaused = 0;
    game->checkLevelEnd();
    EXPECT_EQ(panel().visibility, 0);
    power = 400.0f;
    game->checkLevelEnd();
    EXPECT_TRUE(panelShows("     Level 4 Completed!"));
}

// A new level starts with an empty sky and pad and a fresh ticker; supplies, counts, pods and points
// carry over, and so does the count of crashed pods.
TEST_F(GameRules, SwitchToLevelKeepsTheColony)
{
    FlightWorld::podAt(200.0f, 300.0f, 0.0, 0.0);
    const auto parked = FlightWorld::podAt(100.0f, 300.0f, 0.0, 0.0);
    landingPad->parkPod(parked);
    mothership->crashedPod = 2;
    mothership->rescuedPod = 4;
    mainScreen().countTicker->disable();
    apply({40, 30, 123.0f, 234.0f, 345.0f, 56.0f});
    podRemaining = 2;
    gamePoints = 90;
    menGoalMet = 1;

    game->switchToLevel(5);
    EXPECT_EQ(level, 5);
    EXPECT_EQ(isPaused, 1);
    EXPECT_EQ(currentScreen, 2);
    EXPECT_EQ(menGoalMet, 0);
    EXPECT_TRUE(podList.empty());
    EXPECT_FALSE(activePod);
    EXPECT_FALSE(landingPad->pod);
    EXPECT_EQ(landingPad->state, objLandingPad::normal);
    EXPECT_EQ(objMothership::groupIsActive, 0);
    EXPECT_EQ(objMothership::podCount, 0);
    EXPECT_EQ(objMothership::launchTimer, 0);
    EXPECT_EQ(mainScreen().countTicker->isActive, 1);
    EXPECT_EQ(mothership->crashedPod, 2);
    EXPECT_EQ(mothership->rescuedPod, 0);
    EXPECT_EQ(manCount, 40);
    EXPECT_EQ(womanCount, 30);
    EXPECT_EQ(air, 123.0f);
    EXPECT_EQ(water, 234.0f);
    EXPECT_EQ(food, 345.0f);
    EXPECT_EQ(power, 56.0f);
    EXPECT_EQ(podRemaining, 2);
    EXPECT_EQ(gamePoints, 90);
}

// New Game: level 1 with the starting colony, everything in play cleared, the briefing shown.
TEST_F(GameRules, StartGame)
{
    FlightWorld::podAt(200.0f, 300.0f, 0.0, 0.0);
    station->health = 10;
    apply({70, 60, 5.0f, 6.0f, 7.0f, 8.0f});
    childCount = 9;
    podRemaining = 1;
    level = 7;
    objMessagePanel::continueButton->id = objMainScreen::missionFailedId;
    gameState = objGame::notPlaying;
    isPaused = 1;
    mainScreen().countTicker->disable();

    game->startGame();
    EXPECT_EQ(level, 1);
    EXPECT_EQ(manCount, 2);
    EXPECT_EQ(womanCount, 1);
    EXPECT_EQ(childCount, 0);
    EXPECT_EQ(air, 100.0f);
    EXPECT_EQ(water, 300.0f);
    EXPECT_EQ(food, 400.0f);
    EXPECT_EQ(power, 400.0f);
    EXPECT_EQ(podRemaining, 3);
    EXPECT_EQ(station->health, 99);
    EXPECT_TRUE(podList.empty());
    EXPECT_EQ(objMessagePanel::continueButton->id, objMainScreen::levelWonId);
    EXPECT_EQ(mainScreen().countTicker->isActive, 1);
    EXPECT_EQ(gameState, objGame::normal);
    EXPECT_EQ(currentScreen, 2);
    // Paused until the briefing's Start.
    EXPECT_EQ(isPaused, 1);
}

// The last pod of a group gone: the ticker offers the next group.
TEST_F(GameRules, CheckLevelStateRearmsTheLaunch)
{
    objMothership::groupIsActive = 1;
    objMothership::podCount = 2;
    gameState = objGame::notPlaying;
    mainScreen().countTicker->disable();
    game->checkLevelState();
    EXPECT_EQ(objMothership::groupIsActive, 0);
    EXPECT_EQ(objMothership::podCount, 0);
    EXPECT_EQ(gameState, objGame::normal);
    EXPECT_EQ(mainScreen().countTicker->isActive, 1);
}

// The message panel is a menu for the keys: Return continues, but a Return (or Space) pressed in play
// before the panel appeared presses nothing.
TEST_F(GameRules, ReturnAnswersTheMessagePanelButNotAPressFromPlay)
{
    world.test.writeFile("keys.txt", "OVIX replay 1\n2 keydown Return\n3 keyup Return\n3 keydown Space\n4 keyup Space\n"
                                     "10 keydown Return\n11 keyup Return\n");
    PlatformOptions options;
    options.headless = true;
    options.replayFile = world.test.saveDir() + "keys.txt";
    ASSERT_TRUE(initPlatform(options));
    level = 1;
    apply({100, 80, 400.0f, 400.0f, 400.0f, 400.0f});
    for (long frame = 1; frame <= 12; ++frame) {
        pumpEvents(frame);
        if (frame == 6) {
            isPaused = 1;
            objMessagePanel::continueButton->id = objMainScreen::levelWonId;
            // The play field has no button pictures; the game's Continue has one and takes the focus.
            objMessagePanel::continueButton->focusable = true;
            panel().visibility = 1;
        }
        ui->update();
        if (frame == 9) {
            EXPECT_EQ(panel().visibility, 1);
            EXPECT_EQ(level, 1);
        }
    }
    EXPECT_EQ(panel().visibility, 0);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(currentScreen, 2);
    resetInput();
}
