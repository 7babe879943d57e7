/*
 * Holds the one drawing state shared by all drawing calls and derives from it the packed colour
 * and the shortcuts callers use to skip work or filtering.
 */
#include "platform/DrawState.h"

#include <algorithm>
#include <cmath>

DrawState& drawState()
{
    static DrawState state;
    return state;
}

uint32_t DrawState::vertexColour() const
{
    const uint32_t r = static_cast<uint32_t>(std::clamp(red, 0, 255));
    const uint32_t g = static_cast<uint32_t>(std::clamp(green, 0, 255));
    const uint32_t b = static_cast<uint32_t>(std::clamp(blue, 0, 255));
    const uint32_t a = static_cast<uint32_t>(std::clamp(static_cast<int>(std::lround(alpha * 255.0f)), 0, 255));
    // Red takes the lowest byte and alpha the highest: 255, 128, 0 at alpha 0.5 gives 0x800080FF.
    return r | (g << 8) | (b << 16) | (a << 24);
}

bool DrawState::drawsNothing() const
{
    return (blend == Blend::Alpha || blend == Blend::Light) && std::lround(alpha * 255.0f) == 0;
}

bool DrawState::isPlain() const
{
    // Whole turns count as unrotated, so 720 degrees is still plain.
    return scaleX == 1.0f && scaleY == 1.0f && std::fmod(rotation, 360.0f) == 0.0f;
}
