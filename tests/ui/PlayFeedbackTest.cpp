// What play tells the player beyond the instruments: the marker of a pod out of sight, the notice of a pod
// lost, the warning of a supply running low (its flash, its fade and its alarm), the words rising from a
// landing, and the figures counted for the panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../flight/FlightWorld.h"
#include "core/objLevelFigures.h"
#include "core/objOptions.h"
#include "ui/objFiguresView.h"
#include "ui/objLandingText.h"
#include "ui/objNotice.h"
#include "ui/objPlayFeedback.h"
#include "ui/objPodMarker.h"
#include "ui/objResultSparkle.h"
#include "ui/objSupplyWarning.h"

namespace {

// A fresh start for every case of a table: nothing shown, nothing counted.
void forgetFeedback()
{
    objPlayFeedback::clear();
    levelFigures.startGame();
    gameOptions.reduceFlashing = false;
}

}  // namespace

// ---- The marker of a pod out of sight ----

TEST(PodMarker, ShowsWhereAndHowHighAHiddenPodIsAndReddensTowardsTheLostHeight)
{
    struct Case {
        const char* name;
        float x;
        float y;
        bool shown;
        int markX;
        int edgeRow;
        float danger;
        bool warning;
    };
    const Case cases[] = {
        {"in sight above the station", 500.0f, 450.0f, false, 0, 0, 0.0f, false},
        {"only its feet show under the panel", 500.0f, 543.0f, true, 550, 42, 0.0f, false},
        {"a row more of it shows", 500.0f, 542.0f, false, 0, 0, 0.0f, false},
        {"just launched, behind the launch bulge", 340.0f, 600.0f, true, 390, 78, 0.0f, false},
        {"behind the bonus lip", 20.0f, 600.0f, true, 70, 64, 0.0f, false},
        {"above the picture, half way to the limit", 600.0f, 650.0f, true, 650, 42, 0.5f, true},
        {"just under the warning", 600.0f, 619.0f, true, 650, 42, 0.19f, false},
        {"at the height where it is lost", 600.0f, 700.0f, true, 650, 42, 1.0f, true},
        {"past the right edge, kept on the screen", 790.0f, 610.0f, true, 788, 42, 0.1f, false},
        {"past the left edge", -120.0f, 620.0f, true, 12, 64, 0.2f, true},
    };
    for (const Case& c : cases) {
        FlightWorld world;
        const auto pod = FlightWorld::podAt(c.x, c.y, 0.0, -0.5);
        const objPodMarker::Mark mark = objPodMarker::markFor(pod.get());
        EXPECT_EQ(mark.shown, c.shown) << c.name;
        if (!c.shown) {
            continue;
        }
        EXPECT_EQ(mark.x, c.markX) << c.name;
        EXPECT_EQ(mark.edgeRow, c.edgeRow) << c.name;
        EXPECT_EQ(mark.height, static_cast<int>(c.y)) << c.name;
        EXPECT_NEAR(mark.danger, c.danger, 0.001f) << c.name;
        EXPECT_EQ(mark.warning, c.warning) << c.name;
    }
}

