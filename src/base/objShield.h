// The station's invisible dome. It exists only as long as the colony has power: each stop of a meteor or
// strike at a package costs power, lights the dome up for a moment and makes a window flicker.
#pragma once

#include <memory>

#include "core/objImage.h"

class objStation;

class objShield {
public:
    // Not owning: the station the dome protects.
    objStation* parent = nullptr;
    int timer = 0;
    // Strength of the current flash; a hit sets it to flashPower and it fades.
    float power = 0.0f;
    // The dome, a flat ellipse over everything the station draws; invisible until hit.
    std::shared_ptr<objImage> img;

    static constexpr float flashPower = 25.0f;

    virtual ~objShield() = default;

    // A dark dome appended to the draw list, so that it is drawn over the station and its parts.
    static std::shared_ptr<objShield> createNew(objStation* parent);

    // A hit on the dome that costs `cost` power; nothing happens when there is no power left.
    virtual void protect(int cost);
    // Fades the flash, down to a faint residue; every frame.
    virtual void update();
};
