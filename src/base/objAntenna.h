// An antenna of the station: a pole with a beacon at its tip. Both are drawn by the draw list.
#pragma once

#include <memory>

#include "base/objBeacon.h"
#include "core/objImage.h"

class objStructure;

class objAntenna {
public:
    // Not owning: the structure that carries the antenna's beacon.
    objStructure* parent = nullptr;
    std::shared_ptr<objImage> imgPole;
    std::shared_ptr<objBeacon> beacon;

    virtual ~objAntenna() = default;

    // A pole at screen (x, y) and a beacon of `parent` near its tip.
    static std::shared_ptr<objAntenna> createNew(objStructure& parent, int x, int y);

    virtual void update();
    virtual void render();
};
