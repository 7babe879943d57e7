// Resource packages: delivery on the pad, capture by a pod, bounces and chain explosions, the station's
// shield and fuel burns, old age.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "FlightWorld.h"
#include "core/objExplosion.h"
#include "flight/objPowerup.h"
#include "platform/Clock.h"

namespace {

// createOfType chooses a start at the top of the sky and a speed, so all of that is overwritten.
// The old position is set to the same place because a bounce steps back to it; otherwise the
// package would jump back to where it was created.
std::shared_ptr<objPowerup> packageAt(int pType, float x, float y, double vx, double vy)
{
    std::shared_ptr<objPowerup> package = objPowerup::createOfType(pType);
    package->setPosition(x, y);
    package->physics->oldX = x;
    package->physics->oldY = y;
    package->physics->speed = objVector(vx, vy);
    return package;
}

// A package belongs to two lists, the general elements and the packages. One that has left either
// of them no longer counts.
bool inPlay(const std::shared_ptr<objPowerup>& package)
{
    return gameElementList.contains(package->eLink) && powerupList.find(package.get()) != nullptr;
}

// Explosions currently in the draw list.
int explosions()
{
    int count = 0;
    imageList.forEach([&](const std::shared_ptr<objImage>& image) {
        count += dynamic_cast<objExplosion*>(image.get()) != nullptr ? 1 : 0;
    });
    return count;
}

}  // namespace

TEST(Packages, ANewPackageDriftsDownAndRightFromAboveTheScreen)
{
    FlightWorld field;
    // Speed and place vary from package to package, so four are made to give the range checks more
    // than one sample.
    for (int kind = 0; kind < 4; ++kind) {
        mothership->newPowerup();
    }
    ASSERT_FALSE(powerupList.empty());
    powerupList.forEach([](const std::shared_ptr<objGameElement>& element) {
        auto* package = dynamic_cast<objPowerup*>(element.get());
        ASSERT_NE(package, nullptr);
        EXPECT_EQ(package->id, objGameElement::kindPackage);
        EXPECT_FLOAT_EQ(package->y, 500.0f);
        // The ranges exclude 0 in both directions: every package moves right by at least 0.05 and
        // down by at least 0.1 a frame, so none can hang in the sky.
        EXPECT_GE(package->physics->speed.x, 0.05);
        EXPECT_LE(package->physics->speed.x, 0.55);
        EXPECT_LE(package->physics->speed.y, -0.1);
        EXPECT_GE(package->physics->speed.y, -0.6);
        EXPECT_FLOAT_EQ(package->physics->mass, 5.0f);
        EXPECT_EQ(package->physics->hasGravity, 0);
    });
    // Drawn just behind the station's dome.
    const auto& newest = dynamic_cast<objPowerup&>(*powerupList.last()->value);
    // The list is followed from the package's image to the next one drawn, which must be the
    // shield; the newest package therefore sits directly before it.
    EXPECT_EQ(ImageList::next(newest.imgChasis->iLink), station->shield->img->iLink);
    // Level 1 drops only air and fuel.
    EXPECT_EQ(objMothership::powerupWater + objMothership::powerupFood, 0);
    // The counters are kept apart from the list, so their sum is compared with its size to show
    // that neither has drifted.
    EXPECT_EQ(objMothership::powerupAir + objMothership::powerupFuel, static_cast<int>(powerupList.size()));
}

