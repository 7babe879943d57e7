#include "world/objWorld.h"

#include <cmath>
#include <string>
#include <type_traits>

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "base/objStation.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "core/objOptions.h"
#include "flight/objMeteor.h"
#include "flight/objMeteorShower.h"
#include "flight/objPhysics.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "world/objDust.h"

std::shared_ptr<objWorld> world;
uint8_t stormActive = 0;
int jitterX = 0;
int jitterY = 0;

namespace {

struct LevelSky {
    const char* firstPlanet;
    int planet1X;
    // None when the level shows one planet.
    const char* secondPlanet;
    int planet2X;
    bool nebula;
};

// Indexed by level - 1, so level 5 reads the fifth row and shows two planets. relocatePlanets
// admits levels 1 to 10; the rows and that range must change together.
constexpr LevelSky levelSkies[] = {
    {"planet_2.png", 30, nullptr, 0, false},          {"planet_1.png", 30, nullptr, 0, true},
    {"planet_5.png", 300, nullptr, 0, false},         {"planet_8.png", 500, nullptr, 0, true},
    {"planet_3.png", -50, "planet_1.png", 300, false}, {"planet_6.png", 200, nullptr, 0, false},
    {"planet_7.png", 500, nullptr, 0, true},          {"planet_3.png", 600, "planet_2.png", 300, false},
    {"planet_7.png", 200, "planet_5.png", 300, false}, {"planet_4.png", 10, nullptr, 0, true},
};

// A planet picture, loaded afresh; the one in use stays when the file cannot be read.
void loadPlanet(Sprite& slot, const char* name)
{
    if (Sprite sprite = loadLaterSprite(name)) {
        slot = sprite;
    }
}

void setFloodLights(bool lit)
{
    // Without a station there are no lamps to switch; a reset also comes through here, by way of
    // endStorm.
    if (!station) {
        return;
    }
    for (const auto& lamp : station->floodLightArray) {
        if (lamp) {
            lit ? lamp->on() : lamp->off();
        }
    }
}

}  // namespace

bool objWorld::levelHasMeteors(int level)
{
    return level == 3 || level == 7 || level == 8 || level == 10;
}

bool objWorld::levelHasStorms(int level)
{
    return level == 5 || level == 7 || level == 9 || level == 10;
}

bool objWorld::levelHasShower(int level)
{
    return level > 5 && level != 7;
}

objWorld::objWorld()
{
    // The star field comes first because its Create seeds the random numbers, from which the
    // nebula's column is then drawn. The nebula must exist before relocatePlanets, which sets its
    // visibility.
    starField = objStarField::Create();
    nebula = objNebula::Create(static_cast<float>(randomInt(0, 600)), 450.0f);
    relocatePlanets();
}

void objWorld::reset()
{
    if (meteor) {
        // Hold it: removing it clears our own field.
        const std::shared_ptr<objMeteor> leaving = meteor;
        leaving->remove();
    }
    objDust::removeAll();
    resetStorm();
    if (meteorShower) {
        meteorShower->removePieces();
    }
}

void objWorld::update()
{
    // Everything drifts slowly upwards.
    skyOffset -= 0.02f;
    skyOffset2 -= 0.02f;
    planet1Y -= 0.1f;
    planet2Y -= 0.05f;
    // Once far enough above the top, the planet starts again from below. From 1000 down to -400 at
    // 0.1 a frame takes about 14000 frames.
    if (planet1Y < -400.0f) {
        planet1Y = 1000.0f;
    }
    if (planet2Y < -300.0f) {
        planet2Y = 600.0f;
    }
    // render draws the sky twice, 600 pixels apart. At -600 the lower copy stands where the upper
    // one began, so the jump back to 0 does not show.
    if (skyOffset <= -600.0f) {
        skyOffset = 0.0f;
    }
    if (skyOffset2 <= -1000.0f) {
        skyOffset2 = 0.0f;
    }
    meteorManager();
    // Runs before the dust, so launchDust sees this frame's stormActive and stormRocks.
    if (levelHasStorms(level)) {
        stormManager();
    }
    if (stormActive != 0) {
        objDust::launchDust();
    }
    // Not tied to stormActive: puffs left by a finished storm go on drifting until their life runs
    // out.
    objDust::updateAll();
    if (levelHasShower(level) && meteorShower) {
        meteorShower->update();
    }
    if (jitterLife > 0) {
        jitterEffect();
    }
}

void objWorld::render()
{
    // The sky moves a fiftieth of a pixel a frame and the planets a tenth or a twentieth: they are shown
    // at whole pixels, sharp and cheap to draw, with the nebula and the stars moving with the sky.
    const float skyTop = std::round(skyOffset);
    drawSprite(imgSky, 0.0f, skyTop, 0);
    drawSprite(imgSky, 0.0f, 600.0f + skyTop, 0);
    if (nebula->isVisible != 0) {
        nebula->render(skyTop);
    }
    starField->render(skyTop);
    starField->render(600.0f + skyTop);
    drawSprite(imgPlanet1, static_cast<float>(planet1X), std::round(planet1Y), 0);
    if (planetCount == 2) {
        drawSprite(imgPlanet2, static_cast<float>(planet2X), std::round(planet2Y), 0);
    }
}

uint8_t objWorld::isStormActive() const
{
    return stormActive;
}

