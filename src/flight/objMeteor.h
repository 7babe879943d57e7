// A single meteor: a heavy burning rock that drifts down across the sky. It destroys any flying pod or
// package it touches and flies on, strikes the station, and bursts on the pad, the other buildings, just
// above the ground, at the edge of the world or of old age, shaking the screen and pushing what is near.
#pragma once

#include <memory>

#include "core/objAnimation.h"
#include "flight/objGameElement.h"

class objMeteor : public objGameElement {
public:
    static constexpr float meteorMass = 10000.0f;
    static constexpr int maxLife = 5000;
    static constexpr int stationDamage = 25;

    std::shared_ptr<objAnimation> animObj;
    int oldCollision = 0;
    int life = 0;
    int shieldHitCount = 0;

    // A meteor at a random column high above the screen, appended to gameElementList.
    static std::shared_ptr<objMeteor> createNew();

    void update() override;
    void collision(objGameElement& other) override;

    // Leaves the draw list and gameElementList and clears the world's hold on it; a second call does
    // nothing.
    virtual void remove();
    // Sound, screen shake, explosion and blast; the meteor is gone afterwards.
    virtual void explode();

    bool isRemoved() const { return removed; }

private:
    bool removed = false;
};
