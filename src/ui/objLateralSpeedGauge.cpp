#include "ui/objLateralSpeedGauge.h"

#include <algorithm>

#include "core/Assets.h"
#include "flight/objPod.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "supply/objMothership.h"

namespace {

// Pixels of needle travel per pixel-per-frame of drift, and the travel either side of the zero mark.
constexpr double needleGain = 500.0;
constexpr double needleTravel = 50.0;

}  // namespace

std::shared_ptr<objLateralSpeedGauge> objLateralSpeedGauge::createNew(int x, int y)
{
    auto gauge = std::make_shared<objLateralSpeedGauge>();
    gauge->x = x;
    gauge->y = y;
    return gauge;
}

void objLateralSpeedGauge::update()
{
    if (!activePod) {
        return;
    }
    const double speedX = activePod->physics->speed.x;
    offset = static_cast<int>(x + std::clamp(speedX * needleGain, -needleTravel, needleTravel));
    // The same single-precision limit as the landing test, so green means "this drift still lands".
    const double safe = static_cast<double>(objPod::safeSpeedX);
    if (speedX > safe || speedX < -safe) {
        r = 255;
        g = 80;
        b = 80;
    } else {
        r = 80;
        g = 255;
        b = 80;
    }
}

void objLateralSpeedGauge::render()
{
    setDrawColor(r, g, b);
    drawSprite(imgNeedle, static_cast<float>(offset), static_cast<float>(y), 0);
    setDrawColor(255, 255, 255);
}
