// The world around the base: meteor timing, storm phases with wind, sound and lights, screen shake, the
// drifting sky and planets, twinkling stars and storm dust.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "../flight/FlightWorld.h"
#include "flight/objMeteor.h"
#include "platform/Clock.h"
#include "world/objDust.h"
#include "world/objStar.h"
#include "world/objWorld.h"

namespace {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FlightWorld::addWorld();
        // This static outlives each test; setting it here keeps the first puff's timing
        // independent of the test that ran before.
        objDust::dustTimer = 100;
    }

    FlightWorld field;
};

}  // namespace

TEST_F(WorldTest, OneMeteorAtATimeOnMeteorLevels)
{
    level = 3;
    world->meteorTimer = -1;
    world->meteorManager();
    ASSERT_NE(world->meteor, nullptr);
    // The launch draws a new wait of 4000 to 14000 and the same call already counts one off it,
    // hence the -1 on both bounds.
    EXPECT_GE(world->meteorTimer, 4000 - 1);
    EXPECT_LE(world->meteorTimer, 14000 - 1);
    // However negative the timer, a meteor in play blocks the next one.
    const std::shared_ptr<objMeteor> first = world->meteor;
    world->meteorTimer = -500;
    world->meteorManager();
    EXPECT_EQ(world->meteor, first);
    EXPECT_EQ(world->meteorTimer, -501);
    // Gone: the next may come at once.
    first->explode();
    // The timer still stands at -501, so the first call after the explosion launches without
    // another wait.
    world->meteorManager();
    EXPECT_NE(world->meteor, nullptr);
}

TEST_F(WorldTest, LevelsWithoutMeteorsStillRunTheTimer)
{
    for (int lvl : {1, 2, 4, 5, 6, 9}) {
        level = static_cast<uint8_t>(lvl);
        world->meteorTimer = -1;
        world->meteorManager();
        EXPECT_EQ(world->meteor, nullptr) << lvl;
        EXPECT_EQ(world->meteorTimer, -2) << lvl;
    }
}

TEST_F(WorldTest, StormsComeOnlyOnStormLevels)
{
    seedRandom(11);
    for (int lvl : {1, 2, 3, 4, 6, 8}) {
        level = static_cast<uint8_t>(lvl);
        world->reset();
        for (int frame = 0; frame < 20000; ++frame) {
            world->update();
            ASSERT_EQ(stormActive, 0) << lvl;
        }
    }
    // On a storm level the first chance is the third frame after a reset.
    level = 5;
    world->reset();
    world->update();
    world->update();
    EXPECT_EQ(world->stormDelayTimer, -1);
    // The reset leaves the timer at 1 and two updates count it down to -1. The third finds it
    // below zero and rearms it, which leaves 99.
    world->update();
    EXPECT_EQ(world->stormDelayTimer, 99);
}

TEST_F(WorldTest, AStormRisesBlowsAndDiesDown)
{
    level = 5;
    sfxVolume = 0.8f;
    world->startStorm();
    EXPECT_EQ(stormActive, 1);
    EXPECT_FLOAT_EQ(windForce, objPhysics::maxWindForce);
    EXPECT_TRUE(soundMan->isPlaying(8));
    for (const auto& lamp : station->floodLightArray) {
        EXPECT_EQ(lamp->beam1->visibility, 1);
        EXPECT_EQ(lamp->isMoving, 1);
    }
    // Set after startStorm so that it cannot overwrite them. The storm then lasts 2000 + 500 +
    // 1000 = 3500 frames.
    world->stormBuildUp = 2000;
    world->stormDuration = 500;
    world->stormDieDown = 1000;
    struct Step {
        int t;
        float severity;
        int rocks;
    };
    const Step steps[] = {{1000, 0.15f, 0}, {2000, 0.3f, 1}, {2499, 0.3f, 1}, {3000, 0.15f, 0}};
    int t = 0;
    for (const Step& step : steps) {
        // Frames count from 0, so this makes the call for step.t itself. Severity climbs evenly to
        // 0.3: frame 1000 gives 0.3 * 1000 / 2000 = 0.15, and frame 3000, halfway through the
        // die-down, gives 0.15 again.
        while (t <= step.t) {
            world->stormManager();
            ++t;
        }
        // One frame changes the severity by 0.00015 in the rise and 0.0003 in the fall, so this
        // tolerance forgives a few frames; the stormActive checks below pin the exact length.
        EXPECT_NEAR(world->stormSeverity, step.severity, 0.001) << step.t;
        EXPECT_NEAR(objDust::dustThickness, step.severity, 0.001) << step.t;
        EXPECT_EQ(world->stormRocks, step.rocks) << step.t;
    }
    // Halfway down, the storm's sound is at half of sfxVolume: 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(channelVolume(objSoundMan::channels[8]), 0.5f * 0.8f, 0.001);
    while (t < 3500) {
        world->stormManager();
        ++t;
        ASSERT_EQ(stormActive, 1) << t;
    }
    // This is the call for frame 3500, the first past the end; it undoes the wind, sound and beams
    // that startStorm switched on.
    world->stormManager();
    EXPECT_EQ(stormActive, 0);
    EXPECT_FLOAT_EQ(windForce, 0.0f);
    EXPECT_FALSE(soundMan->isPlaying(8));
    for (const auto& lamp : station->floodLightArray) {
        EXPECT_EQ(lamp->beam1->visibility, 0);
    }
}

