#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../flight/FlightWorld.h"
#include "base/objLandingPad.h"
#include "flight/objPowerup.h"
#include "ui/objStationStatus.h"

namespace {

bool beaconsAre(int r, int g)
{
    bool all = true;
    landingPad->beaconList.forEach([&](const std::shared_ptr<objBeacon>& beacon) {
        all = all && beacon->red == r && beacon->green == g;
    });
    return all;
}

// Lands a pod on the pad through the physics step; returns it.
std::shared_ptr<objPod> landPod()
{
    const auto pod = FlightWorld::podAt(landingPad->x + 13.0f, FlightWorld::padTouchHeight() + 0.02f, 0.0, -0.05);
    objPhysics::updateWorld();
    EXPECT_EQ(pod->landed, 1);
    return pod;
}

}  // namespace

// The check runs every 31 frames and only judges the controlled pod while the pad is free.
TEST(LandingPad, ApproachWarning)
{
    struct Case {
        float height;
        double vy;
        bool red;
    };
    const Case cases[] = {
        {200.0f, -0.2, true}, {260.0f, -0.2, false}, {200.0f, -0.05, false}, {249.0f, -0.1000001, true},
    };
    for (const Case& c : cases) {
        FlightWorld world;
        const auto pod = FlightWorld::podAt(600.0f, c.height, 0.0, c.vy);
        pod->physics->isMovable = 0;
        landingPad->turnBeaconGreen();
        landingPad->turnBeaconRed();
        // The first check comes on the pad's first update; the next 31 frames later.
        landingPad->update();
        EXPECT_EQ(beaconsAre(255, 0), c.red) << c.height << " " << c.vy;
        EXPECT_EQ(landingPad->updateTimer, 30);
        landingPad->turnBeaconGreen();
        for (int i = 0; i < 30; ++i) {
            landingPad->update();
        }
        EXPECT_TRUE(beaconsAre(0, 255));
        landingPad->update();
        EXPECT_EQ(beaconsAre(255, 0), c.red);
    }
}

TEST(LandingPad, WithoutAControlledPodTheBeaconsKeepTheirColour)
{
    FlightWorld world;
    landingPad->turnBeaconRed();
    for (int i = 0; i < 100; ++i) {
        landingPad->update();
    }
    EXPECT_TRUE(beaconsAre(255, 0));
}

// 200 frames settling, 100 to the first lift step, then 100 steps of 10 frames: released 1290 frames after
// the touchdown, with the elevator sound 290 frames in.
TEST(LandingPad, ParkingTimeline)
{
    FlightWorld world;
    podRemaining = 3;
    gamePoints = 15;
    power = 100.0f;
    const auto pod = landPod();
    pod->payload = objPod::payload_water;
    const float waterBefore = water;
    EXPECT_TRUE(beaconsAre(255, 0));
    EXPECT_EQ(landingPad->timer, 200);
    int frame = 0;
    auto run = [&](int until) {
        while (frame < until) {
            FlightWorld::frame();
            // Packages the mothership drops meanwhile would spend shield power when they come near.
            while (const GameElementLink package = powerupList.first()) {
                dynamic_cast<objPowerup&>(*package->value).remove();
            }
            ++frame;
        }
    };
    run(199);
    EXPECT_EQ(landingPad->state, objLandingPad::landed);
    run(200);
    EXPECT_EQ(landingPad->state, objLandingPad::startParking);
    EXPECT_EQ(pod->imgChasis->clip, 1);
    EXPECT_EQ(pod->screenX, 63);
    EXPECT_EQ(pod->screenY, 417);
    // The touchdown sound still runs on the elevator's channel: silence it to hear the lift start.
    run(280);
    soundMan->stopAudio(5);
    run(289);
    EXPECT_FALSE(soundMan->isPlaying(5));
    run(290);
    EXPECT_TRUE(soundMan->isPlaying(5));
    run(300);
    EXPECT_EQ(pod->imgChasis->clipBottom, 1);
    EXPECT_EQ(pod->screenY, 418);
    run(1289);
    EXPECT_EQ(pod->imgChasis->clipBottom, 99);
    EXPECT_EQ(landingPad->pod, pod);
    EXPECT_EQ(water, waterBefore);
    EXPECT_EQ(podRemaining, 3);
    run(1290);
    EXPECT_EQ(landingPad->pod, nullptr);
    EXPECT_EQ(landingPad->state, objLandingPad::normal);
    EXPECT_FALSE(FlightWorld::inList(pod));
    EXPECT_EQ(water, waterBefore + 40.0f);
    EXPECT_TRUE(beaconsAre(0, 255));
    // A pod that lands well is not lost.
    EXPECT_EQ(podRemaining, 3);
    // The bonus points go to the shield bar and are spent.
    EXPECT_EQ(gamePoints, 0);
    EXPECT_EQ(objMainScreen::instance()->stationStat->power->isAnimating, 1);
    EXPECT_FLOAT_EQ(objMainScreen::instance()->stationStat->power->newValue, 115.0f);
}

