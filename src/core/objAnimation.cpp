/*
 * Moves a frame position forward on each render and draws the sprite at it. newAnim creates the
 * object and puts it into the draw list; play, pause and stop then only change the state that the
 * next render acts on. A paused animation is still drawn, and still blinks.
 */
#include "core/objAnimation.h"

#include "core/objOptions.h"
#include "platform/Draw.h"

std::shared_ptr<objAnimation> objAnimation::newAnim(const Sprite& sprite, int x, int y,
                                                    const ImageLink& beforeLink)
{
    auto anim = std::make_shared<objAnimation>();
    anim->setUp(sprite, x, y);
    insert(anim, beforeLink);
    return anim;
}

void objAnimation::setUp(const Sprite& sprite, int x, int y)
{
    Image = sprite;
    this->x = x;
    this->y = y;
    length = sprite ? spriteFrames(sprite) : 0;
}

void objAnimation::play()
{
    isRunning = 1;
}

void objAnimation::pause()
{
    isRunning = 0;
}

void objAnimation::stop()
{
    isRunning = 0;
    frame = 0.0f;
}

void objAnimation::render()
{
    if (isRunning != 0) {
        // At the default rate of 0.2 a sprite frame stays for about five calls.
        frame += framRate;
    }
    // Without a sprite length is 0, so this holds even at frame 0 and a one-shot leaves on its
    // first render.
    if (frame >= static_cast<float>(length)) {
        if (mode == onshot) {
            // Played once: leave the draw list (the walk that called us carries on with the next object).
            remove();
            return;
        }
        frame = 0.0f;
        if (mode == pingpong) {
            direction = direction != 0 ? 0 : 1;
        }
    }
    rFrame = frame;
    if (direction == 0) {
        // Counts from the last frame down: with length 8, frame 0 gives 7 and frame 7.6 gives
        // -0.6, which the cast to int below turns into 0.
        rFrame = static_cast<float>(length) - frame - 1.0f;
    }
    setDrawColor(red, green, blue);
    setDrawAlpha(transparency);
    setDrawScale(scaleX, scaleY);
    if (blink != 0) {
        --blinktimer;
        if (blinktimer <= 0) {
            blinkState = blinkState != 0 ? 0 : 1;
            blinktimer = 15;
        }
        // The blink colour replaces the object's own colour; with reduced flashing it fades in and out.
        if (gameOptions.reduceFlashing) {
            // The timer falls from 15 to 1, so amount fades from 1 towards 0 in one state and
            // rises again in the other. Amount 1 gives level 128, the same pink as the hard blink.
            const float step = static_cast<float>(blinktimer) / 15.0f;
            const float amount = blinkState != 0 ? step : 1.0f - step;
            const auto level = static_cast<uint8_t>(255.0f - 127.0f * amount);
            setDrawColor(255, level, level);
        } else if (blinkState != 0) {
            setDrawColor(255, 128, 128);
        } else {
            setDrawColor(255, 255, 255);
        }
    }
    setBlendMode(blendmode);
    if (Image) {
        drawSprite(Image, static_cast<float>(x), static_cast<float>(y), static_cast<int>(rFrame));
    }
    setBlendMode(Blend::Alpha);
    setDrawAlpha(1.0f);
    setDrawScale(1.0f, 1.0f);
}
