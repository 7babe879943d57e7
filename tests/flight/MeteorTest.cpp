// Single meteors (contacts, bursts with sound and screen shake) and the meteor shower (rock count, paths,
// trails, bursts).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "FlightWorld.h"
#include "core/objExplosion.h"
#include "core/objOptions.h"
#include "flight/objMeteor.h"
#include "flight/objMeteorShower.h"
#include "flight/objPowerup.h"
#include "platform/Clock.h"

namespace {

// Overwrites the random start that createNew gives, so that a test knows place and speed. It also
// makes the meteor the world's current one, so addWorld must have run first or world is null.
std::shared_ptr<objMeteor> meteorAt(float x, float y, double vx, double vy)
{
    std::shared_ptr<objMeteor> meteor = objMeteor::createNew();
    meteor->setPosition(x, y);
    meteor->physics->speed = objVector(vx, vy);
    world->meteor = meteor;
    return meteor;
}

// Works for an element that has already left play, since the caller's shared pointer keeps it and
// its link alive.
bool inPlay(const std::shared_ptr<objGameElement>& element)
{
    return gameElementList.contains(element->eLink);
}

}  // namespace

TEST(Meteors, ANewMeteorComesFromHighAboveBehindTheDome)
{
    FlightWorld field;
    FlightWorld::addWorld();
    const auto meteor = objMeteor::createNew();
    EXPECT_EQ(meteor->id, objGameElement::kindMeteor);
    EXPECT_FLOAT_EQ(meteor->y, 600.0f);
    EXPECT_GE(meteor->x, 0.0f);
    EXPECT_LE(meteor->x, 600.0f);
    EXPECT_FLOAT_EQ(meteor->physics->mass, 10000.0f);
    // Here y is a height above the ground, so a negative vertical speed means falling.
    EXPECT_GE(meteor->physics->speed.x, 0.05);
    EXPECT_LE(meteor->physics->speed.y, -0.1);
    // The meteor's picture must come directly before the shield's in the image list, which places
    // it behind the dome. This needs the station, so the field is built with its structures.
    EXPECT_EQ(ImageList::next(meteor->imgChasis->iLink), station->shield->img->iLink);
}

TEST(Meteors, BurstsWithSoundAndShakeByWhereTheyAre)
{
    struct Case {
        float x, y;
        int jitterLife;
        float jitterLimit;
        float volume;
    };
    // Each place lies just past a limit: under height 50, right of 1000, left of -200 and above
    // 700. Only the low burst is loud; the sideways ones shake less, and the high one starts no
    // shake at all, as its jitterLife stays 0.
    const Case cases[] = {
        {300.0f, 49.9f, 60, 5.0f, 1.0f},
        {1000.5f, 300.0f, 60, 2.0f, 0.2f},
        {-200.5f, 300.0f, 60, 2.0f, 0.2f},
        {300.0f, 700.5f, 0, 5.0f, 0.2f},
    };
    for (const Case& c : cases) {
        FlightWorld field;
        FlightWorld::addWorld();
        // The effects volume is global, so it is fixed here before the burst to make the channel
        // volumes comparable as plain numbers.
        sfxVolume = 1.0f;
        const auto meteor = meteorAt(c.x, c.y, 0.0, 0.0);
        meteor->update();
        EXPECT_FALSE(inPlay(meteor)) << c.x << " " << c.y;
        EXPECT_EQ(world->meteor, nullptr);
        EXPECT_EQ(world->jitterLife, c.jitterLife) << c.x << " " << c.y;
        EXPECT_FLOAT_EQ(world->jitterLimit, c.jitterLimit) << c.x << " " << c.y;
        EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[6]), c.volume) << c.x << " " << c.y;
    }
}

