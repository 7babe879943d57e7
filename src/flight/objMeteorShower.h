// The meteor shower of the later levels: small rocks fall steeply from above the screen, each leaving a
// glowing trail of puffs, and burst near the ground with a small explosion whose blast pushes nearby
// packages and pods. Rocks collide with nothing and have no picture of their own: only the trail is drawn.
// Rocks and puffs live in screen coordinates (y down).
#pragma once

#include <memory>

#include "core/objList.h"
#include "flight/objVector.h"

class objMeteorShower;
class objMRock;
class objMParticle;
using RockList = objList<objMRock>;
using RockParticleList = objList<objMParticle>;

extern std::shared_ptr<objMeteorShower> meteorShower;
// The rocks in the air and the puffs of their trails.
extern RockList rockList;
extern RockParticleList rockParticleList;

class objMeteorShower {
public:
    static constexpr int maxRocks = 10;

    virtual ~objMeteorShower() = default;

    static std::shared_ptr<objMeteorShower> newShower();

    // Maybe a new rock, then every rock and every puff moves; once per frame of play on shower levels.
    virtual void update();
    virtual void launchrock();
    // Every rock bursts at once and every puff goes.
    virtual void removePieces();
    // Draws the puffs; every frame of the game screen, paused or not.
    virtual void render();
};

class objMRock {
public:
    int plDelay = 1;
    int plCounter = 1;
    int life = 0;
    float x = 0.0f;
    float y = 0.0f;
    objVector speed;
    float vSpeed = 0.0f;
    int angle = 0;
    int ground = 500;
    RockList::LinkPtr link;

    virtual ~objMRock() = default;

    // A rock at screen (x, y) flying at `vSpeed` toward `angle` (screen degrees, 90 straight down).
    static std::shared_ptr<objMRock> createRock(int x, int y, float vSpeed, float angle);

    // Bursts: blast, sound, a small explosion behind the first flood light, out of rockList.
    virtual void remove();
    virtual void update();
};

class objMParticle {
public:
    RockParticleList* particleList = nullptr;
    int life = 100;
    float x = 0.0f;
    float y = 0.0f;
    objVector speed;
    float growBy = 1.0f;
    float scale = 0.15f;
    int angle = 0;
    float alphaDecay = 0.0f;
    float alpha = 1.0f;
    RockParticleList::LinkPtr link;

    virtual ~objMParticle() = default;

    static std::shared_ptr<objMParticle> createParticle(int x, int y, float speed, float angle,
                                                        RockParticleList& list);

    virtual void remove();
    virtual void update();
    // Expects the light blend mode, the trail colour and scale set by the shower's render().
    virtual void render();
};