TEST_F(WorldTest, AResetDuringTheRiseStillStopsWindSoundAndDust)
{
    level = 9;
    world->startStorm();
    for (int frame = 0; frame < 300; ++frame) {
        world->update();
    }
    // Without dust in the list here, finding it empty after the reset would prove nothing.
    EXPECT_FALSE(objDust::dustList.empty());
    world->reset();
    EXPECT_EQ(stormActive, 0);
    EXPECT_FLOAT_EQ(windForce, 0.0f);
    EXPECT_FALSE(soundMan->isPlaying(8));
    EXPECT_TRUE(objDust::dustList.empty());
    EXPECT_EQ(world->stormDelayTimer, 1);
}

TEST_F(WorldTest, TheWindPushesLightPackagesHarderThanPods)
{
    level = 5;
    world->startStorm();
    const auto pod = FlightWorld::podAt(300.0f, 200.0f, 0.0, 0.0);
    pod->physics->hasGravity = 0;
    const auto package = objPwr_water::createNew();
    package->setPosition(100.0f, 200.0f);
    package->physics->speed = objVector(0.0, 0.0);
    objPhysics::updateWorld();
    // Both start with no sideways speed, so one step shows the wind's push alone: 0.002 against
    // 0.0001, twenty times as much for the package.
    EXPECT_NEAR(package->physics->speed.x, 0.002, 1e-6);
    EXPECT_NEAR(pod->physics->speed.x, 0.0001, 1e-7);
}

TEST_F(WorldTest, ScreenShakeStaysWithinItsLimitAndEnds)
{
    struct Case {
        float limit;
        int reach;
    };
    for (const Case& c : {Case{5.0f, 4}, Case{2.0f, 1}}) {
        world->jitterLife = 60;
        world->jitterLimit = c.limit;
        std::set<int> seen;
        for (int frame = 1; frame <= 60; ++frame) {
            world->jitterEffect();
            // The 60th call ends the shake and puts both offsets back to 0, so the limit is
            // checked for 59 calls. Offsets stay below the limit itself: 5 allows 4, and 2 allows
            // 1.
            if (frame < 60) {
                ASSERT_LE(std::abs(jitterX), c.reach) << c.limit;
                ASSERT_LE(std::abs(jitterY), c.reach) << c.limit;
                seen.insert(jitterX);
            }
        }
        EXPECT_EQ(jitterX, 0);
        EXPECT_EQ(jitterY, 0);
        EXPECT_EQ(world->jitterLife, 0);
        // An effect that never moved the screen would pass the checks above; a second offset rules
        // that out.
        EXPECT_GT(seen.size(), 1u) << c.limit;
    }
}

TEST_F(WorldTest, PlanetsAndSkyDriftUpAndWrap)
{
    level = 1;
    // An update moves this planet by 0.1, the second by 0.05 and the sky by 0.02. From -400 it
    // restarts at 1000, while -399.5 just becomes -399.6. The sky goes from -599.99 past -600 and
    // restarts at exactly 0, with the overshoot dropped.
    world->planet1Y = -400.0f;
    world->update();
    EXPECT_FLOAT_EQ(world->planet1Y, 1000.0f);
    world->planet1Y = -399.5f;
    world->update();
    EXPECT_FLOAT_EQ(world->planet1Y, -399.6f);
    const float sky = world->skyOffset;
    world->planet2Y = 0.0f;
    world->update();
    EXPECT_FLOAT_EQ(world->planet2Y, -0.05f);
    EXPECT_FLOAT_EQ(world->skyOffset, sky - 0.02f);
    world->skyOffset = -599.99f;
    world->update();
    EXPECT_FLOAT_EQ(world->skyOffset, 0.0f);
}

