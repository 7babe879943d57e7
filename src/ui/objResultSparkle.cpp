#include "ui/objResultSparkle.h"

#include <cmath>
#include <utility>

#include "core/Assets.h"
#include "core/objOptions.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"

namespace {

constexpr float pi = 3.14159265f;
// The bright-star sprite is drawn from its top-left corner; half of it puts a twinkle on its place.
constexpr float starHalf = 24.0f;
// The beacon sprite's handle is its centre.
constexpr float beaconScale = 0.45f;

}  // namespace

objResultSparkle::objResultSparkle(std::vector<Star> stars, bool beacon) : stars(std::move(stars)), hasBeacon(beacon)
{
}

void objResultSparkle::update()
{
    ++ticks;
}

float objResultSparkle::starLight(const Star& star) const
{
    const float turn = static_cast<float>((ticks + star.phase) % star.period) / static_cast<float>(star.period);
    return 0.5f + 0.5f * std::sin(2.0f * pi * turn);
}

float objResultSparkle::beaconLight() const
{
    if (!hasBeacon) {
        return 0.0f;
    }
    const long step = ticks % beaconPeriod;
    if (gameOptions.reduceFlashing) {
        return 0.5f - 0.5f * std::cos(2.0f * pi * static_cast<float>(step) / static_cast<float>(beaconPeriod));
    }
    return step < beaconOn ? 1.0f : 0.0f;
}

void objResultSparkle::render() const
{
    setBlendMode(Blend::Light);
    for (const Star& star : stars) {
        const float light = starLight(star);
        const int grey = static_cast<int>(120.0f + 135.0f * light);
        setDrawColor(grey, grey, grey);
        setDrawScale(star.scale, star.scale);
        setDrawRotation(static_cast<float>(star.phase % 90));
        drawSprite(imgBrightStar, static_cast<float>(star.x) - starHalf * star.scale,
                   static_cast<float>(star.y) - starHalf * star.scale, 0);
    }
    setDrawRotation(0.0f);
    const float beacon = beaconLight();
    if (beacon > 0.0f) {
        setBlendMode(Blend::Alpha);
        setDrawColor(255, 0, 0);
        setDrawAlpha(0.75f * beacon);
        setDrawScale(beaconScale, beaconScale);
        drawSprite(imgBeacon, static_cast<float>(beaconX), static_cast<float>(beaconY), 0);
    }
    setDrawAlpha(1.0f);
    setDrawScale(1.0f, 1.0f);
    setDrawColor(255, 255, 255);
    setBlendMode(Blend::Alpha);
}