TEST(Packages, AtMostEightAreInPlayAndTheCountsFollowThem)
{
    FlightWorld field;
    level = 3;
    // Asks for far more than fit. Calls beyond the eighth must change neither the list nor the
    // counters.
    for (int i = 0; i < 20; ++i) {
        mothership->newPowerup();
    }
    EXPECT_EQ(powerupList.size(), 8u);
    EXPECT_EQ(objMothership::powerupAir + objMothership::powerupWater + objMothership::powerupFood +
                  objMothership::powerupFuel,
              8);
    // A package burst and a reset both take theirs off the counts.
    dynamic_cast<objPowerup&>(*powerupList.first()->value).explode();
    EXPECT_EQ(powerupList.size(), 7u);
    mothership->reset();
    EXPECT_TRUE(powerupList.empty());
    // The packages have to leave the element list too, not just powerupList; three elements remain
    // after the reset.
    EXPECT_EQ(gameElementList.size(), 3u);
    EXPECT_EQ(objMothership::powerupAir + objMothership::powerupWater + objMothership::powerupFood +
                  objMothership::powerupFuel,
              0);
}

TEST(Packages, DeliveryOnThePadFillsTheStore)
{
    struct Case {
        int pType;
        float air, water, food;
    };
    // Each delivery adds 40 to its own store and nothing to the other two, as in 100 to 140 for
    // air. All three are checked every time, so a package filling the wrong store is found.
    const Case cases[] = {
        {objPowerup::type_air, 140.0f, 300.0f, 400.0f},
        {objPowerup::type_water, 100.0f, 340.0f, 400.0f},
        {objPowerup::type_food, 100.0f, 300.0f, 440.0f},
    };
    for (const Case& c : cases) {
        FlightWorld field;
        air = 100.0f;
        water = 300.0f;
        food = 400.0f;
        gamePoints = 0;
        // Just above the pad's deck, sinking onto it.
        const auto package = packageAt(c.pType, 90.0f, 84.0f, 0.0, -0.5);
        // At 0.5 a frame, 40 frames allow a fall of 20 pixels, more than enough to reach the deck.
        FlightWorld::frames(40);
        EXPECT_FALSE(inPlay(package)) << c.pType;
        EXPECT_FLOAT_EQ(air, c.air) << c.pType;
        EXPECT_FLOAT_EQ(water, c.water) << c.pType;
        EXPECT_FLOAT_EQ(food, c.food) << c.pType;
        EXPECT_TRUE(soundMan->isPlaying(4)) << c.pType;
        // The bonus text and points of a package that landed by itself.
        EXPECT_EQ(gamePoints, 20) << c.pType;
        EXPECT_FALSE(pointsTextList.empty()) << c.pType;
        // A delivered package is taken out of play quietly, although it leaves the same lists as
        // one that bursts.
        EXPECT_EQ(explosions(), 0) << c.pType;
    }
}

TEST(Packages, FuelNeverLandsOnThePad)
{
    {
        FlightWorld field;
        const auto fuel = packageAt(objPowerup::type_fuel, 90.0f, 60.0f, 0.2, -0.4);
        // The old place is put 2 above the current one, so that stepping back can be seen. The
        // speed (0.2, -0.4) turns round and halves to (-0.1, 0.2).
        fuel->physics->oldX = 90.0f;
        fuel->physics->oldY = 62.0f;
        fuel->collision(*landingPad);
        // Level 1: it steps back and bounces at half speed.
        EXPECT_TRUE(inPlay(fuel));
        EXPECT_FLOAT_EQ(fuel->y, 62.0f);
        EXPECT_DOUBLE_EQ(fuel->physics->speed.x, -0.1);
        EXPECT_NEAR(fuel->physics->speed.y, 0.2, 1e-7);
    }
    {
        // The block above has ended, so its world is gone before this one is built; two at once
        // would share the same globals.
        FlightWorld field;
        level = 3;
        const float airBefore = air;
        const auto fuel = packageAt(objPowerup::type_fuel, 90.0f, 60.0f, 0.2, -0.4);
        fuel->collision(*landingPad);
        EXPECT_FALSE(inPlay(fuel));
        EXPECT_TRUE(fuel->hasExploded());
        EXPECT_EQ(explosions(), 1);
        // Fuel that bursts on the pad must not be booked as a delivery, so the air store keeps its
        // level.
        EXPECT_FLOAT_EQ(air, airBefore);
    }
}