TEST(PodMarker, NoMarkWithoutAPodInFlightAndTheColourRunsFromYellowToRed)
{
    FlightWorld world;
    EXPECT_FALSE(objPodMarker::markFor(nullptr).shown);
    const auto pod = FlightWorld::podAt(landingPad->x, FlightWorld::padTouchHeight(), 0.0, -0.05);
    pod->setPosition(landingPad->x, 600.0f);
    pod->landed = 1;
    EXPECT_FALSE(objPodMarker::markFor(pod.get()).shown);

    int r = 0;
    int g = 0;
    int b = 0;
    objPodMarker::colourAt(0.0f, r, g, b);
    EXPECT_GT(g, 200);
    EXPECT_EQ(r, 255);
    objPodMarker::colourAt(1.0f, r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_LT(g, 40);
    EXPECT_EQ(b, 0);
}

// ---- The notice of a pod lost ----

TEST(PodLostNotice, EveryLossOfAPodIsSaidAndCounted)
{
    struct Case {
        const char* name;
        float x;
        float y;
        objNotice::Loss why;
    };
    const Case cases[] = {
        {"climbed above the world", 300.0f, 701.0f, objNotice::Loss::AboveWorld},
        {"drifted far to the right", 1301.0f, 300.0f, objNotice::Loss::OutOfRange},
        {"drifted far to the left", -501.0f, 300.0f, objNotice::Loss::OutOfRange},
        {"crashed on the ground", 200.0f, 60.0f, objNotice::Loss::Crashed},
    };
    for (const Case& c : cases) {
        FlightWorld world;
        forgetFeedback();
        const auto pod = FlightWorld::podAt(c.x, c.y, 0.0, -0.01);
        EXPECT_TRUE(objPlayFeedback::notice().words().empty()) << c.name;
        pod->update();
        objPhysics::updateWorld();
        ASSERT_FALSE(FlightWorld::inList(pod)) << c.name;
        EXPECT_EQ(podRemaining, 2) << c.name;
        EXPECT_EQ(objPlayFeedback::notice().words(), objNotice::lossText(c.why)) << c.name;
        EXPECT_EQ(objPlayFeedback::notice().framesLeft(), objNotice::showFrames) << c.name;
        EXPECT_GT(objPlayFeedback::notice().podsMark(), 0.0f) << c.name;
        EXPECT_EQ(levelFigures.levelFigures().podsLost, 1) << c.name;
        EXPECT_EQ(levelFigures.gameFigures().podsLost, 1) << c.name;
    }
}

TEST(PodLostNotice, ThePodsNumberPulsesOrWithReducedFlashingFadesAndTheNoticeGoes)
{
    for (const bool reduced : {false, true}) {
        objNotice notice;
        gameOptions.reduceFlashing = reduced;
        notice.podLost(objNotice::Loss::AboveWorld);
        std::vector<float> marks;
        for (int frame = 0; frame < objNotice::podsFrames; ++frame) {
            marks.push_back(notice.podsMark());
            notice.update();
        }
        EXPECT_EQ(notice.podsMark(), 0.0f) << reduced;
        bool steps = true;
        bool blinks = false;
        for (std::size_t i = 1; i < marks.size(); ++i) {
            steps = steps && marks[i] <= marks[i - 1] && marks[i - 1] - marks[i] < 0.02f;
            blinks = blinks || (marks[i] == 0.0f && marks[i - 1] == 1.0f);
        }
        // Pulsing, the number goes dark between flashes; fading, it only ever dims a little a frame.
        EXPECT_EQ(blinks, !reduced);
        EXPECT_EQ(steps, reduced);
        for (int frame = objNotice::podsFrames; frame < objNotice::showFrames; ++frame) {
            EXPECT_FALSE(notice.words().empty());
            EXPECT_GT(notice.framesLeft(), 0);
            notice.update();
        }
        EXPECT_EQ(notice.framesLeft(), 0);
    }
    gameOptions.reduceFlashing = false;
}

// ---- Low supplies ----

class SupplyWarningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forgetFeedback();
        // The alarm's own channel, after the game's thirteen.
        soundMan->newChannel();
        sndAlarm = createSilentSound(0.5, false);
        voice = createSilentSound(5.0, false);
        air = 300.0f;
        water = 300.0f;
        food = 300.0f;
        isPaused = 0;
        gameState = objGame::normal;
    }

    void TearDown() override { gameOptions.reduceFlashing = false; }

    FlightWorld world;
    Sound voice;
};

TEST_F(SupplyWarningTest, ASupplyIsLowWhenItLastsLessThanAMinute)
{
    EXPECT_NEAR(objSupplyWarning::lowLevel(objSupplyWarning::Air), 25.2f, 0.001f);
    EXPECT_NEAR(objSupplyWarning::lowLevel(objSupplyWarning::Water), 18.0f, 0.001f);
    EXPECT_NEAR(objSupplyWarning::lowLevel(objSupplyWarning::Food), 10.8f, 0.001f);
    struct Case {
        float air;
        float water;
        float food;
        bool airLow;
        bool waterLow;
        bool foodLow;
    };
    const Case cases[] = {
        {100.0f, 300.0f, 400.0f, false, false, false},
        {25.3f, 18.1f, 10.9f, false, false, false},
        {25.1f, 300.0f, 400.0f, true, false, false},
        {300.0f, 17.9f, 10.7f, false, true, true},
        {0.0f, 0.0f, 0.0f, true, true, true},
    };
    for (const Case& c : cases) {
        air = c.air;
        water = c.water;
        food = c.food;
        EXPECT_EQ(objSupplyWarning::isLow(objSupplyWarning::Air), c.airLow) << c.air;
        EXPECT_EQ(objSupplyWarning::isLow(objSupplyWarning::Water), c.waterLow) << c.water;
        EXPECT_EQ(objSupplyWarning::isLow(objSupplyWarning::Food), c.foodLow) << c.food;
        EXPECT_EQ(objSupplyWarning::anyLow(), c.airLow || c.waterLow || c.foodLow);
    }
}

