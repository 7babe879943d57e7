#include "base/objStation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/objTrafficController.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "flight/objPhysics.h"
#include "flight/objMeteor.h"
#include "flight/objPod.h"
#include "flight/objPowerup.h"
#include "flight/stampImage.h"
#include "supply/objMothership.h"
#include "world/objWorld.h"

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
    // Last of the station's parts, so the dome is drawn over all of them.
    s->shield = objShield::createNew(s.get());
    return s;
}

void objStation::moveRadar(int i)
{
    (void)i;
}

void objStation::reset()
{
    health = fullHealth;
    // A fresh copy of the picture drops every scorch mark; without the file the marks stay.
    if (Sprite clean = loadLaterSprite("station_03.png")) {
        imgStation03 = clean;
        imgChasis->Image = imgStation03;
    }
    damageArray.assign(2, 0);
}

void objStation::damage(int x, int y, int amount)
{
    // A mark only burns into the building itself, not into the air around it.
    stampImage(imgDamage, 0, imgStation03, 0, std::max(0, x), std::max(0, y), true, 1.0f, 1.0f);
    health = std::max(0, health - amount);
    damageArray[damageArray.size() - 2] = x;
    damageArray[damageArray.size() - 1] = y;
    damageArray.push_back(0);
    damageArray.push_back(0);
    if (amount > 0 && trafficController) {
        trafficController->action(objTrafficController::hit);
    }
}

void objStation::update()
{
    aimRadar();
    strikePackages();
    // A meteor that reaches the powered dome is stopped there.
    if (world && world->meteor && shieldStopsMeteor(world->meteor->screenX, world->meteor->screenY)) {
        const std::shared_ptr<objMeteor> meteor = world->meteor;
        meteor->explode();
    }
    shield->update();
    manageLights();
}

bool objStation::insideShield(double px, double py) const
{
    const double dx = px - shieldCenterX;
    const double dy = py - shieldCenterY;
    const double reach = shieldThreshold + shieldMargin;
    return dx * dx + dy * dy <= reach * reach;
}

bool objStation::shieldStopsMeteor(int px, int py)
{
    if (power <= 0.0f || !insideShield(px, py)) {
        return false;
    }
    shield->protect(meteorCost);
    return true;
}

void objStation::aimRadar()
{
    // Without a pod under control the dish stays where it last pointed.
    if (!activePod) {
        return;
    }
    const double dx = (activePod->screenX + 50) - (radar->x + 25);
    const double dy = (activePod->screenY + 50) - (radar->y + 25);
    int a = static_cast<int>((std::atan2(dy, dx) * 180.0 / std::numbers::pi + 180.0) * 0.4);
    if (a > 90) {
        a = 0;
    }
    radar->frame = std::min(29, std::max(0, 30 - a));
}

void objStation::strikePackages()
{
    if (power <= 0.0f) {
        return;
    }
    // A package may explode and leave the list on its turn; the walk goes on with the rest.
    powerupList.forEach([&](const std::shared_ptr<objGameElement>& package) {
        if (!insideShield(package->screenX, package->screenY)) {
            return;
        }
        package->collision(*this);
        // Three strikes and the package bursts on its next update.
        if (auto* powerup = dynamic_cast<objPowerup*>(package.get())) {
            ++powerup->shieldHitCount;
        }
        shield->protect(packageCost);
    });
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

void objStation::saveData(SaveGame::Station& saved) const
{
    saved.health = health;
    saved.marks.clear();
    // The last pair is the free one the next impact fills.
    for (std::size_t i = 0; i + 2 < damageArray.size(); i += 2) {
        saved.marks.push_back({damageArray[i], damageArray[i + 1]});
    }
}

void objStation::loadData(const SaveGame::Station& saved)
{
    for (const SaveGame::DamageMark& mark : saved.marks) {
        damage(mark.x, mark.y, 0);
    }
    health = saved.health;
}