TEST(Packages, APodWithoutCargoCatchesSlowAirAndFuel)
{
    struct Case {
        int pType;
        double sideways;
        int cargoBefore;
        bool caught;
    };
    // The limit for sideways speed lies between 0.09 and 0.11 and holds in both directions. A pod
    // that already carries something catches nothing, and water and food are never caught, even at
    // rest.
    const Case cases[] = {
        {objPowerup::type_air, 0.09, 0, true},
        {objPowerup::type_air, -0.09, 0, true},
        {objPowerup::type_air, 0.11, 0, false},
        {objPowerup::type_fuel, 0.0, 0, true},
        {objPowerup::type_air, 0.0, objPod::payload_fuel, false},
        {objPowerup::type_water, 0.0, 0, false},
        {objPowerup::type_food, 0.0, 0, false},
    };
    for (const Case& c : cases) {
        FlightWorld field;
        gamePoints = 0;
        const auto pod = FlightWorld::podAt(300.0f, 300.0f, 0.0, 0.0);
        pod->payload = c.cargoBefore;
        pod->air = 10.0f;
        pod->fuel = 10.0f;
        // Starts at a value the contact has to replace, so finding 30 afterwards shows that the
        // delay was set. This holds whether or not the package is caught.
        pod->soundDelay = -1;
        const auto package = packageAt(c.pType, 300.0f, 300.0f, c.sideways, 0.0);
        pod->collision(*package);
        EXPECT_EQ(!inPlay(package), c.caught) << c.pType << " " << c.sideways;
        if (c.caught) {
            const bool isAir = c.pType == objPowerup::type_air;
            EXPECT_EQ(pod->payload, isAir ? objPod::payload_air : objPod::payload_fuel);
            // A catch fills the pod as well as loading it: 10 plus 30 gives 40, in the tank that
            // matches the package.
            EXPECT_FLOAT_EQ(isAir ? pod->air : pod->fuel, 40.0f);
            EXPECT_EQ(gamePoints, 10);
            EXPECT_TRUE(soundMan->isPlaying(4));
            // Caught, not burst.
            EXPECT_FALSE(package->hasExploded());
        } else {
            // A failed catch leaves the cargo as it was, so a pod carrying fuel keeps it.
            EXPECT_EQ(pod->payload, c.cargoBefore);
            EXPECT_EQ(gamePoints, 0);
        }
        EXPECT_EQ(pod->soundDelay, 30);
    }
}

TEST(Packages, APackageTouchingAPodTakesItsSpeed)
{
    FlightWorld field;
    const auto pod = FlightWorld::podAt(300.0f, 300.0f, 0.3, -0.2);
    // Above the pod and sinking faster than it: it comes to rest on the pod.
    const auto above = packageAt(objPowerup::type_water, 310.0f, 340.0f, 0.5, -0.6);
    // Each direction is judged by itself, and only a speed that leads into the pod is replaced by
    // the pod's. Here both do: -0.6 becomes -0.2 and 0.5 becomes 0.3.
    above->collision(*pod);
    EXPECT_DOUBLE_EQ(above->physics->speed.y, -0.2);
    // Left of the pod's middle and faster to the right: carried along, not into the pod.
    EXPECT_DOUBLE_EQ(above->physics->speed.x, 0.3);
    // Below and to the right, moving away already: untouched.
    const auto below = packageAt(objPowerup::type_food, 360.0f, 250.0f, 0.5, -0.6);
    // This one sinks and moves right faster than the pod from a place below and to the right, so
    // the gap is widening and neither speed may change.
    below->collision(*pod);
    EXPECT_DOUBLE_EQ(below->physics->speed.x, 0.5);
    EXPECT_DOUBLE_EQ(below->physics->speed.y, -0.6);
    // A pod is not something to step back from.
    EXPECT_FLOAT_EQ(above->y, 340.0f);
}