// The shake option changes the picture only: the same bursts draw the same random numbers, shown whole,
// at a third or not at all.
TEST(Meteors, ABurstShakesThePictureAsTheShakeOptionSays)
{
    const auto shakes = [](Shake shake) {
        FlightWorld field;
        FlightWorld::addWorld();
        gameOptions.shake = shake;
        // Seeding right before the burst gives all three runs the same random sequence, whatever
        // the setup drew. Without it the frames could not be compared one by one.
        seedRandom(4242);
        meteorAt(300.0f, 49.9f, 0.0, 0.0)->update();
        std::vector<std::pair<int, int>> origins;
        for (int frame = 0; frame < 60; ++frame) {
            world->jitterEffect();
            origins.emplace_back(jitterX, jitterY);
        }
        // clearFlightState does not reset the options, so they are put back here before the next
        // run.
        gameOptions = objOptions();
        return origins;
    };
    const auto full = shakes(Shake::Full);
    const auto reduced = shakes(Shake::Reduced);
    const auto off = shakes(Shake::Off);
    // Counts the frames in which the full shake really moves the picture. If every offset were
    // zero, the comparisons by thirds would pass without showing anything. Integer division cuts
    // towards zero, so 5 becomes 1 and -2 becomes 0.
    int moved = 0;
    for (std::size_t frame = 0; frame < full.size(); ++frame) {
        EXPECT_EQ(off[frame], std::make_pair(0, 0)) << frame;
        EXPECT_EQ(reduced[frame].first, full[frame].first / 3) << frame;
        EXPECT_EQ(reduced[frame].second, full[frame].second / 3) << frame;
        EXPECT_LE(std::abs(reduced[frame].first), 5 / 3) << frame;
        moved += full[frame] != std::make_pair(0, 0) ? 1 : 0;
    }
    EXPECT_GT(moved, 30);
}

TEST(Meteors, OldMeteorsBurstWhereverTheyAre)
{
    FlightWorld field;
    FlightWorld::addWorld();
    const auto meteor = meteorAt(300.0f, 300.0f, 0.0, 0.0);
    // At (300, 300) the meteor is well inside the limits of the burst cases above, so only its age
    // can end it.
    meteor->life = 5000;
    meteor->update();
    EXPECT_FALSE(inPlay(meteor));
}

TEST(Meteors, DestroyFlyingPodsAndPackagesAndFlyOn)
{
    FlightWorld field;
    FlightWorld::addWorld();
    const auto pod = FlightWorld::podAt(300.0f, 300.0f, 0.0, 0.0);
    const auto package = objPwr_food::createNew();
    const auto meteor = meteorAt(300.0f, 310.0f, 0.2, -0.3);
    // The contacts are handed over directly, without a physics step, so the result depends on the
    // kind and state of the other element and not on overlapping sprites.
    meteor->collision(*pod);
    meteor->collision(*package);
    EXPECT_FALSE(inPlay(pod));
    EXPECT_FALSE(inPlay(package));
    EXPECT_TRUE(inPlay(meteor));

    // A pod that has landed is left alone.
    const auto landed = FlightWorld::podAt(100.0f, 300.0f, 0.0, 0.0);
    landed->landed = 1;
    meteor->collision(*landed);
    EXPECT_TRUE(inPlay(landed));
    EXPECT_TRUE(inPlay(meteor));
}

TEST(Meteors, AStrikeOnTheUnshieldedStationCostsTwentyFive)
{
    FlightWorld field;
    FlightWorld::addWorld();
    // Without power the dome does not protect the station.
    power = 0.0f;
    const auto meteor = meteorAt(600.0f, 320.0f, 0.2, -0.3);
    meteor->collision(*station);
    // The station starts at 99, so a strike of 25 leaves 74.
    EXPECT_EQ(station->health, 74);
    EXPECT_FALSE(inPlay(meteor));
    // The mark's place is recorded in the station's picture coordinates.
    ASSERT_EQ(station->damageArray.size(), 4u);
    EXPECT_EQ(station->damageArray[0], 600 - station->screenX + 20);
}

TEST(Meteors, ThePoweredDomeStopsAMeteor)
{
    FlightWorld field;
    FlightWorld::addWorld();
    power = 150.0f;
    // The dome reaches 315 pixels from its centre (605, 565) on the screen.
    const auto first = meteorAt(605.0f, static_cast<float>(objPhysics::ground - (565 - 315)), 0.0, 0.0);
    station->update();
    EXPECT_FALSE(inPlay(first));
    EXPECT_FLOAT_EQ(power, 50.0f);
    // 99 is the undamaged value, so the dome paid for this meteor with 100 units of power and the
    // station with nothing.
    EXPECT_EQ(station->health, 99);
    // One pixel further out it is not stopped.
    const auto outside = meteorAt(605.0f, static_cast<float>(objPhysics::ground - (565 - 316)), 0.0, 0.0);
    station->update();
    EXPECT_TRUE(inPlay(outside));
    EXPECT_FLOAT_EQ(power, 50.0f);
}

