/*
 * Checks the arithmetic beneath the flight code, from single vector and line calculations up to
 * bodies moved by objPhysics::updateWorld. The physics tests first build a FlightWorld, then add
 * elements, set their mass, speed or force, run the step and read back speeds and positions. A
 * body takes part because it is in the shared element list, and for blasts it must be in the
 * package or pod list as well. Results that involve rounding are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FlightWorld.h"
#include "flight/objPhysics.h"
#include "flight/objVector.h"

namespace {

// A plain movable element with a small opaque square as its sprite.
std::shared_ptr<objGameElement> body(float x, float y, float mass)
{
    auto element = std::make_shared<objGameElement>();
    element->imgChasis = objImage::newImage(createSprite(4, 4), 0, 0, nullptr);
    element->physics = std::make_shared<objPhysics>();
    element->physics->mass = mass;
    // Switched off so that contacts cannot disturb the motion being measured.
    element->physics->hasCollision = 0;
    // Puts the element into the list that updateWorld goes through; without this no step would
    // move it.
    element->addToElements();
    element->setPosition(x, y);
    return element;
}

}  // namespace

TEST(Vector, Operations)
{
    const objVector a(1.0, 2.0);
    const objVector b(4.0, 6.0);
    struct Case {
        const char* name;
        objVector result;
        double x;
        double y;
    };
    // Rebound, Reverse and Normalise change the vector they are called on, so they run before the
    // table is built from the results.
    objVector rebound(1.0, -1.0);
    rebound.Rebound(objVector(1.0, 0.0));
    objVector reversed(2.0, -3.0);
    reversed.Reverse();
    objVector unit(3.0, 4.0);
    unit.Normalise();
    // A vector of length 0 has no direction. Normalising must leave it at 0 instead of dividing by
    // its length.
    objVector zero;
    zero.Normalise();
    // The order of the operands matters in the subtraction: (4, 6) minus (1, 2) gives (3, 4). The
    // normal is a quarter turn, (1, 2) to (-2, 1), and a rebound keeps the part along the surface
    // and flips the part across it.
    const Case cases[] = {
        {"scalar rotation: angle first, length second", objVector::CreateFromScalarRotation(90.0f, 3.0f), 0.0, 3.0},
        {"from points", objVector::CreateFromPoints(1, 1, 4, -3), 3.0, -4.0},
        {"added", objVector::CreateFromVectorsAdded(a, b), 5.0, 8.0},
        {"scaled", objVector::CreateFromVectorScaled(a, 2.5), 2.5, 5.0},
        {"subtracted is b - a", objVector::CreateFromVectorsSubtracted(a, b), 3.0, 4.0},
        {"normal", a.CalcNormal(), -2.0, 1.0},
        {"rebound off a horizontal surface", rebound, 1.0, 1.0},
        {"reversed", reversed, -2.0, 3.0},
        {"normalised", unit, 0.6, 0.8},
        {"zero length stays", zero, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.result.x, c.x, 1e-6) << c.name;
        EXPECT_NEAR(c.result.y, c.y, 1e-6) << c.name;
    }
    EXPECT_FLOAT_EQ(objVector(3.0, 4.0).CalcLength(), 5.0f);
    // 1 * 4 + 2 * 6 is 16, and the slope is y over x, 6 / 4.
    EXPECT_DOUBLE_EQ(a.DotProduct(b), 16.0);
    EXPECT_DOUBLE_EQ(b.CalcSlope(), 1.5);
}

// In screen coordinates a positive angle turns clockwise: (L, 0) by 90 points down the screen.
TEST(Vector, RotationInScreenCoordinates)
{
    objVector down(2.0, 0.0);
    down.Rotate(90.0f);
    EXPECT_NEAR(down.x, 0.0, 1e-9);
    EXPECT_NEAR(down.y, 2.0, 1e-9);
    objVector up(2.0, 0.0);
    up.Rotate(-90.0f);
    EXPECT_NEAR(up.y, -2.0, 1e-9);
    objVector left(2.0, 0.0);
    left.Rotate(180.0f);
    EXPECT_NEAR(left.x, -2.0, 1e-9);
}

TEST(Geometry, IntersectLinesAndDistance)
{
    // The lines y = x and y = 5, which meet at (5, 5).
    const auto crossing = intersectLines(objVector(0, 0), objVector(10, 10), objVector(0, 5), objVector(10, 5));
    ASSERT_TRUE(crossing);
    EXPECT_DOUBLE_EQ(crossing->x, 5.0);
    EXPECT_DOUBLE_EQ(crossing->y, 5.0);
    // The lines are infinite: the crossing may lie beyond both segments.
    const auto outside = intersectLines(objVector(0, 0), objVector(1, 1), objVector(0, 10), objVector(1, 10));
    ASSERT_TRUE(outside);
    EXPECT_DOUBLE_EQ(outside->x, 10.0);

    // Parallel lines are reported on standard output as well as by an empty result, so the capture
    // has to start before the call.
    testing::internal::CaptureStdout();
    const auto parallel = intersectLines(objVector(0, 0), objVector(10, 0), objVector(0, 5), objVector(10, 5));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR\n");
    EXPECT_FALSE(parallel);

    EXPECT_DOUBLE_EQ(pointDistance(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(pointDistance(3, 4, 0, 0), 5.0);
}

TEST(Physics, SetForceUsesTheMassOfTheMoment)
{
    objPhysics b;
    b.mass = 100.0f;
    b.setForce(0.4f, -0.5f);
    EXPECT_FLOAT_EQ(b.accX, 0.004f);
    EXPECT_FLOAT_EQ(b.accY, -0.005f);
    // The acceleration is worked out once, as 0.4 / 100. A later change of mass does not touch it
    // until setForce is called again.
    b.mass = 1.0f;
    EXPECT_FLOAT_EQ(b.accX, 0.004f);
}

// The retro force cancels a pod's launch speed in 100 frames, semi-implicit Euler: the new speed moves it.
TEST(Physics, EngineForceSlowsAFallingPod)
{
    FlightWorld world(false);
    const auto pod = body(100.0f, 400.0f, 100.0f);
    pod->physics->speed = objVector(0.0, -0.5);
    // 0.5 on a mass of 100 gives 0.005 a frame, which uses up the speed of 0.5 in 100 frames.
    pod->physics->setForce(0.0f, 0.5f);
    for (int i = 0; i < 100; ++i) {
        objPhysics::updateWorld();
    }
    EXPECT_NEAR(pod->physics->speed.y, 0.0, 1e-6);
    // The speeds used run from 0.495 down to 0, and their sum is 24.75. Moving by the old speed
    // first would give 25.25.
    EXPECT_NEAR(400.0f - pod->y, 24.75f, 1e-3f);
    // Screen rows count downwards from 526 and are cut to whole pixels: 526 - 375.25 is 150.75, so
    // row 150. The sprite has to follow.
    EXPECT_EQ(pod->screenY, static_cast<int>(526.0f - pod->y));
    EXPECT_EQ(pod->imgChasis->y, pod->screenY);
}

TEST(Physics, WindBlowsOnlyBelowItsHeight)
{
    struct Case {
        float height;
        float mass;
        double gain;
    };
    // The limit of 255 is itself already calm. The wind is a force, so the gain depends on mass:
    // 0.01 / 100 is 0.0001, and 0.01 / 5 is 0.002.
    const Case cases[] = {
        {200.0f, 100.0f, 0.0001}, {254.9f, 100.0f, 0.0001}, {255.0f, 100.0f, 0.0}, {400.0f, 100.0f, 0.0},
        {200.0f, 5.0f, 0.002},
    };
    for (const Case& c : cases) {
        FlightWorld world(false);
        windForce = objPhysics::maxWindForce;
        const auto element = body(100.0f, c.height, c.mass);
        objPhysics::updateWorld();
        EXPECT_NEAR(element->physics->speed.x, c.gain, 1e-9) << c.height << " " << c.mass;
    }
}

TEST(Physics, FixedBodiesStayButRememberTheirPlace)
{
    FlightWorld world(false);
    const auto element = body(10.0f, 20.0f, 1.0f);
    element->physics->isMovable = 0;
    element->physics->speed = objVector(1.0, 1.0);
    // Set apart from x, which stays 10, to show what the step does with a fixed body: it copies
    // the current place to the old one, ignores the speed and does not refresh x.
    element->physics->posX = 11.0f;
    objPhysics::updateWorld();
    EXPECT_FLOAT_EQ(element->physics->oldX, 11.0f);
    EXPECT_FLOAT_EQ(element->physics->posX, 11.0f);
    EXPECT_FLOAT_EQ(element->x, 10.0f);
}

TEST(Physics, GravityOnlyWhenSwitchedOn)
{
    FlightWorld world(false);
    const auto falling = body(10.0f, 300.0f, 1.0f);
    // The one difference between the two bodies, so the speed gained in a step can come only from
    // this switch.
    falling->physics->hasGravity = 1;
    const auto floating = body(50.0f, 300.0f, 1.0f);
    objPhysics::updateWorld();
    EXPECT_FLOAT_EQ(static_cast<float>(falling->physics->speed.y), objPhysics::gForce);
    EXPECT_EQ(floating->physics->speed.y, 0.0);
}

TEST(Physics, BlastPushesPackagesAndFlyingPodsAway)
{
    FlightWorld world(false);
    // Centres: a package at (150, 100), one at (200, 100) (on the radius), one on the blast point.
    const auto near = body(150.0f, 100.0f, 5.0f);
    const auto edge = body(200.0f, 100.0f, 5.0f);
    const auto centre = body(100.0f, 100.0f, 5.0f);
    for (const auto& package : {near, edge, centre}) {
        // The blast looks for its targets in the lists of packages and pods, so plain elements
        // have to be added by hand.
        powerupList.append(package);
    }
    // 50 and 45 move from the pod's centre to its corner, which puts the centres 70 above and 70
    // below the blast.
    const auto flying = FlightWorld::podAt(100.0f - 50.0f, 170.0f + 45.0f, 0.0, 0.0);
    const auto parked = FlightWorld::podAt(100.0f - 50.0f, 30.0f + 45.0f, 0.0, 0.0);
    parked->landed = 1;
    // The push fades evenly to 0 at the radius: 50 away gives 1 - 50 / 100 = 0.5, and 70 away
    // gives 0.3. A body exactly on the blast point has no direction to go and stays still, and a
    // landed pod is passed over.
    blastImpulse(100, 100, 100, 1.0f);
    EXPECT_NEAR(near->physics->speed.x, 0.5, 1e-6);
    EXPECT_NEAR(near->physics->speed.y, 0.0, 1e-6);
    EXPECT_EQ(edge->physics->speed.x, 0.0);
    EXPECT_EQ(centre->physics->speed.x, 0.0);
    EXPECT_NEAR(flying->physics->speed.y, 0.3, 1e-6);
    EXPECT_EQ(parked->physics->speed.y, 0.0);
    // Positions and forces are left alone.
    EXPECT_FLOAT_EQ(near->x, 150.0f);
}
