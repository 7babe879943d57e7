#include "world/objStormHaze.h"

#include <algorithm>

#include "platform/Draw.h"
#include "world/objDust.h"

float objStormHaze::strength()
{
    return std::clamp(objDust::dustThickness / fullThickness, 0.0f, 1.0f);
}

void objStormHaze::render()
{
    const float s = strength();
    if (s <= 0.0f) {
        return;
    }
    setBlendMode(Blend::Alpha);
    // A faint veil over the whole sky, then bands that thicken towards the ground.
    setDrawColor(150, 110, 70);
    setDrawAlpha(skyAlpha * s);
    fillRect(0.0f, 0.0f, 800.0f, static_cast<float>(top));
    const float bandHeight = static_cast<float>(bottom - top) / static_cast<float>(bands);
    for (int band = 0; band < bands; ++band) {
        const float depth = static_cast<float>(band + 1) / static_cast<float>(bands);
        setDrawColor(165, 120, 75);
        setDrawAlpha(s * (skyAlpha + (groundAlpha - skyAlpha) * depth));
        fillRect(0.0f, static_cast<float>(top) + bandHeight * static_cast<float>(band), 800.0f, bandHeight);
    }
    setDrawAlpha(1.0f);
    setDrawColor(255, 255, 255);
}
