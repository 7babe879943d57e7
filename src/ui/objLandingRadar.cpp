#include "ui/objLandingRadar.h"

#include <algorithm>

#include "flight/objPod.h"
#include "platform/Draw.h"
#include "supply/objMothership.h"

namespace {

// From the pod's top-left corner to the bottom of its hull.
constexpr int podBottom = 76;

}  // namespace

std::shared_ptr<objLandingRadar> objLandingRadar::createNew(int x, int y)
{
    auto radar = std::make_shared<objLandingRadar>();
    radar->x = x;
    radar->y = y;
    radar->midX = x + radar->width / 2;
    return radar;
}

void objLandingRadar::update()
{
    int px = 0;
    int py = 0;
    if (activePod) {
        px = activePod->screenX + activePod->centerOffsetX;
        py = activePod->screenY + podBottom;
    }
    // Double precision on the single-precision scale: rounding each step to single precision would move some
    // lines a pixel (a pod bottom 110 rows above touchdown height would leave the pad marker's top row).
    const int touchDownRow = y + vTouchDown;
    double column = (px - center) * static_cast<double>(scaleX) + midX;
    column = std::max(column, static_cast<double>(x + 2));
    column = std::min(column, static_cast<double>(x + width - 2));
    vertical = static_cast<int>(column);
    double row = (py - touchDownRow) * static_cast<double>(scaleY) + touchDownRow;
    row = std::max(row, static_cast<double>(y + 2));
    row = std::min(row, static_cast<double>(y + height - 2));
    horizontal = static_cast<int>(row);
}

void objLandingRadar::render()
{
    // The pad's marker is part of the panel's fixed picture, at the same spot whatever the radar's place.
    setDrawColor(201, 132, 14);
    fillRect(102.0f, 586.0f, 7.0f, 10.0f);
    setDrawColor(0, 128, 0);
    drawLine(static_cast<float>(x), static_cast<float>(horizontal), static_cast<float>(x + width),
             static_cast<float>(horizontal));
    drawLine(static_cast<float>(vertical), static_cast<float>(y), static_cast<float>(vertical),
             static_cast<float>(y + height));
    setDrawColor(255, 255, 255);
}
