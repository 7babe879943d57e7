/*
 * Shows a window's state by recolouring one flat rectangle: full colour when lit, half when dark.
 * A flicker begins in blink, which sets two countdowns. update then switches between the two
 * states until the longer countdown runs out.
 */
#include "base/objIntLight.h"

#include "core/objOptions.h"

namespace {
// With the default times a lit step lasts four updates and a dark one two, since a step ends only
// below zero. From a lit start the window is dark in updates 47 and 48 and lit from 49, so 50 ends
// lit; 48 would leave it dark.
constexpr int flickerFrames = 50;
}

std::shared_ptr<objIntLight> objIntLight::createNew(float left, float top, float width, float height)
{
    auto light = std::make_shared<objIntLight>();
    light->src = objImage::newImage(nullptr, 0, 0, nullptr);
    light->src->shape = 1;
    light->src->shapeType = objImage::shape_rect;
    light->src->shapeArray = {left, top, width, height};
    light->on();
    return light;
}

void objIntLight::on()
{
    src->red = static_cast<uint8_t>(colorR);
    src->green = static_cast<uint8_t>(colorG);
    src->blue = static_cast<uint8_t>(colorB);
    isOn = 1;
}

void objIntLight::off()
{
    // The halves are truncated: 246, 250 and 131 become 123, 125 and 65.
    src->red = static_cast<uint8_t>(static_cast<int>(static_cast<float>(colorR) * 0.5f));
    src->green = static_cast<uint8_t>(static_cast<int>(static_cast<float>(colorG) * 0.5f));
    src->blue = static_cast<uint8_t>(static_cast<int>(static_cast<float>(colorB) * 0.5f));
    isOn = 0;
}

void objIntLight::blink()
{
    blinkLengthTimer = flickerFrames;
    blinkTimer = blinkOnTime;
}

void objIntLight::update()
{
    if (blinkLengthTimer <= 0) {
        return;
    }
    // With reduced flashing the window keeps its light through the flicker.
    if (blinkTimer < 0 && gameOptions.reduceFlashing) {
        blinkTimer = blinkOnTime;
    } else if (blinkTimer < 0) {
        if (isOn != 0) {
            off();
            blinkTimer = blinkOffTime;
        } else {
            on();
            blinkTimer = blinkOnTime;
        }
    }
    --blinkTimer;
    --blinkLengthTimer;
}
