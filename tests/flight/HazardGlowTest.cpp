// Falling rock and storms read as danger: a shower's rock burns with a glowing head, a meteor with a corona,
// and a storm's dust thickens the air with its strength. Drawing only: the rocks and the storm are untouched.
#include <gtest/gtest.h>

#include "../platform/DrawTestSupport.h"
#include "FlightWorld.h"
#include "core/objOptions.h"
#include "flight/objHazardGlow.h"
#include "world/objStormHaze.h"

namespace {

class HazardPicture : public HeadlessDisplayTest {
protected:
    void SetUp() override
    {
        HeadlessDisplayTest::SetUp();
        flight = std::make_unique<FlightWorld>();
        FlightWorld::addWorld();
    }

    void TearDown() override
    {
        flight.reset();
        HeadlessDisplayTest::TearDown();
    }

    std::unique_ptr<FlightWorld> flight;
};

// Lit by an orange glow, on a picture that is black wherever nothing is drawn.
bool lit(const Rgb& c, int least)
{
    return c.r >= least && c.r > 2 * c.g - 10 && c.r > 3 * c.b;
}

}  // namespace

TEST_F(HazardPicture, AShowerRockBurnsWithAGlowingHeadAndItsTrailGlowsWide)
{
    const auto rock = objMRock::createRock(400, 300, 3.0f, 95.0f);
    rock->update();
    const float x = rock->x;
    const float y = rock->y;
    // Only the glow reaches this far from the rock: the trail's own puffs are five pixels across.
    meteorShower->render();
    const Sprite withGlow = capture();
    EXPECT_TRUE(lit(at(withGlow, static_cast<int>(x) + 12, static_cast<int>(y)), 30)) << at(withGlow, x + 12, y);
    EXPECT_TRUE(lit(at(withGlow, static_cast<int>(x), static_cast<int>(y) - 12), 30)) << at(withGlow, x, y - 12);
    const Rgb head = at(withGlow, static_cast<int>(x), static_cast<int>(y));
    EXPECT_GT(head.r, 230);
    EXPECT_GT(head.g, 180);
    // Nothing of the rock or its trail was changed by drawing it.
    EXPECT_FLOAT_EQ(rock->x, x);
    EXPECT_FLOAT_EQ(rock->y, y);
    EXPECT_EQ(rockParticleList.size(), 1u);
}

TEST_F(HazardPicture, AMeteorBurnsWithACorona)
{
    world->meteor = objMeteor::createNew();
    world->meteor->setPosition(300.0f, 300.0f);
    meteorShower->render();
    const Sprite picture = capture();
    const int cx = world->meteor->imgChasis->x + 30;
    const int cy = world->meteor->imgChasis->y + 23;
    // Around the rock, just beyond its sprite, the corona glows.
    EXPECT_TRUE(lit(at(picture, cx + 34, cy), 10)) << at(picture, cx + 34, cy);
    EXPECT_TRUE(lit(at(picture, cx, cy + 28), 10)) << at(picture, cx, cy + 28);
}

TEST_F(HazardPicture, AMeteorBurstFlashesWhiteHotThenFadesAndStaysFaintWithReducedFlashing)
{
    for (const bool reduced : {false, true}) {
        gameOptions.reduceFlashing = reduced;
        objHazardGlow::clearFlashes();
        world->meteor = objMeteor::createNew();
        world->meteor->setPosition(300.0f, 300.0f);
        const int cx = world->meteor->imgChasis->x + 30;
        const int cy = world->meteor->imgChasis->y + 23;
        world->meteor->explode();
        ASSERT_EQ(objHazardGlow::flashes().size(), 1u);
        clearFrame();
        meteorShower->render();
        const Rgb centre = at(capture(), cx, cy);
        if (reduced) {
            EXPECT_LT(centre.r, 60) << centre;
        } else {
            EXPECT_GT(centre.r, 200) << centre;
            EXPECT_GT(centre.g, 150) << centre;
        }
        // Drawn once a frame, the flash is gone after its frames.
        for (int frame = 1; frame < objHazardGlow::flashFrames; ++frame) {
            meteorShower->render();
        }
        EXPECT_TRUE(objHazardGlow::flashes().empty());
    }
    gameOptions.reduceFlashing = false;
}

TEST_F(HazardPicture, TheStormsHazeThickensWithItsDustAndGoesWithIt)
{
    struct Case {
        float thickness;
        float strength;
    };
    const Case cases[] = {{0.0f, 0.0f}, {0.15f, 0.5f}, {0.3f, 1.0f}, {0.5f, 1.0f}};
    int previous = -1;
    for (const Case& c : cases) {
        objDust::setThickness(c.thickness);
        EXPECT_FLOAT_EQ(objStormHaze::strength(), c.strength) << c.thickness;
        clearFrame();
        objDust::renderAll();
        const Sprite picture = capture();
        const Rgb ground = at(picture, 400, 520);
        const Rgb sky = at(picture, 400, 310);
        if (c.strength == 0.0f) {
            EXPECT_EQ(ground.r + ground.g + ground.b, 0) << c.thickness;
        } else {
            // Sandy, thicker near the ground than over the sky, and thicker with the storm.
            EXPECT_GT(ground.r, ground.b) << c.thickness;
            EXPECT_GT(ground.r, sky.r) << c.thickness;
            EXPECT_GE(ground.r, previous) << c.thickness;
        }
        previous = ground.r;
    }
    objDust::setThickness(0.0f);
}
