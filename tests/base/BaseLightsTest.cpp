/*
 * Steps the lights of the base frame by frame and compares them with timelines worked out by hand.
 * Beacons advance in render(), while windows and flood lights advance in update(), so the number
 * of calls is the clock. The tests of single lights build their own under FlightWorld(false); the
 * later ones take the default FlightWorld and inspect the station, the pad and structureB through
 * their globals, including how the station passes its update on to its parts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../flight/FlightWorld.h"
#include "base/objBeacon.h"
#include "base/objFloodLight.h"
#include "base/objIntLight.h"

namespace {

// The drawn scale of each frame of a beacon, -1 for a dark frame.
std::vector<float> pulse(objBeacon& beacon, int frames)
{
    // Each render() also advances the envelope, so the state and scale are read after it. The -1
    // keeps a dark frame apart from the last decay frames, which have scale 0 but are not dark
    // yet.
    std::vector<float> scales;
    for (int i = 0; i < frames; ++i) {
        beacon.render();
        scales.push_back(beacon.state == objBeacon::dark ? -1.0f : beacon.scaleX);
    }
    return scales;
}

void expectScales(const std::vector<float>& actual, const std::vector<float>& expected, const char* name)
{
    // Ends the helper on a length mismatch, before the loop could index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << name << " frame " << i;
    }
}

}  // namespace

// (10, 3, 3, 3) at size 1: four attack frames, four hold, four decay, eleven dark, 23 in all.
TEST(Beacon, EnvelopeOfANewBeacon)
{
    FlightWorld world(false);
    const auto beacon = objBeacon::init(0, 0);
    const float t = 1.0f / 3.0f;
    // A stage set to n lasts n + 1 frames: 3 gives four and 10 gives eleven. The attack climbs by
    // a third per frame and stays at 1 for its fourth frame; the decay likewise reaches 0 in its
    // third frame and stays there for one more.
    std::vector<float> cycle = {t, 2 * t, 1, 1, 1, 1, 1, 1, 2 * t, t, 0, 0};
    cycle.insert(cycle.end(), 11, -1.0f);
    // Two cycles, 46 frames, show that the second pulse starts again from the same values.
    std::vector<float> twice = cycle;
    twice.insert(twice.end(), cycle.begin(), cycle.end());
    expectScales(pulse(*beacon, 46), twice, "default");
    EXPECT_EQ(beacon->red, 255);
    EXPECT_EQ(beacon->green, 0);
}

TEST(Beacon, SizeAndSteps)
{
    FlightWorld world(false);
    // setBeaconSize recomputes the steps: 2/3 per frame up to 2.
    const auto big = objBeacon::init(0, 0);
    big->setBeaconSize(2.0f);
    expectScales(pulse(*big, 12), {2.0f / 3, 4.0f / 3, 2, 2, 2, 2, 2, 2, 4.0f / 3, 2.0f / 3, 0, 0}, "size 2");
    // Writing the size directly keeps the old steps, as the pad does: thirds of 1, capped at 0.6.
    const auto pad = objBeacon::init(0, 0);
    pad->size = 0.6f;
    // The second step would reach 2/3 and is cut to 0.6. On the way down 0.6 - 1/3 leaves about
    // 0.267, and the next step stops at 0 instead of going negative.
    expectScales(pulse(*pad, 12), {1.0f / 3, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f - 1.0f / 3, 0, 0, 0},
                 "pad");
}

TEST(Beacon, DecayEndsInTheDarkForItsPause)
{
    FlightWorld world(false);
    const auto beacon = objBeacon::init(0, 0);
    // Forced to the end of its decay, so the first render() already goes dark. A pause of 5 gives
    // six dark frames, and the seventh is the first attack step.
    beacon->state = objBeacon::decay;
    beacon->timer = 0;
    beacon->envelopArray[objBeacon::dark] = 5;
    const std::vector<float> scales = pulse(*beacon, 7);
    expectScales(scales, {-1, -1, -1, -1, -1, -1, 1.0f / 3}, "dark");
}

TEST(IntLight, FlickerPatternsEndLit)
{
    struct Case {
        const char* name;
        bool startLit;
        const char* pattern;  // L lit, d dim, for the 50 frames of the flicker
    };
    const Case cases[] = {
        {"from lit", true, "LLLLddLLLLddLLLLddLLLLddLLLLddLLLLddLLLLddLLLLddLL"},
        {"from dim", false, "ddddLLLLddLLLLddLLLLddLLLLddLLLLddLLLLddLLLLddLLLL"},
    };
    for (const Case& c : cases) {
        FlightWorld world(false);
        const auto light = objIntLight::createNew(610, 380, 38, 47);
        // A new light starts lit, so only the dim case has to be prepared.
        if (!c.startLit) {
            light->off();
        }
        light->blink();
        std::string seen;
        for (int i = 0; i < 50; ++i) {
            light->update();
            seen += light->isOn != 0 ? 'L' : 'd';
        }
        EXPECT_EQ(seen, c.pattern) << c.name;
        // If the flicker from lit went on, frame 60 would be the last of a tenth round of six and
        // therefore dim.
        for (int i = 0; i < 10; ++i) {
            light->update();
        }
        EXPECT_EQ(light->isOn, 1) << c.name;
    }
}

TEST(IntLight, DimIsHalfTheColour)
{
    FlightWorld world(false);
    const auto light = objIntLight::createNew(0, 0, 10, 10);
    EXPECT_EQ(light->src->red, 246);
    light->off();
    EXPECT_EQ(light->src->red, 123);
    EXPECT_EQ(light->src->green, 125);
    EXPECT_EQ(light->src->blue, 65);
    // An ASSERT, because the next line reads index 2 of this array.
    ASSERT_EQ(light->src->shapeArray.size(), 4u);
    EXPECT_EQ(light->src->shapeArray[2], 10.0f);
}

TEST(FloodLight, SweepsBetweenItsLimits)
{
    FlightWorld world(false);
    const auto lamp = objFloodLight::createNew(680, 465, 65);
    EXPECT_EQ(lamp->beam1->visibility, 0);
    lamp->update();
    // Off: the cones point straight down, 65 pixels.
    EXPECT_FLOAT_EQ(lamp->beamArray[0], 683.0f);
    // The beam starts 3 pixels right of and below the lamp's corner: 680 + 3 = 683 and 465 + 3 =
    // 468, with the far end 65 further down.
    EXPECT_FLOAT_EQ(lamp->beamArray[3], 468.0f + 65.0f);
    lamp->on();
    EXPECT_EQ(lamp->beam1->visibility, 1);
    // From 0 to -30 at 0.2 a frame, then back up to +30.
    int frames = 0;
    // The sign of movement is the direction of the swing, and it flips when the limit is reached,
    // which ends the loop. The cap of 1000 frames keeps a lamp that never turns from hanging the
    // test.
    while (lamp->movement < 0.0f && frames < 1000) {
        lamp->update();
        ++frames;
    }
    // Float steps of 0.2 may need one frame more to reach the end.
    EXPECT_NEAR(frames, 150, 1);
    // At the turn the lamp stands at its old limit and finalAngle already holds the next one.
    EXPECT_FLOAT_EQ(lamp->angle, -30.0f);
    EXPECT_FLOAT_EQ(lamp->finalAngle, 30.0f);
    // At -30 the left cone corner is turned by -15 degrees: x = 65 tan 15.
    EXPECT_NEAR(lamp->leftPoint.x, 65.0 * std::tan(15.0 * M_PI / 180.0), 1e-3);
    EXPECT_NEAR(lamp->rightPoint.x, 65.0 * std::tan(45.0 * M_PI / 180.0), 1e-3);
    EXPECT_NEAR(lamp->leftPoint.y, 65.0, 1e-9);
    // The second head mirrors the first.
    EXPECT_NEAR(lamp->beamArray[2] - lamp->beamArray[0], -(lamp->beamArray2[2] - lamp->beamArray2[0]), 1e-3);
    frames = 0;
    while (lamp->movement > 0.0f && frames < 1000) {
        lamp->update();
        ++frames;
    }
    // From -30 to +30 is 60 degrees, and at 0.2 a frame that takes 300 frames.
    EXPECT_NEAR(frames, 300, 1);
    lamp->setAngle(90.0f);
    // A requested angle of 90 is cut back to 60.
    EXPECT_FLOAT_EQ(lamp->finalAngle, 60.0f);
    // Off in mid-swing freezes it; on again swings toward -30 from there.
    lamp->update();
    const float frozen = lamp->angle;
    lamp->off();
    lamp->update();
    EXPECT_FLOAT_EQ(lamp->angle, frozen);
    lamp->on();
    EXPECT_LT(lamp->movement, 0.0f);
}

TEST(StationParts, PartsStandWhereTheyBelong)
{
    FlightWorld world;
    EXPECT_EQ(station->id, objGameElement::kindStation);
    EXPECT_EQ(station->imgChasis->x, 455);
    EXPECT_EQ(station->imgChasis->y, 346);
    std::vector<std::pair<int, int>> beacons;
    // Collected in list order, so the comparison fixes the order of the beacons as well as their
    // places.
    station->beaconList.forEach(
        [&](const std::shared_ptr<objBeacon>& beacon) { beacons.emplace_back(beacon->x, beacon->y); });
    EXPECT_EQ(beacons, (std::vector<std::pair<int, int>>{{608, 262}, {694, 302}, {542, 342}, {787, 372}}));
    EXPECT_EQ(station->antennaArray[0]->imgPole->x, 605);
    EXPECT_EQ(station->antennaArray[0]->beacon->envelopArray[0], 220);
    EXPECT_FLOAT_EQ(station->antennaArray[1]->beacon->transparency, 0.75f);
    EXPECT_EQ(station->radar->x, 543);
    EXPECT_EQ(station->radar2->x, 443);
    EXPECT_EQ(station->radar2->isRunning, 1);
    EXPECT_EQ(station->stationBase->y, 426);
    // The two lamps have different speeds, so their sweeps drift apart.
    EXPECT_FLOAT_EQ(station->floodLightArray[0]->speed, 0.15f);
    EXPECT_FLOAT_EQ(station->floodLightArray[1]->speed, 0.2f);
    EXPECT_EQ(station->physics->isMovable, 0);
    std::vector<std::pair<int, int>> padBeacons;
    landingPad->beaconList.forEach(
        [&](const std::shared_ptr<objBeacon>& beacon) { padBeacons.emplace_back(beacon->x, beacon->y); });
    EXPECT_EQ(padBeacons, (std::vector<std::pair<int, int>>{{166, 487}, {124, 488}, {65, 488}}));
    EXPECT_EQ(landingPad->imgChasis->y, 486);
    EXPECT_EQ(structureB->imgChasis->y, 433);
    // Start-up order is the draw order: pad, structureB, station at the front of the element list.
    std::vector<int> kinds;
    gameElementList.forEach([&](const std::shared_ptr<objGameElement>& element) { kinds.push_back(element->id); });
    // The pad has id 0, structureB 4 and the station 2. The exact match also shows that nothing
    // else is in the list at the start.
    EXPECT_EQ(kinds, (std::vector<int>{0, 4, 2}));
}

TEST(StationParts, WindowsFlickerThroughTheStationUpdate)
{
    FlightWorld world;
    station->intLightArray[2]->blink();
    station->floodLightArray[0]->on();
    // Five frames reach the first dim frame of a flicker from lit (LLLLd), and take the lamp, at
    // 0.15 a frame, to -0.75.
    for (int i = 0; i < 5; ++i) {
        station->update();
    }
    EXPECT_EQ(station->intLightArray[2]->isOn, 0);
    EXPECT_NEAR(station->floodLightArray[0]->angle, -0.75f, 1e-4f);
}

TEST(Structure, RemoveTakesEverythingAway)
{
    FlightWorld world;
    const std::size_t images = imageList.size();
    landingPad->remove();
    // The pad has its chassis image and three beacons, which accounts for the four images.
    EXPECT_EQ(imageList.size(), images - 4);
    EXPECT_TRUE(landingPad->beaconList.empty());
    // The global pointer still holds the removed pad, so its objID can be read, but a search for
    // that id must no longer find it.
    EXPECT_EQ(findElement(landingPad->objID), nullptr);
}