TEST(LandingPad, CargoCreditedByKind)
{
    struct Case {
        int payload;
        float water;
        float food;
    };
    const Case cases[] = {
        {0, 0.0f, 0.0f}, {objPod::payload_fuel, 0.0f, 0.0f}, {objPod::payload_air, 0.0f, 0.0f},
        {objPod::payload_water, 40.0f, 0.0f}, {objPod::payload_food, 0.0f, 40.0f},
    };
    for (const Case& c : cases) {
        FlightWorld world;
        water = 100.0f;
        food = 100.0f;
        const auto pod = landPod();
        pod->payload = c.payload;
        for (int i = 0; i < 1290; ++i) {
            landingPad->update();
        }
        EXPECT_EQ(landingPad->state, objLandingPad::normal) << c.payload;
        EXPECT_FLOAT_EQ(water, 100.0f + c.water) << c.payload;
        EXPECT_FLOAT_EQ(food, 100.0f + c.food) << c.payload;
    }
}

TEST(LandingPad, ResetReleasesAParkingPodAtOnce)
{
    FlightWorld world;
    const auto pod = landPod();
    for (int i = 0; i < 300; ++i) {
        landingPad->update();
    }
    landingPad->reset();
    EXPECT_EQ(landingPad->pod, nullptr);
    EXPECT_EQ(landingPad->state, objLandingPad::normal);
    EXPECT_FALSE(FlightWorld::inList(pod));
    EXPECT_TRUE(beaconsAre(255, 0));
    // The next pod may land straight away.
    const auto next = landPod();
    EXPECT_EQ(next->landed, 1);
}

// Captures fewer than 40 frames apart build a combo: +10 then +20 for pods, 20 per step for the pad.
TEST(LandingPad, ScoreEffectCombos)
{
    struct Case {
        int kind;
        int gap;
        int first;
        int second;
    };
    const Case cases[] = {{1, 39, 10, 20}, {1, 40, 10, 10}, {0, 10, 20, 40}, {0, 40, 20, 20}, {7, 10, 0, 0}};
    for (const Case& c : cases) {
        FlightWorld world;
        gamePoints = 0;
        for (int i = 0; i < 40; ++i) {
            landingPad->update();
        }
        landingPad->scoreEffect(300, 200, c.kind);
        EXPECT_EQ(gamePoints, c.first) << c.kind << " " << c.gap;
        for (int i = 0; i < c.gap; ++i) {
            landingPad->update();
        }
        landingPad->scoreEffect(300, 200, c.kind);
        EXPECT_EQ(gamePoints, c.first + c.second) << c.kind << " " << c.gap;
        EXPECT_EQ(pointsTextList.size(), c.kind == 7 ? 0u : 2u);
        if (c.kind == 1) {
            const auto text = pointsTextList.first()->value;
            EXPECT_FLOAT_EQ(text->x, 320.0f);
            EXPECT_FLOAT_EQ(text->y, 230.0f);
            EXPECT_EQ(text->value, "+10");
        }
        if (c.kind == 0) {
            const auto text = pointsTextList.first()->value;
            EXPECT_GE(text->x, 50.0f);
            EXPECT_LE(text->x, 150.0f);
            EXPECT_FLOAT_EQ(text->y, 466.0f);
        }
    }
}

TEST(LandingPad, ShieldSpeechOnlyWhenPowerWasEmpty)
{
    struct Case {
        float power;
        int points;
        bool speech;
    };
    const Case cases[] = {{0.0f, 11, true}, {0.0f, 10, false}, {0.5f, 11, false}};
    for (const Case& c : cases) {
        FlightWorld world;
        power = c.power;
        gamePoints = c.points;
        soundMan->stopAudio(10);
        landingPad->rechargeShield();
        EXPECT_EQ(soundMan->isPlaying(10), c.speech) << c.power << " " << c.points;
        EXPECT_EQ(gamePoints, 0);
        EXPECT_FLOAT_EQ(objMainScreen::instance()->stationStat->power->newValue, c.power + c.points);
    }
}
