// The colony's station on the right of the ground: its body, foundation, radars, antennas, windows and
// flood lights. Pods crash into it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/objAntenna.h"
#include "base/objFloodLight.h"
#include "base/objIntLight.h"
#include "base/objStructure.h"
#include "core/objAnimation.h"

class objStation;

extern std::shared_ptr<objStation> station;

class objStation : public objStructure {
public:
    std::shared_ptr<objImage> radar;
    std::shared_ptr<objImage> stationBase;
    std::shared_ptr<objAnimation> radar2;
    int shieldCenterX = 605;
    int shieldCenterY = 565;
    int shieldThreshold = 285;
    int health = 99;
    // Impact points (x, y) in the body sprite's pixels, in the order of the hits, then one free pair.
    std::vector<int> damageArray{0, 0};
    std::array<std::shared_ptr<objAntenna>, 3> antennaArray;
    std::array<std::shared_ptr<objIntLight>, 6> intLightArray;
    std::array<std::shared_ptr<objFloodLight>, 2> floodLightArray;

    // Builds the station and all its parts at (x, y); the order of creation is their drawing order.
    static std::shared_ptr<objStation> createNew(int x, int y);

    virtual void moveRadar(int i);
    void update() override;
    // Lets the windows flicker and the flood lights sweep.
    virtual void manageLights();
};
