/*
 * Provides what the buildings share: a picture, a body and a list of beacons. build creates the
 * parts and setPosition places them all from one point, so build has to come first, and a beacon
 * has to be added before the setPosition call that is to place it. update, groundHit and collision
 * are empty here, so a plain building does not react.
 */
#include "base/objStructure.h"

std::shared_ptr<objStructure> structureB;

std::shared_ptr<objStructure> objStructure::newStructure(const Sprite& image, int x, int y)
{
    auto structure = std::make_shared<objStructure>();
    structure->build(image, x, y);
    structure->setPosition(static_cast<float>(x), static_cast<float>(y));
    return structure;
}

void objStructure::build(const Sprite& image, int x, int y)
{
    imgChasis = objImage::newImage(image, x, y, nullptr);
    physics = std::make_shared<objPhysics>();
    parent = this;
    addToElements();
}

void objStructure::update()
{
}

void objStructure::setPosition(float x, float y)
{
    this->x = x;
    this->y = y;
    physics->posX = x;
    physics->posY = y;
    screenX = static_cast<int>(x);
    // y is a height above the ground line while screen rows grow downwards, so a building at y =
    // 69 is drawn from 69 rows above the ground row.
    screenY = static_cast<int>(static_cast<float>(objPhysics::ground) - y);
    beaconList.forEach([&](const std::shared_ptr<objBeacon>& beacon) {
        beacon->x = static_cast<int>(static_cast<float>(beacon->posX) + x);
        beacon->y = static_cast<int>(static_cast<float>(beacon->posY) + y);
    });
    imgChasis->x = screenX;
    imgChasis->y = screenY;
}

void objStructure::groundHit()
{
}

void objStructure::collision(objGameElement& other)
{
    (void)other;
}

std::shared_ptr<objBeacon> objStructure::newBeacon(int offsetX, int offsetY)
{
    auto beacon = objBeacon::init(offsetX, offsetY);
    beaconList.append(beacon);
    return beacon;
}

void objStructure::remove()
{
    // Has to run before the list is cleared, or the beacons could no longer be reached to remove
    // them.
    beaconList.forEach([&](const std::shared_ptr<objBeacon>& beacon) { beacon->remove(); });
    beaconList.clear();
    imgChasis->remove();
    leaveElements();
}