TEST_F(SupplyWarningTest, ALowSupplyFlashesOnAndOffOrWithReducedFlashingFadesInAndOut)
{
    objSupplyWarning warning;
    water = 10.0f;
    for (const bool reduced : {false, true}) {
        gameOptions.reduceFlashing = reduced;
        std::vector<float> marks;
        for (int frame = 0; frame < 2 * objSupplyWarning::fadeFrames; ++frame) {
            warning.update();
            marks.push_back(warning.mark(objSupplyWarning::Water));
            EXPECT_EQ(warning.mark(objSupplyWarning::Air), 0.0f);
            EXPECT_EQ(warning.mark(objSupplyWarning::Food), 0.0f);
        }
        const float highest = *std::max_element(marks.begin(), marks.end());
        const float lowest = *std::min_element(marks.begin(), marks.end());
        float biggestStep = 0.0f;
        for (std::size_t i = 1; i < marks.size(); ++i) {
            biggestStep = std::max(biggestStep, std::fabs(marks[i] - marks[i - 1]));
        }
        if (reduced) {
            EXPECT_LE(highest, objSupplyWarning::fadeLimit + 0.001f);
            EXPECT_GT(highest, 0.5f);
            EXPECT_LT(lowest, 0.01f);
            EXPECT_LT(biggestStep, 0.05f);
        } else {
            EXPECT_EQ(highest, 1.0f);
            EXPECT_EQ(lowest, 0.0f);
            EXPECT_EQ(biggestStep, 1.0f);
            for (const float m : marks) {
                EXPECT_TRUE(m == 0.0f || m == 1.0f) << m;
            }
        }
    }
}

TEST_F(SupplyWarningTest, TheAlarmSoundsAtIntervalsOnItsOwnChannelOnlyInPlayAndNeverOverTheRadio)
{
    objSupplyWarning warning;
    // Plenty of everything: no alarm.
    for (int frame = 0; frame < 400; ++frame) {
        warning.update();
    }
    EXPECT_EQ(warning.alarmsSounded(), 0);

    air = 20.0f;
    warning.update();
    EXPECT_EQ(warning.alarmsSounded(), 1);
    EXPECT_TRUE(soundMan->isPlaying(objSupplyWarning::alarmChannel));
    for (int frame = 0; frame < 2 * objSupplyWarning::alarmInterval; ++frame) {
        warning.update();
    }
    EXPECT_EQ(warning.alarmsSounded(), 3);

    // The radio speaks: the alarm that falls due waits until it is done.
    soundMan->setVolume(objSupplyWarning::voiceChannel, voiceVolume);
    soundMan->playAudio(objSupplyWarning::voiceChannel, voice);
    for (int frame = 0; frame < objSupplyWarning::alarmInterval + 50; ++frame) {
        warning.update();
    }
    EXPECT_EQ(warning.alarmsSounded(), 3);
    soundMan->stopAudio(objSupplyWarning::voiceChannel);
    warning.update();
    EXPECT_EQ(warning.alarmsSounded(), 4);

    // Paused, or off the game screen: silence.
    for (int frame = 0; frame < objSupplyWarning::alarmInterval + 1; ++frame) {
        warning.update();
    }
    const int sounded = warning.alarmsSounded();
    isPaused = 1;
    for (int frame = 0; frame < 2 * objSupplyWarning::alarmInterval; ++frame) {
        warning.update();
    }
    isPaused = 0;
    currentScreen = ScreenId::Help;
    for (int frame = 0; frame < 2 * objSupplyWarning::alarmInterval; ++frame) {
        warning.update();
    }
    EXPECT_EQ(warning.alarmsSounded(), sounded);
}