TEST(Packages, AirMeetingFuelExplodesFromLevelTwo)
{
    for (int lvl : {1, 2}) {
        FlightWorld field;
        level = static_cast<uint8_t>(lvl);
        // The water package lies 80 above the air. The food is 120 from the air and 90 from the
        // fuel, so only the fuel's blast comes near it.
        const auto airPackage = packageAt(objPowerup::type_air, 300.0f, 300.0f, 0.2, -0.2);
        const auto fuel = packageAt(objPowerup::type_fuel, 330.0f, 300.0f, 0.1, -0.3);
        const auto near = packageAt(objPowerup::type_water, 300.0f, 380.0f, 0.1, -0.3);
        // Out of the chain's reach, but within the blast of the fuel's burst.
        const auto far = packageAt(objPowerup::type_food, 420.0f, 300.0f, 0.1, -0.3);
        airPackage->collision(*fuel);
        if (lvl == 1) {
            EXPECT_TRUE(inPlay(airPackage) && inPlay(fuel) && inPlay(near) && inPlay(far));
            // On level 1 the contact is an ordinary bounce: 0.2 turns round and halves to -0.1.
            EXPECT_DOUBLE_EQ(airPackage->physics->speed.x, -0.1);
        } else {
            EXPECT_FALSE(inPlay(airPackage));
            EXPECT_FALSE(inPlay(fuel));
            EXPECT_FALSE(inPlay(near));
            EXPECT_TRUE(inPlay(far));
            // One explosion each for the air, the fuel and the water drawn in by the chain. The
            // food is only pushed, its speed rising from 0.1 to 0.2, away from the fuel.
            EXPECT_EQ(explosions(), 3);
            EXPECT_NEAR(far->physics->speed.x, 0.2, 1e-6);
        }
    }
}

TEST(Packages, SameKindPackagesBounceOffEachOther)
{
    FlightWorld field;
    // A high level, where mixed air and fuel would explode, shows that two of a kind still just
    // bounce: (0.4, -0.2) becomes (-0.2, 0.1).
    level = 5;
    const auto a = packageAt(objPowerup::type_water, 300.0f, 300.0f, 0.4, -0.2);
    const auto b = packageAt(objPowerup::type_water, 320.0f, 300.0f, 0.1, -0.3);
    a->collision(*b);
    EXPECT_TRUE(inPlay(a) && inPlay(b));
    EXPECT_DOUBLE_EQ(a->physics->speed.x, -0.2);
    EXPECT_NEAR(a->physics->speed.y, 0.1, 1e-7);
}

TEST(Packages, TheShieldStrikesAPackageThreeTimesThenItBursts)
{
    FlightWorld field;
    power = 400.0f;
    // Inside the dome, drifting in slowly.
    const auto package = packageAt(objPowerup::type_water, 600.0f, 200.0f, 0.0, 0.0);
    for (int strike = 1; strike <= 3; ++strike) {
        // The station looks for packages inside its dome by itself, so its update is all that is
        // needed for a strike.
        station->update();
        EXPECT_EQ(package->shieldHitCount, strike);
        EXPECT_TRUE(inPlay(package));
    }
    // Each strike costs 5 power, so three take 400 down to 385. The third one only marks the
    // package, which is still in play until its own next update bursts it.
    EXPECT_FLOAT_EQ(power, 385.0f);
    package->update();
    EXPECT_FALSE(inPlay(package));
    EXPECT_TRUE(package->hasExploded());
}

TEST(Packages, FuelOnTheStation)
{
    struct Case {
        int level;
        float power;
        bool explodes;
        int health;
    };
    // Power decides the damage and the level decides the burst. With power the station ends at 99
    // even when the fuel explodes; without it at 94, five lower.
    const Case cases[] = {
        {2, 0.0f, true, 94},
        {2, 50.0f, true, 99},
        {1, 50.0f, false, 99},
        // Without power the fuel burns into the building even on level 1.
        {1, 0.0f, true, 94},
    };
    for (const Case& c : cases) {
        FlightWorld field;
        level = static_cast<uint8_t>(c.level);
        power = c.power;
        const auto fuel = packageAt(objPowerup::type_fuel, 600.0f, 200.0f, 0.3, -0.3);
        fuel->collision(*station);
        EXPECT_EQ(!inPlay(fuel), c.explodes) << c.level << " " << c.power;
        EXPECT_EQ(station->health, c.health) << c.level << " " << c.power;
        EXPECT_EQ(explosions(), c.explodes ? 1 : 0) << c.level << " " << c.power;
    }
}

