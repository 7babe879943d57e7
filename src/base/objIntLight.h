// A lit window of the station: a flat rectangle that flickers for a moment when the shield takes a hit.
#pragma once

#include <cstdint>
#include <memory>

#include "core/objImage.h"

class objIntLight {
public:
    std::shared_ptr<objImage> src;
    float brightness = 1.0f;
    uint8_t isOn = 1;
    int colorR = 246;
    int colorG = 250;
    int colorB = 131;
    int blinkLength = 0;
    int blinkOnTime = 3;
    int blinkOffTime = 1;
    // Frames left in the current flicker step and in the whole flicker.
    int blinkTimer = 0;
    int blinkLengthTimer = 0;

    virtual ~objIntLight() = default;

    // A lit window over the screen rectangle, drawn from the draw list.
    static std::shared_ptr<objIntLight> createNew(float left, float top, float width, float height);

    virtual void on();
    // Half the lit colour.
    virtual void off();
    // Flickers for 50 frames and ends lit; a new blink restarts the 50 frames.
    virtual void blink();
    // One flicker step; every frame.
    virtual void update();
};
