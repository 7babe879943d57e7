#include "base/objAntenna.h"

#include "base/objStructure.h"
#include "core/Assets.h"

std::shared_ptr<objAntenna> objAntenna::createNew(objStructure& parent, int x, int y)
{
    auto antenna = std::make_shared<objAntenna>();
    antenna->parent = &parent;
    antenna->imgPole = objImage::newImage(imgAntenna, x, y, nullptr);
    // The offset is chosen for the station at (455, 180): the beacon sits on the pole's tip.
    antenna->beacon = parent.newBeacon(x - 452, y - 178);
    return antenna;
}

void objAntenna::update()
{
}

void objAntenna::render()
{
}
