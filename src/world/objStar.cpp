/*
 * Makes stars with random looks and draws them, stepping the twinkle on each draw. The field keeps
 * its stars in the global starArray, which objStarField::Create refills, so fields share them.
 */
#include "world/objStar.h"

#include "core/Assets.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"

std::array<std::shared_ptr<objStar>, 5> starArray;

std::shared_ptr<objStar> objStar::Create()
{
    auto star = std::make_shared<objStar>();
    star->x = randomInt(0, 800);
    star->y = randomInt(star->yStart, star->yEnd);
    star->onTime = randomInt(4, 20);
    star->offTime = randomInt(4, 40);
    // Begins a full phase that matches isBright's initial 1. render decrements before it compares
    // with 0, so a phase must last at least 1.
    star->timer = star->onTime;
    star->scale = randomFloat() * 0.5f + 0.1f;
    star->angle = static_cast<float>(randomInt(0, 90));
    return star;
}

void objStar::setLocation(int x, int y)
{
    this->x = x;
    this->y = y;
}

void objStar::render(float offset)
{
    --timer;
    // With an onTime of 4, the fourth draw switches the phase. objWorld draws the field twice a
    // frame, which takes two steps.
    if (timer == 0) {
        if (isBright != 0) {
            isBright = 0;
            timer = offTime;
            brightness = 255;
        } else {
            isBright = 1;
            timer = onTime;
            brightness = 223;
        }
    }
    setDrawColor(brightness, brightness, brightness);
    setBlendMode(Blend::Light);
    setDrawScale(scale, scale);
    setDrawRotation(angle);
    drawSprite(imgBrightStar, static_cast<float>(x), static_cast<float>(y) + offset, 0);
    setDrawRotation(0.0f);
    setDrawScale(1.0f, 1.0f);
    setBlendMode(Blend::Alpha);
    setDrawColor(255, 255, 255);
}

std::shared_ptr<objStarField> objStarField::Create()
{
    auto field = std::make_shared<objStarField>();
    // Seeded before the stars are made, so their places differ from run to run.
    seedRandom(nowMillis());
    for (auto& star : starArray) {
        star = objStar::Create();
    }
    return field;
}

void objStarField::render(float offset)
{
    for (const auto& star : starArray) {
        // Slots are empty until Create has filled them.
        if (star) {
            star->render(offset);
        }
    }
}