void objWorld::relocatePlanets()
{
    // Keeps the table index in range; for other levels the present sky stays.
    if (level < 1 || level > 10) {
        return;
    }
    const LevelSky& sky = levelSkies[level - 1];
    loadPlanet(imgPlanet1, sky.firstPlanet);
    planet1X = sky.planet1X;
    planetCount = 1;
    if (sky.secondPlanet != nullptr) {
        loadPlanet(imgPlanet2, sky.secondPlanet);
        planet2X = sky.planet2X;
        planetCount = 2;
    }
    if (sky.nebula) {
        // The stars are placed relative to the nebula, so its x must be final by now.
        for (const auto& star : {nebula->star, nebula->star2}) {
            const int dy = randomInt(10, 80);
            const int dx = randomInt(20, 150);
            star->setLocation(static_cast<int>(nebula->x + static_cast<float>(dx)),
                              static_cast<int>(nebula->y + static_cast<float>(dy)));
        }
        nebula->isVisible = 1;
    } else {
        nebula->isVisible = 0;
    }
}

void objWorld::meteorManager()
{
    // The timer runs on while a meteor is about, so a new one needs both an expired timer and the
    // old one gone. A timer set to 4000 is first seen below zero 4001 calls later.
    if (levelHasMeteors(level) && meteorTimer < 0 && !meteor) {
        meteor = objMeteor::createNew();
        meteorTimer = randomInt(4000, 14000);
    }
    --meteorTimer;
}

void objWorld::stormManager()
{
    if (stormActive == 0) {
        if (stormDelayTimer < 0) {
            // One roll each time the delay runs out, and only a 0 starts a storm; otherwise the
            // next roll is 101 calls away.
            if (randomInt(0, 30) == 0) {
                startStorm();
            }
            stormDelayTimer = 100;
        }
        --stormDelayTimer;
        return;
    }
    // Counting on through the storm takes the delay below zero, so the first call after a storm
    // has run its course rolls again at once.
    --stormDelayTimer;
    const float t = stormTime;
    const float b = static_cast<float>(stormBuildUp);
    const float d = static_cast<float>(stormDuration);
    const float e = static_cast<float>(stormDieDown);
    // With a build-up of 2000, a duration of 500 and a die-down of 1000, time 500 gives strength
    // 0.25, times 2000 to 2499 are full strength, time 3000 gives (3500 - 3000) / 1000 = 0.5, and
    // 3500 ends the storm.
    if (t < b) {
        setStormSeverity(t / b);
    } else if (t < b + d) {
        // The severity is left as the last build-up step set it, just short of full.
        stormRocks = 1;
    } else if (t < b + d + e) {
        stormRocks = 0;
        setStormSeverity((b + d + e - t) / e);
    } else {
        endStorm();
    }
    stormTime += 1.0f;
}

void objWorld::startStorm()
{
    stormTime = 0.0f;
    stormBuildUp = randomInt(2000, 4000);
    stormDieDown = randomInt(1000, 2000);
    stormDuration = randomInt(500, 5000);
    stormActive = 1;
    setStormSeverity(0.0f);
    soundMan->setVolume(soundChannel::wind, 0.0f);
    soundMan->playAudio(soundChannel::wind, sndWind);
    windForce = objPhysics::maxWindForce;
    setFloodLights(true);
}

void objWorld::setStormSeverity(float fraction)
{
    stormSeverity = fraction * stormSeverityLimit;
    soundMan->setVolume(soundChannel::wind, fraction * sfxVolume);
    objDust::setThickness(fraction * stormSeverityLimit);
}

void objWorld::endStorm()
{
    stormActive = 0;
    stormRocks = 0;
    windForce = 0.0f;
    setStormSeverity(0.0f);
    soundMan->stopAudio(soundChannel::wind);
    setFloodLights(false);
}

void objWorld::resetStorm()
{
    endStorm();
    // With a delay of 1, the third call of stormManager makes the next roll.
    stormDelayTimer = 1;
    stormTime = 0.0f;
    stormDuration = 2000;
    objDust::removeAll();
}

void objWorld::jitterEffect()
{
    --jitterLife;
    // The shake weakens as it goes on: a limit of 2.99 is cut to 2, which keeps both offsets
    // within -2 to 2.
    jitterLimit -= 0.01f;
    // The last step must zero the offsets, since update stops calling this once jitterLife is 0
    // and the picture would stay shifted.
    if (jitterLife == 0) {
        jitterX = 0;
        jitterY = 0;
        return;
    }
    // The same random numbers whatever the shake option: it changes the picture, never the game.
    const int limit = static_cast<int>(jitterLimit);
    jitterX = gameOptions.shaken(randomInt(-limit, limit));
    jitterY = gameOptions.shaken(randomInt(-limit, limit));
}

namespace {

// The saved fields of the sky, for saving and loading alike; a sky without a nebula saves its column as 0.
template <typename World, typename Record>
void transferAll(World& world, Record& saved)
{
    // saveData passes a const world and loadData a const record, so this one list serves both
    // directions, and a field added here is both saved and loaded.
    transfer(world.skyOffset, saved.skyOffset);
    transfer(world.skyOffset2, saved.skyOffset2);
    transfer(world.planet1Y, saved.planet1Y);
    transfer(world.planet2Y, saved.planet2Y);
    if (world.nebula) {
        transfer(world.nebula->x, saved.nebulaX);
    } else if constexpr (!std::is_const_v<Record>) {
        // Compiled only for saving, as a record being loaded is const.
        saved.nebulaX = 0.0f;
    }
}

}  // namespace

void objWorld::saveData(SaveGame::World& saved) const
{
    transferAll(*this, saved);
}

void objWorld::loadData(const SaveGame::World& saved)
{
    transferAll(*this, saved);
    // Must follow the transfer, because the nebula's stars are placed from the column just loaded.
    // The planets' pictures and columns are not in the transfer and come from the level again.
    relocatePlanets();
}
