// The station's health and scorch marks, its shield dome and the radar that follows the controlled pod,
// on the headless play field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../flight/FlightWorld.h"
#include "PictureCompare.h"
#include "audio/objTrafficController.h"
#include "base/objShield.h"
#include "flight/stampImage.h"
#include "ui/objStationStatus.h"

namespace {

class StationDamage : public ::testing::Test {
protected:
    FlightWorld world;

    StationDamage()
    {
        imgDamage = dataSprite("damage.png");
        sndShield = createSilentSound(1.0, false);
        sndCounter = createSilentSound(1.0, true);
        trafficController = std::make_shared<objTrafficController>();
        // A picture of our own: the marks must not reach the sprite the other tests share.
        station->reset();
        power = 400.0f;
    }

    ~StationDamage() override
    {
        trafficController.reset();
        soundMan->stopAudio(10);
        sndSpeech = nullptr;
    }

    // A package-like element at screen (x, y) in the packages' list.
    static std::shared_ptr<objGameElement> packageAt(int x, int y)
    {
        auto package = std::make_shared<objGameElement>();
        package->id = objGameElement::kindPackage;
        package->screenX = x;
        package->screenY = y;
        powerupList.append(package);
        return package;
    }

    // How many pixels differ between the station's picture and the clean file.
    static int changedPixels()
    {
        static const Sprite clean = dataSprite("station_03.png");
        return picture::differingPixels(clean, imgStation03, {0, 0, spriteWidth(clean), spriteHeight(clean)});
    }
};

// The mark as the station gets it: station_03.png with damage.png stamped on at (x, y).
Sprite expectedMark(int x, int y)
{
    Sprite picture = dataSprite("station_03.png");
    stampImage(imgDamage, 0, picture, 0, x, y, true, 1.0f, 1.0f);
    return picture;
}

bool samePixels(const Sprite& a, const Sprite& b)
{
    return picture::differingPixels(a, b, {0, 0, spriteWidth(a), spriteHeight(a)}) == 0;
}

}  // namespace

// Four meteor hits take a new station from 99 to 0; it never goes below. Each hit is recorded in order,
// followed by a free pair, and makes the traffic controller speak.
TEST_F(StationDamage, FourHitsDestroyIt)
{
    EXPECT_EQ(station->health, 99);
    EXPECT_EQ(station->damageArray, (std::vector<int>{0, 0}));
    const int expected[] = {74, 49, 24, 0, 0};
    std::vector<int> points;
    for (int hit = 0; hit < 5; ++hit) {
        SCOPED_TRACE(hit);
        soundMan->stopAudio(10);
        trafficController->controller_1 = 0;
        station->damage(30 * hit + 20, 60 + hit, 25);
        EXPECT_EQ(station->health, expected[hit]);
        EXPECT_EQ(trafficController->controller_1, 1);
        points.push_back(30 * hit + 20);
        points.push_back(60 + hit);
        std::vector<int> withFree = points;
        withFree.push_back(0);
        withFree.push_back(0);
        EXPECT_EQ(station->damageArray, withFree);
    }
    // The station at 0 ends the mission.
    EXPECT_EQ(game->missionFailure(), objGame::stationDestroyed);
}