TEST(Packages, OldPackagesFlashThenBurst)
{
    FlightWorld field;
    // At rest in the middle of the sky, so that it cannot reach an edge of the world and burst for
    // another reason.
    const auto package = packageAt(objPowerup::type_food, 300.0f, 300.0f, 0.0, 0.0);
    package->life = 4599;
    package->update();
    // The update that starts from 4599 switches the flashing on. The one that starts from 4999
    // still leaves the package in play, and only the next bursts it.
    EXPECT_EQ(package->animObj->blink, 1);
    package->life = 4999;
    package->update();
    EXPECT_TRUE(inPlay(package));
    package->update();
    EXPECT_FALSE(inPlay(package));
}

TEST(Packages, PackagesBurstAtTheEdgesOfTheWorld)
{
    struct Case {
        float x, y;
        bool bursts;
    };
    // Packages have narrower limits than pods: they burst below 50 and beyond 1000, where a pod
    // still flies. Heights of 50 and a right edge of 1000 are themselves still inside.
    const Case cases[] = {{300.0f, 49.0f, true}, {300.0f, 50.0f, false}, {300.0f, 701.0f, true},
                          {-201.0f, 300.0f, true}, {1001.0f, 300.0f, true}, {1000.0f, 300.0f, false}};
    for (const Case& c : cases) {
        FlightWorld field;
        const auto package = packageAt(objPowerup::type_air, c.x, c.y, 0.0, 0.0);
        package->update();
        EXPECT_EQ(!inPlay(package), c.bursts) << c.x << " " << c.y;
    }
}

TEST(Packages, APackageBurstsOnceWhateverHitsIt)
{
    FlightWorld field;
    level = 4;
    const auto fuel = packageAt(objPowerup::type_fuel, 300.0f, 300.0f, 0.0, 0.0);
    fuel->explode();
    // The first burst takes the package out of its lists, but the test's pointer keeps it alive. A
    // second burst or a late contact must then do nothing, or one package would give several
    // explosions.
    fuel->explode();
    fuel->collision(*structureB);
    EXPECT_EQ(explosions(), 1);
}

// Two packages dropped on top of each other used to bounce off each other at ever smaller speeds and hang
// frozen at the top of the sky until they burst of old age.
TEST(Packages, NewPackagesDoNotStartOnTopOfOneAnother)
{
    FlightWorld field;
    level = 3;
    // A fixed seed makes the random starting places the same in every run, so a failure can be
    // repeated.
    seedRandom(42);
    std::vector<std::shared_ptr<objPowerup>> dropped;
    for (int i = 0; i < 6; ++i) {
        dropped.push_back(objPowerup::createOfType(i % 4));
    }
    for (std::size_t a = 0; a < dropped.size(); ++a) {
        // Starts at a + 1 so that each pair is compared once and no package with itself. Left
        // edges must be at least 50 pixels apart for all pairs, not just for neighbours in the
        // order of creation.
        for (std::size_t b = a + 1; b < dropped.size(); ++b) {
            EXPECT_GE(std::abs(dropped[a]->screenX - dropped[b]->screenX), 50) << a << " " << b;
        }
    }
    // And from there they drift down.
    FlightWorld::frames(300);
    // Even at the slowest drift of 0.1 a frame, 300 frames take a package from 500 to 470, below
    // the limit. One caught in repeated bounces would still be near the top.
    for (const auto& package : dropped) {
        EXPECT_LT(package->y, 480.0f);
    }
}
