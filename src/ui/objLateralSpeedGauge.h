// The drift needle: slides left and right with the controlled pod's sideways speed, green while that speed
// still allows a landing and red beyond it. With no pod under control it stays where it was.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/objUIbase.h"

class objLateralSpeedGauge : public objUIbase {
public:
    // The needle's screen column.
    int offset = 400;
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    void render() override;
    void update() override;

    static std::shared_ptr<objLateralSpeedGauge> createNew(int x, int y);
};