// A mark is burnt into the opaque pixels of the station's own picture, at once; a negative point paints at
// row or column 0; a mark of no amount costs nothing and says nothing.
TEST_F(StationDamage, ScorchMarks)
{
    struct Case {
        int x;
        int y;
        int atX;
        int atY;
    };
    const Case cases[] = {{120, 60, 120, 60}, {-15, 70, 0, 70}, {200, -8, 200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        station->reset();
        ASSERT_EQ(changedPixels(), 0);
        soundMan->stopAudio(10);
        trafficController->controller_1 = 0;
        station->damage(c.x, c.y, 0);
        EXPECT_GT(changedPixels(), 0);
        EXPECT_TRUE(samePixels(imgStation03, expectedMark(c.atX, c.atY)));
        // The station shows the marked picture itself.
        EXPECT_EQ(station->imgChasis->Image, imgStation03);
        EXPECT_EQ(station->health, 99);
        EXPECT_EQ(trafficController->controller_1, 0);
        // The point is stored as given.
        EXPECT_EQ(station->damageArray, (std::vector<int>{c.x, c.y, 0, 0}));
    }
}

// A reset gives back full health and a clean picture with no recorded impact.
TEST_F(StationDamage, ResetClearsTheDamage)
{
    station->damage(100, 50, 25);
    station->damage(150, 80, 25);
    ASSERT_GT(changedPixels(), 0);
    station->reset();
    EXPECT_EQ(station->health, 99);
    EXPECT_EQ(changedPixels(), 0);
    EXPECT_EQ(station->imgChasis->Image, imgStation03);
    EXPECT_EQ(station->damageArray, (std::vector<int>{0, 0}));
}

// The dome's reach is 315 pixels from (605, 565): a package on that circle is struck, one a pixel
// further out is not. Each strike costs 5 power, every frame the package stays inside.
TEST_F(StationDamage, ShieldReachIs315)
{
    struct Case {
        int x;
        int y;
        bool struck;
    };
    const Case cases[] = {
        {605 - 315, 565, true}, {605 - 316, 565, false}, {605, 565 - 315, true},
        {605, 565 - 316, false}, {605 + 189, 565 - 252, true}, {605 + 190, 565 - 252, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        powerupList.clear();
        power = 400.0f;
        station->shield->power = 0.0f;
        packageAt(c.x, c.y);
        EXPECT_EQ(station->insideShield(c.x, c.y), c.struck);
        station->update();
        EXPECT_EQ(power, c.struck ? 395.0f : 400.0f);
        station->update();
        EXPECT_EQ(power, c.struck ? 390.0f : 400.0f);
        EXPECT_EQ(station->shield->power > 0.0f, c.struck);
    }
}

// With power 150 a meteor is stopped for 100, a second one takes the rest and the radio announces the
// shield is down; without power nothing is stopped and the dome stays dark.
TEST_F(StationDamage, MeteorsDrainTheShield)
{
    power = 150.0f;
    EXPECT_TRUE(station->shieldStopsMeteor(605, 300));
    EXPECT_EQ(power, 50.0f);
    EXPECT_FALSE(soundMan->isPlaying(10));
    EXPECT_TRUE(soundMan->isPlaying(3));
    EXPECT_TRUE(station->shieldStopsMeteor(605, 300));
    EXPECT_EQ(power, 0.0f);
    EXPECT_TRUE(soundMan->isPlaying(10));
    ASSERT_TRUE(sndSpeech);

    soundMan->stopAudio(3);
    station->shield->power = 0.0f;
    EXPECT_FALSE(station->shieldStopsMeteor(605, 300));
    EXPECT_FALSE(soundMan->isPlaying(3));
    EXPECT_EQ(station->shield->power, 0.0f);
    // Out of reach, even with power.
    power = 400.0f;
    EXPECT_FALSE(station->shieldStopsMeteor(605, 565 - 316));
    EXPECT_EQ(power, 400.0f);
}

// While the shield bar counts a refill up, emptying the shield brings no alarm.
TEST_F(StationDamage, NoShieldAlarmWhileTheBarCountsUp)
{
    objMainScreen::instance()->stationStat->power->isAnimating = 1;
    power = 100.0f;
    station->shield->protect(100);
    EXPECT_EQ(power, 0.0f);
    EXPECT_FALSE(soundMan->isPlaying(10));
}

// A hit lights the dome at a quarter, which fades by 0.003 a frame to a faint residue; one window
// flickers.
TEST_F(StationDamage, ShieldFlashFades)
{
    const std::shared_ptr<objImage>& dome = station->shield->img;
    EXPECT_EQ(dome->transparency, 0.0f);
    EXPECT_EQ(dome->shapeType, objImage::shape_oval);
    EXPECT_EQ(dome->shapeArray, (std::vector<float>{320.0f, 280.0f, 570.0f, 570.0f}));
    // Drawn over every other part of the station.
    EXPECT_EQ(imageList.last()->value, dome);

    station->shield->protect(5);
    EXPECT_EQ(power, 395.0f);
    int blinking = 0;
    for (const auto& light : station->intLightArray) {
        blinking += light->blinkLengthTimer > 0 ? 1 : 0;
    }
    EXPECT_EQ(blinking, 1);
    station->update();
    EXPECT_FLOAT_EQ(dome->transparency, 0.25f);
    station->update();
    EXPECT_FLOAT_EQ(dome->transparency, 0.247f);
    for (int i = 0; i < 100; ++i) {
        station->update();
    }
    EXPECT_FLOAT_EQ(dome->transparency, 0.001f);
}

// The dish turns towards the controlled pod: frame 29 for a pod level on its left, falling as the pod
// rises, 0 from 75 degrees up round to 47.5 degrees below the right horizon, 29 again further down.
TEST_F(StationDamage, RadarFollowsThePod)
{
    // The dish's centre, and the pod's centre 50 pixels right of and below its corner.
    const int cx = station->radar->x + 25;
    const int cy = station->radar->y + 25;
    struct Case {
        const char* where;
        int dx;
        int dy;
        int frame;
    };
    const Case cases[] = {
        {"left, level", -300, 0, 29},
        {"left, a little up", -300, -10, 29},
        {"up left, a little", -100, -50, 20},
        {"up left at 45 degrees", -200, -200, 12},
        {"up left at 60 degrees", -100, -173, 7},
        {"straight up", 0, -300, 0},
        {"right, level", 300, 0, 0},
        {"down right at 45 degrees", 200, 200, 0},
        {"down right at 50 degrees", 100, 119, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const auto pod = FlightWorld::podAt(300.0f, 300.0f, 0.0, 0.0);
        activePod = pod;
        pod->screenX = cx + c.dx - 50;
        pod->screenY = cy + c.dy - 50;
        station->radar->frame = 17;
        station->update();
        EXPECT_EQ(station->radar->frame, c.frame);
    }
    // No pod under control: the dish keeps its last frame.
    activePod = nullptr;
    station->radar->frame = 17;
    station->update();
    EXPECT_EQ(station->radar->frame, 17);
}
