// A headless play field for the flight, base and supply tests: the game with the catalogue's pictures and
// silent sounds, the mothership, the landing pad, structureB, the station and the game screen, and a frame
// step that runs the world exactly as the game screen does.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "TestGame.h"
#include "app/Boot.h"
#include "audio/objSoundMan.h"
#include "base/objLandingPad.h"
#include "base/objStation.h"
#include "base/objStructure.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "core/objImage.h"
#include "flight/objGameElement.h"
#include "flight/objMeteor.h"
#include "flight/objMeteorShower.h"
#include "flight/objParticle.h"
#include "flight/objPhysics.h"
#include "flight/objPod.h"
#include "flight/objPointsText.h"
#include "flight/objPowerup.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "platform/PlatformInternal.h"
#include "platform/Sprite.h"
#include "supply/objMothership.h"
#include "ui/objMainScreen.h"
#include "ui/objUI.h"
#include "world/objDust.h"
#include "world/objWorld.h"

inline Sprite dataSprite(const std::string& name)
{
    Sprite sprite = loadSprite(std::string(buildPaths::dataDir) + name);
    EXPECT_TRUE(sprite) << name << ": " << lastLoadError();
    return sprite;
}

// Forgets every world object and the mothership's class-wide state.
inline void clearFlightState()
{
    world.reset();
    rockList.clear();
    rockParticleList.clear();
    objDust::dustList.clear();
    meteorShower.reset();
    stormActive = 0;
    jitterX = 0;
    jitterY = 0;
    objMothership::powerupAir = 0;
    objMothership::powerupWater = 0;
    objMothership::powerupFood = 0;
    objMothership::powerupFuel = 0;
    activePod = nullptr;
    activePodLink = nullptr;
    podList.clear();
    powerupList.clear();
    gameElementList.clear();
    particles.clear();
    pointsTextList.clear();
    imageList.clear();
    objMothership::launchTimer = 0;
    objMothership::podCount = 0;
    objMothership::podIndex = 0;
    objMothership::maxPod = 0;
    objMothership::groupCount = 0;
    objMothership::groupIsActive = 0;
    objMothership::isActive = 0;
    windForce = 0.0f;
    mothership.reset();
    landingPad.reset();
    structureB.reset();
    station.reset();
    screens = {};
    currentScreen = ScreenId::Title;
}

class FlightWorld {
public:
    TestGame test;

    explicit FlightWorld(bool withStructures = true)
    {
        clearFlightState();
        EXPECT_TRUE(loadCatalogue());
        for (Sound* sound : {&sndRetroRocket, &sndThrusters, &sndEngineWindingDown, &sndElevator, &sndExplosion,
                             &sndBeep, &sndFreePod, &sndExplosion2, &sndExplosion3, &sndCaptured,
                             &sndPackageLanding, &sndSwoosh, &sndWind, &sndShield}) {
            *sound = createSilentSound(2.0, true);
        }
        level = 1;
        podRemaining = 3;
        gamePoints = 0;
        manCount = 2;
        womanCount = 1;
        childCount = 0;
        nextfreePod = 50;
        mothership = std::make_shared<objMothership>();
        if (withStructures) {
            buildBase();
        }
        screens[ScreenId::Game] = objMainScreen::newScreen();
        currentScreen = ScreenId::Game;
    }

    ~FlightWorld() { clearFlightState(); }

    // The sky, its storms and meteors, and the shower, as start-up makes them.
    static void addWorld()
    {
        meteorShower = objMeteorShower::newShower();
        world = std::make_shared<objWorld>();
    }

    FlightWorld(const FlightWorld&) = delete;
    FlightWorld& operator=(const FlightWorld&) = delete;

    // One frame of play: the mothership (keys, launches), every element, the physics step.
    static void frame()
    {
        if (world) {
            world->update();
        }
        mothership->update();
        gameElementList.forEach([](const std::shared_ptr<objGameElement>& element) { element->update(); });
        objPhysics::updateWorld();
    }

    static void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }

    // A pod in flight at world (x, y) with that speed, as the mothership launches it.
    static std::shared_ptr<objPod> podAt(float x, float y, double vx, double vy)
    {
        mothership->launchGroup(1);
        mothership->luanchPod();
        const std::shared_ptr<objPod> pod = podList.last()->value;
        // The group counts as fully launched, so that its end re-arms the ticker.
        objMothership::maxPod = objMothership::groupCount;
        pod->setPosition(x, y);
        pod->physics->speed = objVector(vx, vy);
        return pod;
    }

    // The greatest height at which the pod's feet (its sprite's last row) reach the pad deck, screen row 486.
    static float padTouchHeight()
    {
        return static_cast<float>(objPhysics::ground - 486 + spriteHeight(imgPod) - 1);
    }

    static bool inList(const std::shared_ptr<objGameElement>& element)
    {
        return gameElementList.contains(element->eLink);
    }
};

// Keys held down, as the input layer sees them: the names go through a one-frame replay script.
class HeldKeys {
public:
    explicit HeldKeys(const std::vector<std::string>& names)
    {
        std::ofstream script(path);
        script << "OVIX replay 1\n";
        for (const std::string& name : names) {
            script << "1 keydown " << name << "\n";
        }
        script.close();
        PlatformOptions options;
        options.headless = true;
        options.replayFile = path;
        EXPECT_TRUE(initPlatform(options));
        pumpEvents(0);
        pumpEvents(1);
    }
    ~HeldKeys()
    {
        resetInput();
        std::filesystem::remove(path);
    }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ovix-keys-" + std::to_string(::getpid()) + ".txt")).string();
};
