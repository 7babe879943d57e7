/*
 * Pins the exact numbers of the short-lived effects: spray and dust particles, rising points
 * texts, and the blending of one sprite onto another. The particle and text tests build a
 * FlightWorld without structures, which empties the global effect lists before and after each
 * test, so a check on a list's size sees only what the test made. They call update() by hand
 * instead of running frames, so one call is one step of age and movement. The stamp tests touch no
 * world object and need only TestGame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "FlightWorld.h"
#include "flight/objParticle.h"
#include "flight/objPointsText.h"
#include "flight/stampImage.h"
#include "platform/Clock.h"

namespace {

// Updates a particle until it leaves the list; returns how many updates it lived.
int lifetime(const std::shared_ptr<objParticle>& particle)
{
    // The caller's shared pointer keeps the particle readable after it has left the list. The cap
    // ends the loop for a particle that never leaves; the 1000 returned then fails the caller's
    // upper bound.
    int updates = 0;
    while (particles.contains(particle->pLink) && updates < 1000) {
        particle->update();
        ++updates;
    }
    return updates;
}

}  // namespace

TEST(Particle, LivesLifeToTwiceLifeUpdates)
{
    FlightWorld world(false);
    // The lifetime is drawn at random, so twenty seeds are tried. With a life of 3 each count must
    // lie between 3 and 6.
    for (int seed = 0; seed < 20; ++seed) {
        seedRandom(seed);
        const auto particle = objParticle::createNew(100, 100, 2.0f, -90.0f, 0.2f, 3, 2, 1);
        const int lived = lifetime(particle);
        EXPECT_GE(lived, 3);
        EXPECT_LE(lived, 6);
    }
    EXPECT_TRUE(particles.empty());
}

TEST(Particle, NoSpreadFliesExactlyAtTheAngle)
{
    FlightWorld world(false);
    // Angles are in degrees and rows count downwards, so 90 points down and 180 left. The speed
    // comes out a tenth higher than asked: 6.0 gives 6.6 and 2.0 gives 2.2. The zero component
    // needs a tolerance, as the cosine of 90 degrees is not exactly zero in floating point.
    const auto down = objParticle::createNew(100, 100, 6.0f, 90.0f, 1.0f, 10, 0, 15);
    EXPECT_NEAR(down->speedX, 0.0f, 1e-5f);
    EXPECT_NEAR(down->speedY, 6.6f, 1e-5f);
    const auto left = objParticle::createNew(100, 100, 2.0f, 180.0f, 1.0f, 10, 0, 15);
    EXPECT_NEAR(left->speedX, -2.2f, 1e-5f);
    EXPECT_EQ(left->r, 170);
    EXPECT_EQ(left->b, 48);
}

// Over the pad the spray bounces as soon as it passes row 470, elsewhere only below row 500; once.
TEST(Particle, BouncesOnceOffThePadOrTheGround)
{
    struct Case {
        float x;
        float y;
        bool bounces;
    };
    // The cases bracket each edge: row 470.0 does not bounce but 470.5 does, and columns 45 and
    // 171 are already off the pad while 46 is on it.
    const Case cases[] = {
        {100.0f, 470.5f, true}, {100.0f, 470.0f, false}, {200.0f, 480.0f, false}, {200.0f, 500.5f, true},
        {45.0f, 480.0f, false}, {171.0f, 480.0f, false}, {46.0f, 480.0f, true},
    };
    for (const Case& c : cases) {
        FlightWorld world(false);
        const auto particle = objParticle::createNew(0, 0, 0.0f, 90.0f, 1.0f, 10, 0, 15);
        particle->x = c.x;
        // Starting one pixel higher lets the update's own move reach the row under test. For 470.5
        // the particle starts at 469.5, so it bounces only if the line is tested after the move.
        particle->y = c.y - 1.0f;
        particle->speedX = 0.0f;
        particle->speedY = 1.0f;
        particle->update();
        EXPECT_EQ(particle->hasReflected != 0, c.bounces) << c.x << ", " << c.y;
        if (c.bounces) {
            EXPECT_FLOAT_EQ(particle->speedY, -0.05f) << c.x;
            // The particle was created with a life of 10, which gives 20 at most, so 49 shows that
            // the bounce grants a fresh life. The next update takes one more.
            EXPECT_EQ(particle->life, 49);
            EXPECT_EQ(particle->r, 17);
            // A second pass below the line does not bounce again.
            particle->speedY = 1.0f;
            particle->update();
            EXPECT_FLOAT_EQ(particle->speedY, 1.0f);
            EXPECT_EQ(particle->life, 48);
        }
    }
}

TEST(Particle, TurnsDimRedNearTheEndEvenAsDust)
{
    FlightWorld world(false);
    const auto particle = objParticle::createNew(300, 100, 0.0f, 0.0f, 1.0f, 20, 0, 15);
    // Life is set by hand because createNew would draw it at random. The colour must survive the
    // first update from 15 and change on the second.
    particle->life = 15;
    particle->update();
    EXPECT_EQ(particle->r, 170);
    particle->update();
    EXPECT_EQ(particle->r, 68);
    EXPECT_EQ(particle->g, 17);
    EXPECT_EQ(particle->b, 0);
    // After a bounce the dust turns red for its last frames as well.
    const auto dust = objParticle::createNew(100, 480, 0.0f, 0.0f, 1.0f, 20, 0, 60);
    dust->update();
    EXPECT_EQ(dust->r, 68);
}

TEST(PointsText, RisesGrowsAndFades)
{
    FlightWorld world(false);
    const auto text = objPointsText::createNew(100, 400, "+20");
    // A hundred updates lift the text from row 400 to 250, which is 1.5 rows each.
    for (int i = 0; i < 100; ++i) {
        text->update();
    }
    EXPECT_FLOAT_EQ(text->x, 100.0f);
    EXPECT_FLOAT_EQ(text->y, 250.0f);
    EXPECT_NEAR(text->size, 3.5f, 1e-4f);
    EXPECT_NEAR(text->alpha, 0.5f, 1e-4f);
    for (int i = 0; i < 99; ++i) {
        text->update();
    }
    // After 199 updates the text is still listed; the 200th removes it.
    EXPECT_EQ(pointsTextList.size(), 1u);
    text->update();
    EXPECT_TRUE(pointsTextList.empty());
}

TEST(Stamp, BlendsOntoTheTarget)
{
    TestGame test;
    struct Case {
        const char* name;
        uint32_t source;
        uint32_t target;
        bool onlyOpaque;
        float colourScale;
        uint32_t expected;
    };
    const Case cases[] = {
        {"opaque source replaces", 0xFF204060u, 0xFF808080u, false, 1.0f, 0xFF204060u},
        {"opaque source onto a clear pixel", 0xFF204060u, 0x00000000u, false, 1.0f, 0xFF204060u},
        {"colour scale", 0xFF204060u, 0xFF808080u, false, 0.5f, 0xFF102030u},
        {"only opaque leaves a translucent target", 0xFF204060u, 0x80808080u, true, 1.0f, 0x80808080u},
        {"clear source changes nothing", 0x00FFFFFFu, 0xFF808080u, false, 1.0f, 0xFF808080u},
    };
    for (const Case& c : cases) {
        const Sprite source = createSprite(1, 1);
        const Sprite target = createSprite(3, 3);
        writePixel(source, 0, 0, 0, c.source);
        writePixel(target, 0, 1, 1, c.target);
        // The stamp must report success even when a clear source changes nothing, so the result
        // does not tell whether a pixel changed.
        ASSERT_TRUE(stampImage(source, 0, target, 0, 1, 1, c.onlyOpaque, 1.0f, c.colourScale));
        EXPECT_EQ(readPixel(target, 0, 1, 1), c.expected) << c.name;
    }
}

TEST(Stamp, PartlyTranslucentSourceMixes)
{
    TestGame test;
    const Sprite source = createSprite(1, 1);
    const Sprite target = createSprite(1, 1);
    writePixel(source, 0, 0, 0, 0x80FF0000u);
    writePixel(target, 0, 0, 0, 0x800000FFu);
    // Fractions are cut off, not rounded: red 127.5 becomes 0x7F and blue 63.75 becomes 0x3F.
    stampImage(source, 0, target, 0, 0, 0, false, 1.0f, 1.0f);
    // total 256 (capped 255 as alpha); red 255*128/256, blue (128/256) * (255*128/256).
    EXPECT_EQ(readPixel(target, 0, 0, 0), 0xFF7F003Fu);
}

TEST(Stamp, ClipsAtTheTargetEdgesAndNeedsASource)
{
    TestGame test;
    const Sprite source = createSprite(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            writePixel(source, 0, x, y, 0xFFFF0000u);
        }
    }
    const Sprite target = createSprite(4, 4);
    // At (2, -2) the source spans columns 2 to 5 and rows -2 to 1, so only columns 2-3 of rows 0-1
    // are painted. The checks take one pixel inside, one to its left and one below.
    stampImage(source, 0, target, 0, 2, -2, false, 1.0f, 1.0f);
    EXPECT_EQ(readPixel(target, 0, 3, 1), 0xFFFF0000u);
    EXPECT_EQ(readPixel(target, 0, 1, 1), 0u);
    EXPECT_EQ(readPixel(target, 0, 3, 2), 0u);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(stampImage(nullptr, 0, target, 0, 0, 0, false, 1.0f, 1.0f));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("image doesnt exist"), std::string::npos);
}
