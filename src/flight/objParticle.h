// A glowing exhaust particle of the pod's engines, in screen coordinates (y down). Particles that reach the
// landing pad or the ground bounce once and settle as dark dust.
#pragma once

#include <cstdint>
#include <memory>

#include "core/objList.h"

class objParticle;
using ParticleList = objList<objParticle>;

// Every live particle; the game screen's drawing pass updates and draws them.
extern ParticleList particles;

class objParticle {
public:
    float x = 0.0f;
    float y = 0.0f;
    float speedX = 0.0f;
    float speedY = 0.0f;
    float scale = 1.0f;
    int life = 0;
    uint8_t r = 170;
    uint8_t g = 170;
    uint8_t b = 48;
    int colorChangeTime = 0;
    uint8_t hasReflected = 0;
    ParticleList::LinkPtr pLink;

    virtual ~objParticle() = default;

    // One particle at (x, y) flying at `speed` toward `angle` (screen degrees: 0 right, 90 down) give or
    // take `spread` degrees, living `life` to twice `life` frames; it turns dim red once fewer than
    // `colorChangeTime` frames are left.
    static std::shared_ptr<objParticle> createNew(int x, int y, float speed, float angle, float scale, int life,
                                                  int spread, int colorChangeTime);

    virtual void update();
    virtual void remove();
    // Expects the additive blend mode set by the caller.
    virtual void render();
};