TEST_F(WorldTest, EachLevelHasItsPlanetsAndNebula)
{
    struct Case {
        int level;
        int planet1X;
        int planetCount;
        int nebula;
    };
    const Case cases[] = {{1, 30, 1, 0},  {2, 30, 1, 1},  {3, 300, 1, 0}, {4, 500, 1, 1}, {5, -50, 2, 0},
                          {6, 200, 1, 0}, {7, 500, 1, 1}, {8, 600, 2, 0}, {9, 200, 2, 0}, {10, 10, 1, 1}};
    for (const Case& c : cases) {
        level = static_cast<uint8_t>(c.level);
        world->relocatePlanets();
        EXPECT_EQ(world->planet1X, c.planet1X) << c.level;
        EXPECT_EQ(world->planetCount, c.planetCount) << c.level;
        EXPECT_EQ(world->nebula->isVisible, c.nebula) << c.level;
    }
    // Beyond the ten levels the sky of the previous level stays.
    level = 11;
    // This relies on the loop having ended with level 10, whose values 10 and 1 must survive the
    // call.
    world->relocatePlanets();
    EXPECT_EQ(world->planet1X, 10);
    EXPECT_EQ(world->nebula->isVisible, 1);
}

TEST(Stars, AStarTwinklesInDrawingCalls)
{
    objStar star;
    star.onTime = 4;
    star.offTime = 6;
    star.timer = 4;
    // The field draws each star twice a frame: an on-time of 4 is two frames.
    int calls = 0;
    while (star.isBright != 0) {
        star.render(0.0f);
        ++calls;
    }
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(star.brightness, 255);
    // Six more calls use up offTime and set isBright again.
    for (int i = 0; i < 6; ++i) {
        star.render(0.0f);
    }
    EXPECT_EQ(star.isBright, 1);
    EXPECT_EQ(star.brightness, 223);
    star.setLocation(10, 20);
    EXPECT_EQ(star.x, 10);
    EXPECT_EQ(star.timer, 4);
}

TEST_F(WorldTest, DustRocksOnlyAtFullStrength)
{
    for (int rocks : {0, 1}) {
        objDust::dustList.clear();
        world->stormRocks = static_cast<uint8_t>(rocks);
        seedRandom(3);
        // At about one puff per 20 calls this gives some 400, and one in eleven of them is about
        // 36. Nothing updates the list meanwhile, so no puff leaves before the count.
        for (int frame = 0; frame < 20 * 400; ++frame) {
            objDust::launchDust();
        }
        int withRock = 0;
        objDust::dustList.forEach([&](const std::shared_ptr<objDust>& puff) { withRock += puff->noRock == 0; });
        if (rocks == 0) {
            EXPECT_EQ(withRock, 0);
        } else {
            // About one puff in eleven.
            EXPECT_GT(withRock, 15);
            EXPECT_LT(withRock, 60);
        }
    }
}

TEST(Dust, APuffCrossesTheScreenAndGoes)
{
    objDust::dustList.clear();
    struct Case {
        float speed;
        int leavesScreenAt;
        float removedAtX;
    };
    for (const Case& c : {Case{2.0f, 475, 2050.0f}, Case{1.0f, 950, 950.0f}}) {
        // From -150 to 800 is 950 pixels, or 475 frames at speed 2. Removal goes by age and not by
        // position: both puffs last 1100 frames, which takes the slower one to -150 + 1100 = 950.
        const auto puff = objDust::createNew(-150, 450, c.speed);
        int frame = 0;
        int leftScreen = 0;
        float lastX = puff->x;
        // This shared pointer keeps the puff alive after the list drops it, so its link and x can
        // still be read; the last reading includes the move made by the removing update.
        while (objDust::dustList.contains(puff->link)) {
            objDust::updateAll();
            ++frame;
            if (leftScreen == 0 && puff->x >= 800.0f) {
                leftScreen = frame;
            }
            lastX = puff->x;
        }
        EXPECT_EQ(frame, 1100) << c.speed;
        if (c.speed == 2.0f) {
            EXPECT_EQ(leftScreen, c.leavesScreenAt);
        } else {
            EXPECT_FLOAT_EQ(lastX, c.removedAtX);
        }
    }
    // The rock's tumble wraps to 0 past 360.
    const auto puff = objDust::createNew(0, 450, 1.0f);
    puff->r_angle = 358.0f;
    for (int i = 0; i < 3; ++i) {
        puff->update();
    }
    EXPECT_LT(puff->r_angle, 10.0f);
    objDust::dustList.clear();
}
