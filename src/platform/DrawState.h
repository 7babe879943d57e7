// The drawing state shared by shapes, sprites, text and the sprite overlap test.
#pragma once

#include <cstdint>

#include "platform/FrameRecord.h"

struct DrawState {
    int red = 255;
    int green = 255;
    int blue = 255;
    float alpha = 1.0f;
    Blend blend = Blend::Alpha;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    float originX = 0.0f;
    float originY = 0.0f;
    float lineWidth = 1.0f;

    // Colour and alpha as the renderer's vertex colour.
    uint32_t vertexColour() const;
    // No scale and no rotation: pixels map one to one.
    bool isPlain() const;
    // Whether drawing now changes no pixel: blended or added at an opacity that rounds to nothing.
    bool drawsNothing() const;
};

// The one drawing state of the program.
DrawState& drawState();
