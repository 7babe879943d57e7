// A static building on the ground line with its beacons: the landing pad, the station and the plain
// structure between them.
#pragma once

#include <memory>

#include "base/objBeacon.h"
#include "core/objList.h"
#include "flight/objGameElement.h"
#include "platform/Sprite.h"

class objStructure;

// The plain building between the pad and the station (kind 4); others collide with it, it tests nothing.
extern std::shared_ptr<objStructure> structureB;

class objStructure : public objGameElement {
public:
    objList<objBeacon> beaconList;

    // A structure drawing `image`, in the draw list and gameElementList, placed at (x, y).
    static std::shared_ptr<objStructure> newStructure(const Sprite& image, int x, int y);

    void update() override;
    // Also moves every beacon to its offset plus the structure's position (its height, not its screen row).
    void setPosition(float x, float y) override;
    void groundHit() override;
    void collision(objGameElement& other) override;

    virtual std::shared_ptr<objBeacon> newBeacon(int offsetX, int offsetY);
    // Leaves the draw list, with the beacons, and gameElementList.
    virtual void remove();

protected:
    // Builds the common parts: sprite object, body, parent, membership of gameElementList.
    void build(const Sprite& image, int x, int y);
};
