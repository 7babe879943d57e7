/*
 * Puts one pod at a time through landings, crashes, lost flights, engine control and running out
 * of supplies, with a FlightWorld built afresh for each case. A test either calls one step
 * directly, such as checkCollision, or advances everything with objPhysics::updateWorld or
 * FlightWorld::frame, and then reads the pod, the global counters and lists, and the sounds
 * playing. Engine tests keep a fixed order: input first, then mothership->update(), which turns it
 * into engines and forces, then pod->update(), which burns the fuel. Counters and options are
 * global, so they are set after the world is built, and changed options are put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FlightWorld.h"
#include "core/objExplosion.h"
#include "core/objOptions.h"
#include "flight/objParticle.h"

namespace {

// Tells explosions from the other images by their dynamic type. forEach visits the whole list, so
// the result is or-ed into the flag; once it is true the short circuit skips further casts.
bool anExplosionIsShown()
{
    bool found = false;
    imageList.forEach([&](const std::shared_ptr<objImage>& image) {
        found = found || dynamic_cast<objExplosion*>(image.get()) != nullptr;
    });
    return found;
}

}  // namespace

// The pad's landing window: the pod's left edge from 5 left of the pad to under 30 right of it, sinking
// slower than 0.1 and drifting slower than 0.03, both compared as single-precision constants.
TEST(PodLanding, WindowAndSpeeds)
{
    struct Case {
        const char* name;
        float offset;
        double vx;
        double vy;
        bool lands;
    };
    // Each limit is probed from both sides. The double 0.1 lies just under the float 0.1 (about
    // 0.1000000015), so sinking at 0.1 lands and 0.1000000016 crashes. The float 0.03 is about
    // 0.0299999993, so drifting at the double 0.03 is already too fast while 0.0299999 still
    // lands.
    const Case cases[] = {
        {"left limit", -5.0f, 0.02, -0.09, true},
        {"too far left", -5.5f, 0.02, -0.09, false},
        {"right limit", 29.9f, 0.0, -0.05, true},
        {"too far right", 30.0f, 0.0, -0.05, false},
        {"sinking at 0.1, the float is a hair larger", 0.0f, 0.0, -0.1, true},
        {"sinking just past the float 0.1", 0.0f, 0.0, -0.1000000016, false},
        {"sinking at 0.11", 0.0f, 0.0, -0.11, false},
        {"rising", 0.0f, 0.0, 0.3, true},
        {"drifting just under the float 0.03", 0.0f, 0.0299999, -0.05, true},
        {"drifting at 0.03", 0.0f, 0.03, -0.05, false},
        {"drifting left at 0.03", 0.0f, -0.03, -0.05, false},
        {"drifting left just under", 0.0f, -0.0299999, -0.05, true},
    };
    for (const Case& c : cases) {
        // A new world for every case, since a landed pod occupies the pad and an explosion from an
        // earlier case would still be in the draw list.
        FlightWorld world;
        const auto pod = FlightWorld::podAt(landingPad->x + c.offset, FlightWorld::padTouchHeight(), c.vx, c.vy);
        // Runs the contact test alone, without a physics step, so the position and speeds it
        // judges are exactly those in the table.
        pod->checkCollision();
        // The outcomes exclude each other: a landing marks the pod and keeps it in the element
        // list, a crash removes it and shows an explosion.
        EXPECT_EQ(pod->landed != 0, c.lands) << c.name;
        EXPECT_EQ(FlightWorld::inList(pod), c.lands) << c.name;
        EXPECT_EQ(anExplosionIsShown(), !c.lands) << c.name;
    }
}

TEST(PodLanding, TouchdownCreditsTheCrewAndHandsThePodToThePad)
{
    FlightWorld world;
    // Chosen to meet the upper limit: 995 men plus 5 would make 1000, but the count stops at 999.
    // Women and children stay below it and simply add up, 10 + 3 and 1 + 2.
    manCount = 995;
    womanCount = 10;
    childCount = 1;
    // Starts 0.02 above touch height and sinks 0.05 a step, so a single step is enough to reach
    // the deck.
    const auto first = FlightWorld::podAt(landingPad->x, FlightWorld::padTouchHeight() + 0.02f, 0.0, -0.05);
    // Must be in flight before the touchdown, or there would be no pod for control to pass to. It
    // is high up and far to the side, clear of the pad.
    const auto second = FlightWorld::podAt(600.0f, 500.0f, 0.0, -0.5);
    first->manCount = 5;
    first->womanCount = 3;
    first->childCount = 2;
    ASSERT_EQ(activePod, first);
    // The step moves the pod onto the deck and its test finds the pad.
    objPhysics::updateWorld();
    ASSERT_EQ(first->landed, 1);
    EXPECT_EQ(manCount, 999);
    EXPECT_EQ(womanCount, 13);
    EXPECT_EQ(childCount, 3);
    EXPECT_EQ(mothership->rescuedPod, 1);
    // Once down, the pod is taken out of the physics: it can neither move nor collide, and its
    // sinking speed is cleared.
    EXPECT_EQ(first->physics->isMovable, 0);
    EXPECT_EQ(first->physics->hasCollision, 0);
    EXPECT_EQ(first->physics->speed.y, 0.0);
    // Settled 3 pixels into the pad: the parking spot's row.
    EXPECT_EQ(first->screenY, 417);
    // The pad now refers to the pod, which has left podList, the list of pods in flight.
    EXPECT_EQ(landingPad->pod, first);
    EXPECT_EQ(landingPad->state, objLandingPad::landed);
    EXPECT_EQ(podList.find(first.get()), nullptr);
    EXPECT_TRUE(soundMan->isPlaying(5));
    // Control passes to the pod launched after it.
    EXPECT_EQ(activePod, second);
}

TEST(PodLanding, BusyPadOrAnythingElseIsACrash)
{
    struct Case {
        const char* name;
        float x;
        float y;
        bool padBusy;
    };
    // All four sink at only 0.01 with no drift, well inside the landing speeds, so what the pod
    // touches is the sole reason for the crash.
    const Case cases[] = {
        {"pad busy with a parking pod", 50.0f, 112.0f, true},
        {"structureB", 330.0f, 150.0f, false},
        {"station", 500.0f, 160.0f, false},
        {"ground", 200.0f, 60.0f, false},
    };
    for (const Case& c : cases) {
        FlightWorld world;
        podRemaining = 3;
        gamePoints = 40;
        if (c.padBusy) {
            // Any pad already at work with another pod refuses a new one; setting the state is
            // enough, no second pod is needed.
            landingPad->state = objLandingPad::startParking;
        }
        const auto pod = FlightWorld::podAt(c.x, c.y, 0.0, -0.01);
        objPhysics::updateWorld();
        EXPECT_FALSE(FlightWorld::inList(pod)) << c.name;
        EXPECT_TRUE(anExplosionIsShown()) << c.name;
        EXPECT_TRUE(soundMan->isPlaying(6)) << c.name;
        // A crash costs one of the 3 pods and takes the 40 points to 0, not below. With no other
        // pod launched, nothing is left under control.
        EXPECT_EQ(podRemaining, 2) << c.name;
        EXPECT_EQ(gamePoints, 0) << c.name;
        EXPECT_EQ(activePod, nullptr) << c.name;
    }
}

TEST(PodLanding, ALandedPodIgnoresContacts)
{
    FlightWorld world;
    const auto pod = FlightWorld::podAt(landingPad->x, FlightWorld::padTouchHeight(), 0.0, -0.05);
    pod->checkCollision();
    ASSERT_EQ(pod->landed, 1);
    // Called directly because a landed pod has hasCollision cleared. The station would destroy a
    // flying pod, so staying in the list shows that collision itself checks for the landing.
    pod->collision(*station);
    EXPECT_TRUE(FlightWorld::inList(pod));
}

// Explosions push packages and flying pods away from level 2 on.
TEST(PodCrash, BlastOnlyFromLevelTwo)
{
    // The same scene on both sides of the limit: level 1 must leave the neighbour's speed alone,
    // level 2 must change it.
    for (const int lvl : {1, 2}) {
        FlightWorld world;
        level = static_cast<uint8_t>(lvl);
        const auto crashing = FlightWorld::podAt(200.0f, 60.0f, 0.0, -0.01);
        const auto near = FlightWorld::podAt(230.0f, 150.0f, 0.0, 0.0);
        // Holds the neighbour in place through the step. A fixed body still takes the impulse in
        // its speed, and as that started at 0, any sideways speed comes from the blast.
        near->physics->isMovable = 0;
        objPhysics::updateWorld();
        ASSERT_FALSE(FlightWorld::inList(crashing));
        EXPECT_EQ(near->physics->speed.x != 0.0, lvl == 2) << lvl;
    }
}

TEST(PodFlight, OutOfBoundsIsLostWithoutAnExplosion)
{
    struct Case {
        float x;
        float y;
        bool lost;
    };
    // The limits themselves are still inside: a pod is lost above 700, left of -500 or right of
    // 1300, so half a pixel further decides each pair.
    const Case cases[] = {
        {300.0f, 700.0f, false}, {300.0f, 700.5f, true}, {-500.0f, 300.0f, false}, {-500.5f, 300.0f, true},
        {1300.0f, 300.0f, false}, {1300.5f, 300.0f, true},
    };
    for (const Case& c : cases) {
        FlightWorld world;
        podRemaining = 3;
        const auto pod = FlightWorld::podAt(c.x, c.y, 0.0, 0.0);
        // The bounds are checked in the pod's own update, so no physics step is needed and the
        // position stays exactly as given.
        pod->update();
        EXPECT_EQ(!FlightWorld::inList(pod), c.lost) << c.x << ", " << c.y;
        EXPECT_EQ(podRemaining, c.lost ? 2 : 3) << c.x << ", " << c.y;
        EXPECT_FALSE(anExplosionIsShown());
    }
}

// Right beats Left and Up beats Down; a thruster's force doubles while the controlled pod carries fuel.
TEST(PodFlight, KeysFireTheEnginesWithPrecedence)
{
    struct Case {
        std::vector<std::string> keys;
        int payload;
        bool retro;
        bool left;
        bool right;
        bool top;
        float forceX;
        float forceY;
    };
    // A thruster pushes away from its own side, so Right fires the left engine and gives +0.4, and
    // Down fires the top one and gives -0.4. Fuel as payload doubles these to 0.8, but the retro
    // stays at 0.5.
    const Case cases[] = {
        {{}, 0, false, false, false, false, 0.0f, 0.0f},
        {{"Up"}, 0, true, false, false, false, 0.0f, 0.5f},
        {{"Up", "Down"}, 0, true, false, false, false, 0.0f, 0.5f},
        {{"Down"}, 0, false, false, false, true, 0.0f, -0.4f},
        {{"Right"}, 0, false, true, false, false, 0.4f, 0.0f},
        {{"Left"}, 0, false, false, true, false, -0.4f, 0.0f},
        {{"Left", "Right"}, 0, false, true, false, false, 0.4f, 0.0f},
        {{"Right", "Up"}, objPod::payload_fuel, true, true, false, false, 0.8f, 0.5f},
        {{"Left", "Down"}, objPod::payload_fuel, false, false, true, true, -0.8f, -0.8f},
    };
    for (const Case& c : cases) {
        FlightWorld world;
        const auto pod = FlightWorld::podAt(300.0f, 400.0f, 0.0, -0.5);
        pod->payload = c.payload;
        HeldKeys keys(c.keys);
        // The keys are read here, not in the pod: this call switches the engines and sets the
        // force for the coming step.
        mothership->update();
        const std::string name = std::to_string(c.keys.size()) + (c.keys.empty() ? "" : " " + c.keys.front());
        EXPECT_EQ(pod->retro->isOn != 0, c.retro) << name;
        EXPECT_EQ(pod->ACTEngineL->isOn != 0, c.left) << name;
        EXPECT_EQ(pod->ACTEngineR->isOn != 0, c.right) << name;
        EXPECT_EQ(pod->ACTEngineT->isOn != 0, c.top) << name;
        EXPECT_FLOAT_EQ(pod->physics->forceX, c.forceX) << name;
        EXPECT_FLOAT_EQ(pod->physics->forceY, c.forceY) << name;
        // The retro has a sound of its own, while the three thrusters share one that plays as long
        // as any of them fires.
        EXPECT_EQ(soundMan->isPlaying(2), c.retro) << name;
        EXPECT_EQ(soundMan->isPlaying(1), c.left || c.right || c.top) << name;
    }
}

TEST(PodFlight, EnginesBurnFuelAndSprayParticles)
{
    FlightWorld world;
    const auto pod = FlightWorld::podAt(300.0f, 400.0f, 0.0, -0.5);
    pod->fuel = 20.0f;
    pod->air = 20.0f;
    HeldKeys keys({"Up", "Right"});
    mothership->update();
    // Burning happens here, after the mothership has switched the engines on. In the opposite
    // order this frame would use no engine fuel.
    pod->update();
    // Retro 0.01 and one thruster 0.001; breathing 0.002 air.
    EXPECT_FLOAT_EQ(pod->fuel, 20.0f - 0.01f - 0.001f);
    EXPECT_FLOAT_EQ(pod->air, 20.0f - 0.002f);
    // One frame of the retro and one thruster together leaves ten particles.
    EXPECT_EQ(particles.size(), 10u);
}

TEST(PodFlight, RunningDryTurnsEveryEngineOff)
{
    FlightWorld world;
    const auto pod = FlightWorld::podAt(300.0f, 400.0f, 0.0, -0.5);
    // Less than the 0.01 the retro burns in a frame, so the tank would end at -0.005; it is held
    // at exactly 0 instead.
    pod->fuel = 0.005f;
    HeldKeys keys({"Up", "Left"});
    mothership->update();
    ASSERT_EQ(pod->retro->isOn, 1);
    pod->update();
    EXPECT_EQ(pod->fuel, 0.0f);
    EXPECT_EQ(pod->retro->isOn, 0);
    EXPECT_EQ(pod->ACTEngineR->isOn, 0);
    // The forces must go with the engines, or the next physics step would go on accelerating a pod
    // that has no fuel.
    EXPECT_EQ(pod->physics->forceX, 0.0f);
    EXPECT_EQ(pod->physics->forceY, 0.0f);
    EXPECT_FALSE(soundMan->isPlaying(1));
    EXPECT_FALSE(soundMan->isPlaying(2));
    // The keys still held fire nothing any more.
    mothership->update();
    EXPECT_EQ(pod->retro->isOn, 0);
    EXPECT_EQ(pod->ACTEngineR->isOn, 0);
    EXPECT_EQ(pod->physics->forceY, 0.0f);
}

TEST(PodFlight, RunningOutOfAirKillsTheCrewAndTheThrusters)
{
    FlightWorld world;
    const auto pod = FlightWorld::podAt(300.0f, 400.0f, 0.0, -0.5);
    // Less than one frame's breathing of 0.002, so a single update empties it, and air too stops
    // at 0 instead of going negative.
    pod->air = 0.001f;
    pod->manCount = 4;
    pod->womanCount = 4;
    pod->childCount = 2;
    pod->update();
    EXPECT_EQ(pod->air, 0.0f);
    EXPECT_EQ(pod->manCount + pod->womanCount + pod->childCount, 0);
    // The thrusters need air; the retro does not.
    pod->fireLeftACT();
    EXPECT_EQ(pod->ACTEngineL->isOn, 0);
    pod->fireRetro();
    EXPECT_EQ(pod->retro->isOn, 1);
}

TEST(PodFlight, AbortNeedsAirAndFuelAndClimbsOut)
{
    FlightWorld world;
    const auto pod = FlightWorld::podAt(300.0f, 600.0f, 0.0, -0.5);
    pod->air = 20.0f;
    pod->fuel = 30.0f;
    // Refused: with fuel at 30, an air supply of exactly 20 is not enough. The same call at 21 is
    // accepted, so air must be above 20.
    pod->abort();
    EXPECT_EQ(pod->isAborting, 0);
    pod->air = 21.0f;
    pod->abort();
    ASSERT_EQ(pod->isAborting, 1);
    podRemaining = 3;
    // The keys leave an aborting pod alone; it fires its retro until it leaves at the top.
    for (int frame = 0; frame < 2000 && FlightWorld::inList(pod); ++frame) {
        FlightWorld::frame();
    }
    EXPECT_FALSE(FlightWorld::inList(pod));
    EXPECT_EQ(podRemaining, 2);
    EXPECT_FALSE(anExplosionIsShown());
}

// The retro engine in toggle mode: one press (of the key or a pad button) fires it until the next press,
// burning the fuel that holding it as long burns; presses made with no pod to fly latch nothing.
TEST(PodFlight, ToggledRetroFiresFromOnePressToTheNext)
{
    struct Case {
        const char* what;
        bool toggle;
        std::string script;
    };
    // Every script asks for thrust in frames 1 to 40. When held, the release at 41 ends it; when
    // toggled, releases do nothing and the press at 41 ends it. The third case releases and
    // presses within one frame, which must still count as a new press. The fourth starts with one
    // pad button and stops with another, so both work the same latch.
    const Case cases[] = {
        {"held", false, "1 keydown Up\n41 keyup Up\n"},
        {"toggled by the key", true, "1 keydown Up\n2 keyup Up\n41 keydown Up\n42 keyup Up\n"},
        {"toggled by the key, held down", true, "1 keydown Up\n41 keyup Up\n41 keydown Up\n"},
        {"toggled by the pad", true, "1 paddown RightTrigger\n2 padup RightTrigger\n41 paddown A\n42 padup A\n"},
    };
    // Filled by the held case and compared with by the others, so that case has to stay first in
    // the table.
    std::vector<bool> heldFiring;
    float heldFuel = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlightWorld world;
        // The script has to be on disk before initPlatform is given its path.
        world.test.writeFile("flight.txt", "OVIX replay 1\n" + c.script);
        PlatformOptions options;
        options.headless = true;
        options.replayFile = world.test.saveDir() + "flight.txt";
        ASSERT_TRUE(initPlatform(options));
        gameOptions.toggleEngine = c.toggle;
        const auto pod = FlightWorld::podAt(300.0f, 400.0f, 0.0, 0.0);
        pod->fuel = 20.0f;
        std::vector<bool> firing;
        for (long frame = 1; frame <= 60; ++frame) {
            // Feeds in the events scripted for this frame. It has to come before the mothership's
            // update, or each press would act one frame late.
            pumpEvents(frame);
            mothership->update();
            pod->update();
            firing.push_back(pod->retro->isOn != 0);
        }
        // Options and input state outlive the world, so a toggle mode or latch left on would reach
        // the next case or test.
        gameOptions = objOptions();
        resetInput();
        EXPECT_EQ(std::count(firing.begin(), firing.end(), true), 40);
        EXPECT_TRUE(firing.front());
        EXPECT_FALSE(firing.back());
        if (!c.toggle) {
            heldFiring = firing;
            heldFuel = pod->fuel;
        } else {
            EXPECT_EQ(firing, heldFiring);
            EXPECT_FLOAT_EQ(pod->fuel, heldFuel);
        }
    }
    // 40 frames at 0.01 burn 0.4; the limit of 0.39 leaves room for rounding. Without this check
    // the comparisons above would also pass if nothing were burnt at all.
    EXPECT_LT(heldFuel, 20.0f - 0.39f);
}

TEST(PodFlight, ATogglePressWithNoPodInFlightLatchesNothing)
{
    FlightWorld world;
    world.test.writeFile("flight.txt", "OVIX replay 1\n1 keydown Up\n2 keyup Up\n");
    PlatformOptions options;
    options.headless = true;
    options.replayFile = world.test.saveDir() + "flight.txt";
    ASSERT_TRUE(initPlatform(options));
    gameOptions.toggleEngine = true;
    // The press arrives and is handled while there is no pod; the pod is launched only after the
    // release. A latch set in frame 1 would fire its retro in the update that follows.
    pumpEvents(1);
    mothership->update();
    pumpEvents(2);
    const auto pod = FlightWorld::podAt(300.0f, 400.0f, 0.0, 0.0);
    mothership->update();
    EXPECT_EQ(pod->retro->isOn, 0);
    gameOptions = objOptions();
    resetInput();
}
