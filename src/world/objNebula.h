// The nebula that hangs low in the sky on some levels, with two twinkling stars of its own; it scrolls
// with the sky.
#pragma once

#include <cstdint>
#include <memory>

#include "world/objStar.h"

class objNebula {
public:
    float x = 0.0f;
    float y = 0.0f;
    uint8_t isVisible = 0;
    std::shared_ptr<objStar> star;
    std::shared_ptr<objStar> star2;

    virtual ~objNebula() = default;

    // A hidden nebula with its top-left at (x, y) and its two stars placed on it.
    static std::shared_ptr<objNebula> Create(float x, float y);

    // Its stars, then the nebula glowing additively, `offset` pixels lower; nothing while hidden.
    virtual void render(float offset);
};
