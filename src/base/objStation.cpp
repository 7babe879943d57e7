#include "base/objStation.h"

#include "core/Assets.h"
#include "flight/objPhysics.h"

std::shared_ptr<objStation> station;

namespace {

struct AntennaPlace {
    int x;
    int y;
    int darkFrames;
};
constexpr AntennaPlace antennaPlaces[] = {{605, 260, 220}, {691, 300, 80}, {539, 340, 90}};

struct Window {
    float left;
    float top;
    float width;
    float height;
};
constexpr Window windows[] = {
    {610, 380, 38, 47}, {623, 460, 47, 32}, {750, 405, 56, 28}, {615, 351, 37, 8}, {475, 400, 23, 31}, {491, 380, 45, 6},
};

// A slow red pulse: long dark pause, half-second rise, hold and fall.
void stationPulse(objBeacon& beacon, int darkFrames)
{
    beacon.envelopArray = {darkFrames, 30, 30, 50};
    beacon.setBeaconSize(1.0f);
    beacon.transparency = 0.75f;
}

}  // namespace

std::shared_ptr<objStation> objStation::createNew(int x, int y)
{
    auto s = std::make_shared<objStation>();
    for (std::size_t i = 0; i < s->antennaArray.size(); ++i) {
        const AntennaPlace& place = antennaPlaces[i];
        s->antennaArray[i] = objAntenna::createNew(*s, place.x, place.y);
        stationPulse(*s->antennaArray[i]->beacon, place.darkFrames);
    }
    for (std::size_t i = 0; i < s->intLightArray.size(); ++i) {
        const Window& w = windows[i];
        s->intLightArray[i] = objIntLight::createNew(w.left, w.top, w.width, w.height);
    }
    s->imgChasis = objImage::newImage(imgStation03, x, y, nullptr);
    const std::shared_ptr<objBeacon> roof = s->newBeacon(332, 192);
    roof->transparency = 0.75f;
    stationPulse(*roof, 200);
    s->physics = std::make_shared<objPhysics>();
    s->physics->isMovable = 0;
    s->parent = s.get();
    s->id = kindStation;
    s->addToElements();
    s->setPosition(static_cast<float>(x), static_cast<float>(y));
    s->radar = objImage::newImage(stripRadar, s->screenX + 88, s->screenY + 5, nullptr);
    s->radar2 = objAnimation::newAnim(stripRadar, s->screenX - 12, s->screenY + 35, nullptr);
    s->radar2->mode = objAnimation::pingpong;
    s->radar2->scaleX = 0.75f;
    s->radar2->scaleY = 0.75f;
    s->radar2->play();
    s->stationBase = objImage::newImage(imgStation04, s->screenX, s->screenY + 80, nullptr);
    s->floodLightArray[0] = objFloodLight::createNew(450, 445, 65);
    s->floodLightArray[0]->speed = 0.15f;
    s->floodLightArray[1] = objFloodLight::createNew(680, 465, 65);
    return s;
}

void objStation::moveRadar(int i)
{
    (void)i;
}

void objStation::update()
{
    manageLights();
}

void objStation::manageLights()
{
    for (const auto& light : intLightArray) {
        light->update();
    }
    for (const auto& lamp : floodLightArray) {
        lamp->update();
    }
}
