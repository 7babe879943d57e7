/*
 * Draws the rescue counters and goal icons straight from the game's shared counts and goal flags
 * on each render, which leaves update with nothing to do. Position is the only state set here.
 */
#include "ui/objRescueCount.h"

#include <string>

#include "core/Assets.h"
#include "core/objGame.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"

namespace {

// How far a number moves left so that its digits stay under the same spot as it grows.
int shiftFor(int count, int hundreds)
{
    // The larger limit is tested first, since a count above 99 also passes the second test. With
    // hundreds = 10, a child count of 7 is drawn at x + 25, 12 at x + 20 and 120 at x + 15.
    if (count > 99) {
        return hundreds;
    }
    if (count > 9) {
        return 5;
    }
    return 0;
}

void tintForGoal(uint8_t goalMet)
{
    if (goalMet != 0) {
        setDrawColor(0, 255, 0);
    } else {
        setDrawColor(255, 153, 0);
    }
}

}  // namespace

std::shared_ptr<objRescueCount> objRescueCount::createNew(int x, int y)
{
    auto counter = std::make_shared<objRescueCount>();
    counter->x = x;
    counter->y = y;
    return counter;
}

void objRescueCount::update()
{
}

void objRescueCount::render()
{
    setDrawColor(255, 255, 255);
    setFont(fontSmall);
    drawString(std::to_string(manCount), static_cast<float>(x), static_cast<float>(y));
    drawString(std::to_string(childCount), static_cast<float>(x + 25 - shiftFor(childCount, 10)),
               static_cast<float>(y + 12));
    drawString(std::to_string(womanCount), static_cast<float>(x + 43 - shiftFor(womanCount, 13)),
               static_cast<float>(y));
    setFont(fontMain);

    tintForGoal(menGoalMet);
    drawSprite(imgManIcon, static_cast<float>(x + 2), static_cast<float>(y + 25), 0);
    tintForGoal(womenGoalMet);
    drawSprite(imgWomanIcon, static_cast<float>(x + 40), static_cast<float>(y + 25), 0);
    // tintForGoal leaves its colour set, so white is put back for whatever is drawn next.
    setDrawColor(255, 255, 255);
}
