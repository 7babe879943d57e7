#include "flight/objPowerup.h"

#include <cstdlib>
#include <type_traits>

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "base/objLandingPad.h"
#include "base/objStation.h"
#include "core/Assets.h"
#include "core/objExplosion.h"
#include "core/objGame.h"
#include "flight/objPod.h"
#include "platform/Clock.h"
#include "platform/Sprite.h"
#include "supply/objMothership.h"
#include "ui/objPlayFeedback.h"

namespace {

constexpr int chainRadius = 100;
constexpr int dropAttempts = 8;

// Packages are drawn just behind the station's dome, so the dome flashes over them.
ImageLink shieldLink()
{
    if (station && station->shield && station->shield->img) {
        return station->shield->img->iLink;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<objPowerup> objPowerup::createOfType(int pType)
{
    switch (pType) {
    case type_air:
        return objPwr_O2::createNew();
    case type_water:
        return objPwr_water::createNew();
    case type_food:
        return objPwr_food::createNew();
    case type_fuel:
        return objPwr_fuel::createNew();
    default:
        return nullptr;
    }
}

void objPowerup::build(const std::shared_ptr<objPowerup>& package, const Sprite& sprite, int kind)
{
    package->animObj = objAnimation::newAnim(sprite, 200, 200, shieldLink());
    if (kind == type_water) {
        package->animObj->transparency = 0.75f;
    }
    package->imgChasis = package->animObj;
    package->pType = kind;
    package->init();
    powerupList.append(package);
}

std::shared_ptr<objPowerup> objPwr_O2::createNew()
{
    return make<objPwr_O2>(stripPowerupO2, type_air);
}

std::shared_ptr<objPowerup> objPwr_water::createNew()
{
    return make<objPwr_water>(stripPowerupWater, type_water);
}

std::shared_ptr<objPowerup> objPwr_food::createNew()
{
    return make<objPwr_food>(stripPowerupFood, type_food);
}

std::shared_ptr<objPowerup> objPwr_fuel::createNew()
{
    return make<objPwr_fuel>(stripPowerupFuel, type_fuel);
}

void objPowerup::init()
{
    physics = std::make_shared<objPhysics>();
    parent = this;
    physics->hasGravity = 0;
    physics->mass = packageMass;
    id = kindPackage;
    // A package dropped onto another would bounce off it at ever smaller speeds every frame and hang
    // frozen in the sky: drop it at a free column when there is one.
    for (int attempt = 0; attempt < dropAttempts; ++attempt) {
        setPosition(static_cast<float>(randomInt(0, 700)), 500.0f);
        if (!overlapsAnotherPackage()) {
            break;
        }
    }
    // Down and to the right, like a meteor.
    physics->speed.x = randomFloat() * 0.5f + 0.05f;
    physics->speed.y = -(randomFloat() * 0.5f + 0.1f);
    addToElements();
    centerOffsetX = 25;
    centerOffsetY = 18;
    animObj->play();
}

bool objPowerup::overlapsAnotherPackage() const
{
    const int w = spriteWidth(imgChasis->Image);
    const int h = spriteHeight(imgChasis->Image);
    bool overlaps = false;
    powerupList.forEach([&](const std::shared_ptr<objGameElement>& other) {
        if (other.get() != this && other->imgChasis && std::abs(other->imgChasis->x - imgChasis->x) < w &&
            std::abs(other->imgChasis->y - imgChasis->y) < h) {
            overlaps = true;
        }
    });
    return overlaps;
}

void objPowerup::update()
{
    ++life;
    if (shieldHitCount > 2 || y < 50.0f || y > 700.0f || x < -200.0f || x > 1000.0f || life > maxLife) {
        explode();
        return;
    }
    // The last stretch of its life the package flashes.
    if (life == blinkAt) {
        animObj->blink = 1;
    }
}

void objPowerup::collision(objGameElement& other)
{
    if (other.id != kindPod) {
        // Step back out of whatever was hit; the speed is dealt with below.
        setPosition(physics->oldX, physics->oldY);
    }
    oldCollision = other.id;

    switch (other.id) {
    case kindPod:
        matchSpeed(other);
        break;
    case kindPad:
        if (pType == type_fuel) {
            level > 1 ? explode() : bounce();
        } else {
            deliver();
        }
        break;
    case kindPackage: {
        const auto* otherPackage = dynamic_cast<const objPowerup*>(&other);
        const int otherType = otherPackage != nullptr ? otherPackage->pType : -1;
        const bool volatileMix = (pType == type_air && otherType == type_fuel) ||
                                 (pType == type_fuel && otherType == type_air);
        if (volatileMix && level > 1) {
            chainExplosion(other);
        } else {
            bounce();
        }
        break;
    }
    case kindMeteor:
        explode();
        break;
    case kindStation:
        if (pType == type_fuel) {
            level > 1 ? explode() : bounce();
            // Without the shield's power the fuel burns into the building.
            if (power == 0.0f) {
                damageStation();
            }
        } else {
            bounce();
        }
        break;
    default:
        if (pType == type_fuel && level > 1) {
            explode();
        } else {
            bounce();
        }
        break;
    }
}

void objPowerup::deliver()
{
    objPlayFeedback::packageDelivered();
    if (landingPad) {
        landingPad->scoreEffect(0, 0, 0);
    }
    soundMan->playAudio(soundChannel::rewards, sndPackageLanding);
    if (pType == type_air) {
        air += deliveredAmount;
    } else if (pType == type_water) {
        water += deliveredAmount;
    } else if (pType == type_food) {
        food += deliveredAmount;
    }
    remove();
}

void objPowerup::bounce()
{
    physics->speed.x = -0.5 * physics->speed.x;
    physics->speed.y = -0.5 * physics->speed.y;
}

void objPowerup::matchSpeed(const objGameElement& pod)
{
    // The package cannot move into the pod: it is carried along, or rests on top of it.
    const objPhysics& p = *pod.physics;
    objVector& v = physics->speed;
    const float px = physics->posX;
    const float py = physics->posY;
    if ((px < p.posX + 30.0f && v.x > p.speed.x) || (px >= p.posX + 30.0f && v.x < p.speed.x)) {
        v.x = p.speed.x;
    }
    if ((py > p.posY && v.y < p.speed.y) || (py <= p.posY && v.y > p.speed.y)) {
        v.y = p.speed.y;
    }
}

void objPowerup::chainExplosion(objGameElement& other)
{
    const float cx = static_cast<float>(screenX);
    const float cy = static_cast<float>(screenY);
    explode();
    if (auto* otherPackage = dynamic_cast<objPowerup*>(&other)) {
        otherPackage->explode();
    }
    // Everything close by goes up with them; each burst takes its package out of the list being walked.
    powerupList.forEach([&](const std::shared_ptr<objGameElement>& element) {
        auto* package = dynamic_cast<objPowerup*>(element.get());
        if (package != nullptr &&
            pointDistance(cx, cy, static_cast<float>(package->screenX), static_cast<float>(package->screenY)) <
                chainRadius) {
            package->explode();
        }
    });
}

void objPowerup::damageStation()
{
    if (station) {
        const int dx = screenX - station->screenX + 10;
        const int dy = screenY - station->screenY + randomInt(10, 25);
        station->damage(dx, dy, objStation::packageCost);
    }
    explode();
}

void objPowerup::captured(objPod& pod)
{
    (void)pod;
}

void objPwr_O2::captured(objPod& pod)
{
    soundMan->setVolume(soundChannel::rewards, sfxVolume);
    soundMan->playAudio(soundChannel::rewards, sndCaptured);
    pod.air = 40.0f;
    pod.payload = objPod::payload_air;
    remove();
}

void objPwr_fuel::captured(objPod& pod)
{
    soundMan->setVolume(soundChannel::rewards, sfxVolume);
    soundMan->playAudio(soundChannel::rewards, sndCaptured);
    pod.fuel = 40.0f;
    pod.payload = objPod::payload_fuel;
    remove();
}

void objPowerup::explode()
{
    // A package bursts once, however many things hit it in the same frame.
    if (exploded || removed) {
        return;
    }
    exploded = true;
    // Leaving the lists may drop the last reference to us before the blast below.
    const std::shared_ptr<objGameElement> self = shared_from_this();
    // Heard from the side it bursts on, and faintly when off screen.
    if (x < 0.0f) {
        soundMan->setBalance(soundChannel::explosions, -1.0f);
        soundMan->setVolume(soundChannel::explosions, sfxVolume * 0.2f);
    } else if (x > 800.0f) {
        soundMan->setBalance(soundChannel::explosions, 1.0f);
        soundMan->setVolume(soundChannel::explosions, sfxVolume * 0.2f);
    } else if (y > 700.0f) {
        soundMan->setVolume(soundChannel::explosions, sfxVolume * 0.2f);
    } else {
        soundMan->setBalance(soundChannel::explosions, 0.0f);
        soundMan->setVolume(soundChannel::explosions, sfxVolume);
    }
    objExplosion::newExplosion(imgChasis->x - 30, imgChasis->y - 30, nullptr, 0.5f, sndExplosion2);
    remove();
    if (level > 1) {
        blastImpulse(static_cast<int>(x + 25.0f), static_cast<int>(y - 18.0f), 100, 1.0f);
    }
}

void objPowerup::remove()
{
    if (removed) {
        return;
    }
    removed = true;
    // Hold ourselves: leaving the lists drops their references.
    const std::shared_ptr<objGameElement> self = shared_from_this();
    switch (pType) {
    case type_air:
        --objMothership::powerupAir;
        break;
    case type_water:
        --objMothership::powerupWater;
        break;
    case type_food:
        --objMothership::powerupFood;
        break;
    case type_fuel:
        --objMothership::powerupFuel;
        break;
    default:
        break;
    }
    if (imgChasis) {
        imgChasis->remove();
    }
    powerupList.removeValue(this);
    leaveElements();
}

std::shared_ptr<objPowerup> objPowerup::loadNew(const SaveGame::Package& saved)
{
    const std::shared_ptr<objPowerup> package = createOfType(saved.pType);
    if (package) {
        package->loadData(saved);
    }
    return package;
}

namespace {

// The saved fields of a package (its body apart), for saving and loading alike. Its kind is only written:
// a loaded package was made of its kind already.
template <typename Package, typename Record>
void transferAll(Package& package, Record& saved)
{
    if constexpr (!std::is_const_v<Record>) {
        saved.pType = package.pType;
    }
    transfer(package.objID, saved.objID);
    transfer(package.collisionTime, saved.collisionTime);
    transfer(package.life, saved.life);
    transfer(package.oldCollision, saved.oldCollision);
}

}  // namespace

void objPowerup::saveData(SaveGame::Package& saved) const
{
    transferAll(*this, saved);
    physics->saveData(saved.physics);
}

void objPowerup::loadData(const SaveGame::Package& saved)
{
    transferAll(*this, saved);
    physics->loadData(saved.physics);
    setPosition(physics->posX, physics->posY);
}