TEST_F(SupplyWarningTest, WithoutTheAlarmsChannelTheAlarmIsLeftOut)
{
    objSoundMan::channels.resize(objSupplyWarning::alarmChannel);
    objSupplyWarning warning;
    food = 1.0f;
    for (int frame = 0; frame < 10; ++frame) {
        warning.update();
    }
    EXPECT_EQ(warning.alarmsSounded(), 0);
    EXPECT_EQ(warning.mark(objSupplyWarning::Food), 1.0f);
}

// ---- What a landing brought ----

TEST(LandingText, ALandingShowsItsCrewAndCargoRisingFromWhereItHappened)
{
    struct Case {
        const char* name;
        int payload;
        const char* cargo;
    };
    const Case cases[] = {
        {"no cargo", 0, nullptr},
        {"an air canister", objPod::payload_air, "Cargo: air"},
        {"a fuel canister", objPod::payload_fuel, "Cargo: fuel"},
    };
    for (const Case& c : cases) {
        FlightWorld world;
        forgetFeedback();
        const auto pod = FlightWorld::podAt(landingPad->x, FlightWorld::padTouchHeight() + 0.02f, 0.0, -0.05);
        pod->manCount = 5;
        pod->womanCount = 3;
        pod->childCount = 2;
        pod->payload = c.payload;
        objPhysics::updateWorld();
        ASSERT_EQ(pod->landed, 1) << c.name;
        ASSERT_EQ(objLandingText::all().size(), 1u) << c.name;
        const objLandingText text = objLandingText::all().front();
        std::vector<std::string> expected = {"+10 colonists", "Men 5   Women 3   Children 2"};
        if (c.cargo != nullptr) {
            expected.push_back(c.cargo);
        }
        EXPECT_EQ(text.lines, expected) << c.name;
        // Centred over the pod, just above it.
        EXPECT_FLOAT_EQ(text.x, static_cast<float>(pod->screenX + 50)) << c.name;
        EXPECT_LT(text.y, static_cast<float>(pod->screenY)) << c.name;
        EXPECT_GT(text.y, static_cast<float>(pod->screenY - 60)) << c.name;
        EXPECT_EQ(levelFigures.levelFigures().podsLanded, 1) << c.name;
        EXPECT_EQ(levelFigures.levelFigures().colonists(), 10) << c.name;
    }
}

TEST(LandingText, RisesAndFadesOverTwoHundredFramesOfPlayAndNotWhilePaused)
{
    FlightWorld world;
    forgetFeedback();
    const auto pod = FlightWorld::podAt(landingPad->x, FlightWorld::padTouchHeight() + 0.02f, 0.0, -0.05);
    objPhysics::updateWorld();
    ASSERT_EQ(objLandingText::all().size(), 1u);
    const float start = objLandingText::all().front().y;
    isPaused = 1;
    for (int frame = 0; frame < 50; ++frame) {
        objPlayFeedback::update();
    }
    EXPECT_FLOAT_EQ(objLandingText::all().front().y, start);
    isPaused = 0;
    for (int frame = 0; frame < 100; ++frame) {
        objPlayFeedback::update();
    }
    const objLandingText& halfway = objLandingText::all().front();
    EXPECT_NEAR(halfway.y, start - 75.0f, 0.01f);
    EXPECT_NEAR(halfway.alpha, 0.5f, 0.01f);
    EXPECT_NEAR(halfway.size, 1.15f, 0.01f);
    for (int frame = 0; frame < 99; ++frame) {
        objPlayFeedback::update();
    }
    EXPECT_EQ(objLandingText::all().size(), 1u);
    objPlayFeedback::update();
    EXPECT_TRUE(objLandingText::all().empty());
}

// ---- The figures of the panels ----

