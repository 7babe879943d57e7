/*
 * Draws a light that pulses through four phases, with the phase counter advanced inside render(),
 * so its pace follows the number of draws. init() sets picture, size and colour before the beacon
 * enters the draw list. Each render() ends by putting the shared draw colour, alpha and scale back
 * to neutral.
 */
#include "base/objBeacon.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/objOptions.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"

std::shared_ptr<objBeacon> objBeacon::init(int offsetX, int offsetY)
{
    auto beacon = std::make_shared<objBeacon>();
    beacon->posX = offsetX;
    beacon->posY = offsetY;
    beacon->Image = imgBeacon;
    beacon->setBeaconSize(beacon->size);
    beacon->setBeaconColor(255, 0, 0);
    insert(beacon, nullptr);
    return beacon;
}

void objBeacon::setBeaconColor(int r, int g, int b)
{
    red = static_cast<uint8_t>(r);
    green = static_cast<uint8_t>(g);
    blue = static_cast<uint8_t>(b);
}

void objBeacon::setBeaconSize(float s)
{
    size = s;
    // A size of 1 over 3 frames grows by a third per draw. The envelope entries for attack and
    // decay must not be zero, and changing them calls for setting the size again.
    attackInc = s / static_cast<float>(envelopArray[attack]);
    decayInc = -s / static_cast<float>(envelopArray[decay]);
    setSize(s);
    setSize(0.0f);
}

void objBeacon::render()
{
    setDrawColor(red, green, blue);
    setDrawAlpha(transparency);
    --timer;
    // Timer and state start at 0, so the first draw moves straight to attack. With the default
    // envelope a full cycle takes 4 + 4 + 4 + 11 = 23 draws.
    if (timer < 0) {
        state = (state + 1) % 4;
        timer = envelopArray[state];
    }
    bool visible = true;
    switch (state) {
    case attack:
        setSize(std::min(scaleX + attackInc, size));
        break;
    case decay:
        setSize(std::max(scaleX + decayInc, 0.0f));
        break;
    case hold:
        break;
    default:
        visible = false;
        break;
    }
    if (visible) {
        // With reduced flashing the light fades with its size instead of showing at full strength.
        if (gameOptions.reduceFlashing && size > 0.0f) {
            setDrawAlpha(transparency * std::clamp(scaleX / size, 0.0f, 1.0f));
        }
        setDrawScale(scaleX, scaleY);
        drawSprite(Image, static_cast<float>(x), static_cast<float>(y), 0);
    }
    setDrawColor(255, 255, 255);
    setDrawAlpha(1.0f);
    setDrawScale(1.0f, 1.0f);
}