TEST(MeteorShower, NeverMoreThanTenRocks)
{
    FlightWorld field;
    FlightWorld::addWorld();
    for (int i = 0; i < 10; ++i) {
        meteorShower->launchrock();
    }
    // Keep them in the air: far above their burst row and long-lived.
    rockList.forEach([](const std::shared_ptr<objMRock>& rock) {
        rock->life = 100000;
        rock->speed = objVector(0.0, 0.0);
    });
    // With ten rocks frozen in place, any change in the count comes from the shower itself. Ending
    // at exactly ten shows that none was added and none was lost.
    seedRandom(7);
    for (int frame = 0; frame < 2000; ++frame) {
        meteorShower->update();
        ASSERT_LE(rockList.size(), 10u);
    }
    EXPECT_EQ(rockList.size(), 10u);
}

TEST(MeteorShower, RocksFallSteeplyToTheLeft)
{
    struct Case {
        float angle;
        double vx, vy;
    };
    // The components are 3 times the cosine and sine of the angle: for 95 degrees -0.26 and 2.99.
    // A rock's y is a screen row, so here a positive speed means falling, the reverse of a single
    // meteor.
    const Case cases[] = {{95.0f, -0.26, 2.99}, {130.0f, -1.93, 2.30}};
    for (const Case& c : cases) {
        FlightWorld field;
        const auto rock = objMRock::createRock(300, -100, 3.0f, c.angle);
        EXPECT_NEAR(rock->speed.x, c.vx, 0.01) << c.angle;
        EXPECT_NEAR(rock->speed.y, c.vy, 0.01) << c.angle;
        EXPECT_GE(rock->life, 100);
        EXPECT_LE(rock->life, 200);
    }
}

TEST(MeteorShower, ARockLeavesOnePuffAFrameAndBurstsAtTheGround)
{
    FlightWorld field;
    FlightWorld::addWorld();
    const auto rock = objMRock::createRock(300, 480, 3.0f, 95.0f);
    // The drawn life could be as short as 100; a fixed 200 leaves the ground row as the only end
    // within the loop's 100 frames.
    rock->life = 200;
    int frames = 0;
    while (rockList.contains(rock->link) && frames < 100) {
        rock->update();
        ++frames;
    }
    // From row 480 at about 3 pixels a frame it passes row 500 on its 7th frame.
    EXPECT_EQ(frames, 7);
    // The frame of the burst leaves a puff too, hence seven puffs for seven frames.
    EXPECT_EQ(rockParticleList.size(), 7u);
    // Its burst: a small explosion just behind the first flood light.
    const ImageList::Link* const lamp = station->floodLightArray[0]->image->iLink.get();
    ASSERT_NE(lamp->prev, nullptr);
    EXPECT_NE(dynamic_cast<objExplosion*>(lamp->prev->value.get()), nullptr);
}

TEST(MeteorShower, RemovePiecesBurstsEveryRockAndClearsTheTrails)
{
    FlightWorld field;
    FlightWorld::addWorld();
    for (int i = 0; i < 4; ++i) {
        meteorShower->launchrock();
    }
    // Five frames of flight lay the trails that removePieces has to clear.
    for (int frame = 0; frame < 5; ++frame) {
        rockList.forEach([](const std::shared_ptr<objMRock>& rock) { rock->update(); });
    }
    const std::size_t imagesBefore = imageList.size();
    meteorShower->removePieces();
    EXPECT_TRUE(rockList.empty());
    EXPECT_TRUE(rockParticleList.empty());
    // The net gain is one explosion picture for each rock, so all four must still be in the air
    // when the pieces are removed.
    EXPECT_EQ(imageList.size(), imagesBefore + 4);
}

TEST(MeteorShower, APuffFadesFastThenSlowly)
{
    // The puff joins the list it is given, so a local one serves and no world is needed.
    RockParticleList list;
    const auto puff = objMParticle::createParticle(100, 100, 0.6f, 95.0f, list);
    for (int i = 0; i < 10; ++i) {
        puff->update();
    }
    EXPECT_NEAR(puff->alpha, 0.39f, 1e-4);
    // The loop index carries on from the loop before, so it counts all updates so far. From update
    // 10 to 49 alpha falls from 0.39 to 0, which is 0.01 a step.
    for (int i = 10; i < 49; ++i) {
        puff->update();
    }
    EXPECT_NEAR(puff->alpha, 0.0f, 1e-4);
    for (int i = 49; i < 99; ++i) {
        puff->update();
    }
    // An invisible puff stays listed: alpha is gone by update 49, but only the 100th update
    // removes it.
    EXPECT_EQ(list.size(), 1u);
    puff->update();
    EXPECT_TRUE(list.empty());
}
