#include "world/objStormHaze.h"

#include <algorithm>
#include <cmath>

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
    // Bands that thicken towards the ground. The sky above them is left alone: a software renderer pays for
    // every pixel blended, and the dust blows low.
    const float bandHeight = static_cast<float>(bottom - top) / static_cast<float>(bands);
    // The top band is clear, so the haze has no edge; it thickens faster near the ground.
    for (int band = 1; band < bands; ++band) {
        const float depth = static_cast<float>(band) / static_cast<float>(bands - 1);
        setDrawColor(165, 120, 75);
        setDrawAlpha(s * groundAlpha * depth * std::sqrt(depth));
        fillRect(0.0f, static_cast<float>(top) + bandHeight * static_cast<float>(band), 800.0f, bandHeight);
    }
    setDrawAlpha(1.0f);
    setDrawColor(255, 255, 255);
}
