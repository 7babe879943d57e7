#include "ui/objSpeedIndicator.h"

#include "core/Assets.h"
#include "core/Helpers.h"
#include "flight/objPod.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "supply/objMothership.h"

namespace {

// A touchdown succeeds only while the pod sinks slower than the pod's landing limit, taken in single
// precision as the landing test takes it; at that speed or faster the number warns in yellow.
constexpr double tooFastDescent = -static_cast<double>(objPod::safeSpeedY);

}  // namespace

std::shared_ptr<objSpeedIndicator> objSpeedIndicator::createNew(int x, int y, int n)
{
    (void)n;
    auto indicator = std::make_shared<objSpeedIndicator>();
    indicator->x = x;
    indicator->y = y;
    return indicator;
}

void objSpeedIndicator::update()
{
}

void objSpeedIndicator::render()
{
    if (!activePod) {
        return;
    }
    const double speedY = activePod->physics->speed.y;
    setFont(fontMain);
    setDrawScale(1.5f, 1.5f);
    if (speedY <= tooFastDescent) {
        setDrawColor(255, 255, 0);
    } else {
        setDrawColor(0, 255, 0);
    }
    // Upward is positive in the world, so a falling pod reads as a positive number.
    drawString(formatDecimals(static_cast<float>(speedY * -10.0), 1), static_cast<float>(x), static_cast<float>(y));
    setDrawScale(1.0f, 1.0f);
    setDrawColor(255, 255, 255);
}
