#include "ui/objPodStatus.h"

#include "flight/objPod.h"
#include "platform/Draw.h"
#include "supply/objMothership.h"
#include "ui/GaugeFrame.h"

std::shared_ptr<objPodStatus> podStatus;

namespace {

// Height of a bar's frame: one unit of air or fuel is one pixel of bar.
constexpr float gaugeHeight = 40.0f;

// A bar filled upward from the bottom of its frame, then the frame.
void drawGauge(int x, int y, float amount)
{
    fillRect(static_cast<float>(x), static_cast<float>(y) + gaugeHeight - amount, 5.0f, amount);
    setDrawColor(128, 128, 128);
    drawGaugeFrame(x, y);
}

}  // namespace

std::shared_ptr<objPodStatus> objPodStatus::createNew(int x, int y)
{
    auto status = std::make_shared<objPodStatus>();
    status->x = x;
    status->y = y;
    return status;
}

void objPodStatus::update()
{
    if (!activePod) {
        return;
    }
    x = activePod->screenX;
    y = activePod->screenY + 20;
}

void objPodStatus::render()
{
    // A landed pod stays under control until the next one takes over, but has nothing left to show.
    if (visibility == 0 || !activePod || activePod->landed != 0) {
        return;
    }
    setDrawAlpha(0.75f);
    setDrawColor(0, 0, 255);
    drawGauge(x, y, activePod->air);
    setDrawColor(204, 255, 102);
    drawGauge(x + 10, y, activePod->fuel);
    setDrawColor(255, 255, 255);
    setDrawAlpha(1.0f);
    activePod->renderLabel();
}
