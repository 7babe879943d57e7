// A sprite object that plays the frames of its sprite: once, looping or back and forth, optionally blinking
// between white and pink.
#pragma once

#include "core/objImage.h"

class objAnimation : public objImage {
public:
    static constexpr int onshot = 0;
    static constexpr int Loop = 1;
    static constexpr int pingpong = 2;

    int length = 0;
    float framRate = 0.2f;
    // Running frame position; the int frame of the base class is not used by animations.
    float frame = 0.0f;
    float rFrame = 0.0f;
    uint8_t isOneShot = 0;
    uint8_t isRunning = 0;
    int mode = Loop;
    uint8_t direction = 1;
    uint8_t blink = 0;
    int blinktimer = 15;
    uint8_t blinkState = 0;

    // Like newImage; the animation does not run until play() is called.
    static std::shared_ptr<objAnimation> newAnim(const Sprite& sprite, int x, int y, const ImageLink& beforeLink);

    void play();
    void pause();
    void stop();
    void render() override;

protected:
    // Fills the animation's fields for `sprite` at (x, y) without inserting it into the draw list.
    void setUp(const Sprite& sprite, int x, int y);
};
