#include "ui/objStationStatus.h"

#include <string>

#include "core/Assets.h"
#include "core/objGame.h"
#include "flight/objPod.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"
#include "supply/objMothership.h"

namespace {

// A supply of 400 fills its bar.
constexpr float fullSupply = 400.0f;
// The cargo icon sits in its own slot of the panel, left of the drift gauge.
constexpr float cargoX = 210.0f;
constexpr float cargoY = 560.0f;
constexpr int cargoFrame = 44;
// The room of a supply's label before its bar, and where the tiny font's words sit to share the small
// font's baseline.
constexpr int labelRoom = 40;
constexpr int tinyOffset = 4;

std::shared_ptr<objBarGraph> supplyBar(int x, int y, int row, int r, int g, int b, float value)
{
    auto bar = objBarGraph::createNew(x + 42, y + 5 + 12 * row, 80, 7, 0, 100);
    bar->most = fullSupply;
    bar->colorR = static_cast<uint8_t>(r);
    bar->colorG = static_cast<uint8_t>(g);
    bar->colorB = static_cast<uint8_t>(b);
    bar->set(value);
    return bar;
}

}  // namespace

std::shared_ptr<objStationStatus> objStationStatus::createNew(int x, int y)
{
    auto status = std::make_shared<objStationStatus>();
    status->x = x;
    status->y = y;
    status->air = supplyBar(x, y, 0, 153, 204, 255, ::air);
    status->water = supplyBar(x, y, 1, 0, 51, 255, ::water);
    status->food = supplyBar(x, y, 2, 210, 180, 140, ::food);
    status->power = supplyBar(x, y, 3, 204, 0, 255, ::power);
    return status;
}

void objStationStatus::update()
{
}

void objStationStatus::render()
{
    setDrawColor(255, 255, 255);
    setFont(fontSmall);
    const float left = static_cast<float>(x);
    const std::string labels[] = {_("Air"), _("Water"), _("Food"), _("Shield")};
    // A language whose words are wider than the room before the bars has all four drawn in the tiny font.
    int offset = 0;
    for (const std::string& label : labels) {
        if (stringWidth(label) > labelRoom) {
            setFont(fontTiny);
            offset = tinyOffset;
        }
    }
    for (int i = 0; i < 4; ++i) {
        drawString(labels[i], left, static_cast<float>(y + 12 * i + offset));
    }
    setFont(fontSmall);
    // The bars write their numbers in the small font too.
    air->render();
    water->render();
    food->render();
    power->render();
    setFont(fontMain);

    if (activePod) {
        setDrawScale(0.8f, 0.8f);
        if (activePod->payload == objPod::payload_air) {
            drawSprite(stripPowerupO2, cargoX, cargoY, cargoFrame);
        } else if (activePod->payload == objPod::payload_fuel) {
            drawSprite(stripPowerupFuel, cargoX, cargoY, cargoFrame);
        }
        setDrawScale(1.0f, 1.0f);
    }
}
