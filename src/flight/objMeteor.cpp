#include "flight/objMeteor.h"

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "base/objStation.h"
#include "core/Assets.h"
#include "core/objExplosion.h"
#include "core/objGame.h"
#include "flight/objHazardGlow.h"
#include "flight/objPod.h"
#include "flight/objPowerup.h"
#include "platform/Clock.h"
#include "world/objWorld.h"

std::shared_ptr<objMeteor> objMeteor::createNew()
{
    auto meteor = std::make_shared<objMeteor>();
    // Drawn just behind the station's dome, so the dome flashes over it.
    ImageLink beforeLink;
    // Without a station, shield or shield image the link stays empty and is passed on as such.
    if (station && station->shield && station->shield->img) {
        beforeLink = station->shield->img->iLink;
    }
    meteor->animObj = objAnimation::newAnim(stripMeteor, 200, 200, beforeLink);
    meteor->imgChasis = meteor->animObj;
    meteor->id = kindMeteor;
    meteor->physics = std::make_shared<objPhysics>();
    meteor->physics->mass = meteorMass;
    meteor->physics->hasGravity = 0;
    meteor->parent = meteor.get();
    // Comes after the body and the sprite are attached, because setPosition copies the position
    // into both. The start height of 600 lies below the 700 limit in update, so the meteor does
    // not burst at once.
    meteor->setPosition(static_cast<float>(randomInt(0, 600)), 600.0f);
    meteor->physics->speed.x = randomFloat() * 0.5f + 0.05f;
    // World y grows upward, so the minus sign makes it fall.
    meteor->physics->speed.y = -(randomFloat() * 0.5f + 0.1f);
    meteor->centerOffsetX = 30;
    meteor->centerOffsetY = 23;
    meteor->addToElements();
    meteor->animObj->play();
    return meteor;
}

void objMeteor::update()
{
    ++life;
    if (y < 50.0f || y > 700.0f || x < -200.0f || x > 1000.0f || life > maxLife) {
        explode();
    }
}

// Pods and packages do not end the meteor; the station and the other kinds, another meteor
// included, do.
void objMeteor::collision(objGameElement& other)
{
    switch (other.id) {
    case kindPod:
        // A landed pod is already safe inside the pad.
        if (auto* pod = dynamic_cast<objPod*>(&other); pod != nullptr && pod->landed == 0) {
            pod->explode();
        }
        break;
    case kindPackage:
        if (auto* package = dynamic_cast<objPowerup*>(&other)) {
            package->explode();
        }
        break;
    case kindStation:
        if (station) {
            // The hit point is passed relative to the station's screen position, not as a place on
            // the screen.
            const int dx = screenX - station->screenX + 20;
            const int dy = screenY - station->screenY + randomInt(20, 50);
            station->damage(dx, dy, stationDamage);
        }
        explode();
        break;
    default:
        explode();
        break;
    }
}

void objMeteor::remove()
{
    if (removed) {
        return;
    }
    // Set before the lists are touched, so a nested call returns at once.
    removed = true;
    // Keeps the meteor alive to the end of the function, since the lists and world->meteor may
    // hold the last references.
    const std::shared_ptr<objGameElement> self = shared_from_this();
    if (imgChasis) {
        imgChasis->remove();
    }
    leaveElements();
    // Cleared only if the world still points at this meteor, so a newer one is not lost.
    if (world && world->meteor.get() == this) {
        world->meteor = nullptr;
    }
}

void objMeteor::explode()
{
    if (removed) {
        return;
    }
    // Leaving the lists may drop the last reference to us before the blast below.
    const std::shared_ptr<objGameElement> self = shared_from_this();
    // Heard from the side it bursts on; a burst off the top of the world is faint and shakes nothing.
    int shakeLife = 60;
    float shakeLimit = 5.0f;
    if (x < 0.0f) {
        soundMan->setBalance(soundChannel::explosions, -1.0f);
        soundMan->setVolume(soundChannel::explosions, sfxVolume * 0.2f);
        shakeLimit = 2.0f;
    } else if (x > 800.0f) {
        soundMan->setBalance(soundChannel::explosions, 1.0f);
        soundMan->setVolume(soundChannel::explosions, sfxVolume * 0.2f);
        shakeLimit = 2.0f;
    } else if (y > 700.0f) {
        soundMan->setVolume(soundChannel::explosions, sfxVolume * 0.2f);
        shakeLife = 0;
    } else {
        soundMan->setBalance(soundChannel::explosions, 0.0f);
        soundMan->setVolume(soundChannel::explosions, sfxVolume);
    }
    if (shakeLife > 0 && world) {
        world->jitterLife = shakeLife;
        world->jitterLimit = shakeLimit;
    }
    objExplosion::newExplosion(imgChasis->x - 70, imgChasis->y - 70, nullptr, 1.0f, sndExplosion);
    objHazardGlow::meteorBurst(static_cast<float>(imgChasis->x) + 30.0f, static_cast<float>(imgChasis->y) + 23.0f);
    remove();
    blastImpulse(static_cast<int>(x + 30.0f), static_cast<int>(y - 23.0f), 400, 2.0f);
}
