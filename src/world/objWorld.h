// Everything around the base that is not a game element: the scrolling sky with its stars, nebula and
// planets, the single meteors of the meteor levels, the dust storms with their wind, sound, flood lights
// and blowing dust, and the screen shake after a nearby explosion. Updated first in every frame of play and
// drawn first in every frame of the game screen.
#pragma once

#include <cstdint>
#include <memory>

#include "core/SaveGame.h"
#include "platform/Sprite.h"
#include "world/objNebula.h"
#include "world/objStar.h"

class objMeteor;
class objWorld;

extern std::shared_ptr<objWorld> world;
// A storm is running.
extern uint8_t stormActive;
// The screen-shake offset of the whole game scene.
extern int jitterX;
extern int jitterY;

class objWorld {
public:
    std::shared_ptr<objStarField> starField;
    std::shared_ptr<objNebula> nebula;
    Sprite background;
    float skyOffset = 0.0f;
    float skyOffset2 = 0.0f;
    int planet = 0;
    int planet2 = 0;
    float planet1Y = 400.0f;
    int planet1X = 30;
    float planet2Y = 200.0f;
    int planet2X = 300;
    int planetCount = 0;
    std::shared_ptr<objMeteor> meteor;
    int meteorTimer = 0;
    int stormBuildUp = 2000;
    int stormDieDown = 1000;
    float stormSeverity = 0.0f;
    float stormSeverityLimit = 0.3f;
    int stormDelayTimer = 1;
    float stormTime = 0.0f;
    int stormDuration = 2000;
    uint8_t stormRocks = 0;
    float jitterLimit = 5.0f;
    int jitterLife = 0;

    // The star field, the nebula and the planets of the current level.
    objWorld();
    virtual ~objWorld() = default;
    objWorld(const objWorld&) = delete;
    objWorld& operator=(const objWorld&) = delete;

    // A new level or game: no meteor, no dust, no storm, no shower.
    virtual void reset();
    virtual void meteorManager();
    virtual void stormManager();
    virtual void jitterEffect();
    virtual void update();
    virtual void render();
    virtual uint8_t isStormActive() const;
    // Planet pictures and columns and the nebula for the current level; other levels change nothing.
    virtual void relocatePlanets();
    virtual void startStorm();
    virtual void setStormSeverity(float fraction);
    virtual void endStorm();
    virtual void resetStorm();
    // The sky's scroll, the planets' heights and the nebula's column; loading then sets up the level's sky.
    virtual void saveData(SaveGame::World& saved) const;
    virtual void loadData(const SaveGame::World& saved);

    // Which hazards the current level has.
    static bool levelHasMeteors(int level);
    static bool levelHasStorms(int level);
    static bool levelHasShower(int level);
};