TEST(LevelFigures, TheLevelCountsAgainEachLevelTheGameOnlyWhenANewOneStarts)
{
    FlightWorld world;
    forgetFeedback();
    objPod pod;
    pod.manCount = 4;
    pod.womanCount = 5;
    pod.childCount = 1;
    levelFigures.podLanded(pod);
    levelFigures.podLost();
    levelFigures.packageCaught();
    levelFigures.packageDelivered();
    levelFigures.packageDelivered();
    for (int frame = 0; frame < 90; ++frame) {
        levelFigures.playFrame();
    }
    const objLevelFigures::Figures& first = levelFigures.levelFigures();
    EXPECT_EQ(first.colonists(), 10);
    EXPECT_EQ(first.podsLanded, 1);
    EXPECT_EQ(first.podsLost, 1);
    EXPECT_EQ(first.packagesCaught, 1);
    EXPECT_EQ(first.packagesDelivered, 2);
    EXPECT_EQ(first.frames, 90);

    levelFigures.startLevel();
    levelFigures.podLanded(pod);
    EXPECT_EQ(levelFigures.levelFigures().podsLanded, 1);
    EXPECT_EQ(levelFigures.levelFigures().podsLost, 0);
    EXPECT_EQ(levelFigures.levelFigures().frames, 0);
    EXPECT_EQ(levelFigures.gameFigures().podsLanded, 2);
    EXPECT_EQ(levelFigures.gameFigures().men, 8);
    EXPECT_EQ(levelFigures.gameFigures().packagesDelivered, 2);
    EXPECT_EQ(levelFigures.gameFigures().frames, 90);

    levelFigures.startGame();
    EXPECT_EQ(levelFigures.gameFigures().podsLanded, 0);
    EXPECT_EQ(levelFigures.levelFigures().podsLanded, 0);
}

TEST(LevelFigures, OnlyFramesOfPlayCountAsTime)
{
    FlightWorld world;
    forgetFeedback();
    isPaused = 0;
    for (int frame = 0; frame < 30; ++frame) {
        objPlayFeedback::update();
    }
    isPaused = 1;
    for (int frame = 0; frame < 30; ++frame) {
        objPlayFeedback::update();
    }
    isPaused = 0;
    currentScreen = ScreenId::Settings;
    for (int frame = 0; frame < 30; ++frame) {
        objPlayFeedback::update();
    }
    EXPECT_EQ(levelFigures.levelFigures().frames, 30);

    struct Case {
        long frames;
        const char* text;
    };
    const Case cases[] = {{0, "0:00"}, {59, "0:00"}, {60, "0:01"}, {3725, "1:02"}, {36000, "10:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(objLevelFigures::timeText(c.frames), c.text) << c.frames;
    }
}

TEST(LevelFigures, TheTableListsEveryFigureInOrder)
{
    objLevelFigures::Figures figures;
    figures.men = 3;
    figures.women = 0;
    figures.children = 7;
    figures.podsLanded = 1;
    figures.podsLost = 2;
    figures.packagesCaught = 4;
    figures.packagesDelivered = 5;
    figures.frames = 3600;
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Colonists rescued", "10"}, {"Men, women, children", "3 / 0 / 7"}, {"Pods landed", "1"},
        {"Pods lost", "2"},          {"Packages caught", "4"},              {"Packages delivered", "5"},
        {"Time", "1:00"},
    };
    EXPECT_EQ(objFiguresView::rows(figures), expected);
}

// ---- The result screens come a little alive ----

TEST(ResultSparkle, StarsTwinkleAndTheWinBeaconBlinksOrFadesWithReducedFlashing)
{
    const objResultSparkle::Star star{100, 100, 0.4f, 10, 60};
    for (const bool reduced : {false, true}) {
        gameOptions.reduceFlashing = reduced;
        objResultSparkle win({star}, true);
        objResultSparkle lost({star}, false);
        std::vector<float> stars;
        std::vector<float> beacon;
        for (int frame = 0; frame < 2 * objResultSparkle::beaconPeriod; ++frame) {
            win.update();
            lost.update();
            stars.push_back(win.starLight(win.starList().front()));
            beacon.push_back(win.beaconLight());
            EXPECT_EQ(lost.beaconLight(), 0.0f);
        }
        // The star goes round its whole cycle in small steps.
        EXPECT_GT(*std::max_element(stars.begin(), stars.end()), 0.95f);
        EXPECT_LT(*std::min_element(stars.begin(), stars.end()), 0.05f);
        float biggestStep = 0.0f;
        for (std::size_t i = 1; i < beacon.size(); ++i) {
            biggestStep = std::max(biggestStep, std::fabs(beacon[i] - beacon[i - 1]));
        }
        const long lit = std::count_if(beacon.begin(), beacon.end(), [](float b) { return b == 1.0f; });
        if (reduced) {
            EXPECT_LT(biggestStep, 0.1f);
        } else {
            EXPECT_EQ(biggestStep, 1.0f);
            EXPECT_EQ(lit, 2 * objResultSparkle::beaconOn);
        }
    }
    gameOptions.reduceFlashing = false;
}
