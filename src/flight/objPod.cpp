#include "flight/objPod.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "audio/objTrafficController.h"
#include "base/objLandingPad.h"
#include "core/Assets.h"
#include "core/objExplosion.h"
#include "core/objGame.h"
#include "flight/objParticle.h"
#include "flight/objPowerup.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"
#include "supply/objMothership.h"
#include "ui/objPlayFeedback.h"

namespace {

// Per frame, in the same units as the tanks: 10 air lasts 5000 frames, 10 fuel gives 1000 frames
// of retro or 10000 of a single thruster.
constexpr float breathPerFrame = 0.002f;
constexpr float retroFuelPerFrame = 0.01f;
constexpr float thrusterFuelPerFrame = 0.001f;
// 250 seconds in the air earns a word from the tower.
constexpr int longFlightFrames = 15000;
constexpr int crewCap = 999;

void radio(int kind)
{
    if (trafficController) {
        trafficController->action(kind);
    }
}

}  // namespace

std::shared_ptr<objPod> objPod::createNew()
{
    auto pod = std::make_shared<objPod>();
    pod->retro = objRetroEngine::newEngine();
    pod->ACTEngineL = objACTEngine::newEngine();
    pod->ACTEngineR = objACTEngine::newEngine();
    pod->ACTEngineT = objACTEngine::newEngine();
    pod->fuel = static_cast<float>(randomInt(10, 40));
    pod->air = static_cast<float>(randomInt(10, 40));
    pod->centerOffsetX = 50;
    pod->centerOffsetY = 45;
    pod->imgChasis = objImage::newImage(imgPod, 0, 0, nullptr);
    pod->physics = std::make_shared<objPhysics>();
    pod->physics->mass = 100.0f;
    pod->id = kindPod;
    pod->parent = pod.get();
    pod->addToElements();
    // Comes after the engines are built, so that the retro flame is placed along with the hull.
    pod->setPosition(400.0f, 700.0f);
    return pod;
}

std::shared_ptr<objPod> objPod::self()
{
    return std::static_pointer_cast<objPod>(shared_from_this());
}

void objPod::update()
{
    ++life;
    if (life == longFlightFrames && landed == 0) {
        radio(objTrafficController::flightTime);
    }
    air -= breathPerFrame;
    if (air < 0.0f) {
        // The crew has died; the pod flies on empty.
        air = 0.0f;
        womanCount = 0;
        manCount = 0;
        childCount = 0;
    }
    burnEngines();
    if (fuel < 0.0f) {
        fuel = 0.0f;
        allEnginesOff();
    }
    if (isAborting != 0 && retro->isOn == 0) {
        fireRetro();
    }
    if (y > 700.0f || x < -500.0f || x > static_cast<float>(logicalWidth + 500)) {
        // Lost without an explosion.
        objPlayFeedback::podLeftWorld(*this);
        mothership->removePod(self());
        --podRemaining;
    }
    --soundDelay;
}

void objPod::burnEngines()
{
    const float vx = static_cast<float>(physics->speed.x);
    const float vy = static_cast<float>(physics->speed.y);
    const int sx = screenX;
    const int sy = screenY;
    if (retro->isOn != 0) {
        fuel -= retroFuelPerFrame;
        for (int i = 0; i < 5; ++i) {
            // Lives run from 10 to 20 frames against a colour change at 15: a puff that draws 12
            // is red from its first update, one that draws 18 turns red on its fifth.
            objParticle::createNew(sx + 34, sy + 60, vy + 6.0f, 90.0f, 1.0f, 10, 5, 15);
        }
    }
    // Side puffs take the pod's own motion into account: drifting right at 0.5, the left jet is
    // given speed 1.5 and the right jet 2.5. With a colour change at 1 they expire before turning
    // red.
    if (ACTEngineL->isOn != 0) {
        fuel -= thrusterFuelPerFrame;
        for (int i = 0; i < 5; ++i) {
            objParticle::createNew(sx + 15, sy + 26, 2.0f - vx, 180.0f, 0.2f, 3, 2, 1);
        }
    }
    if (ACTEngineR->isOn != 0) {
        fuel -= thrusterFuelPerFrame;
        for (int i = 0; i < 5; ++i) {
            objParticle::createNew(sx + 78, sy + 25, 2.0f + vx, 0.0f, 0.2f, 3, 2, 1);
        }
    }
    if (ACTEngineT->isOn != 0) {
        fuel -= thrusterFuelPerFrame;
        // Two jets, one at each shoulder, for the fuel of one thruster.
        for (int i = 0; i < 5; ++i) {
            objParticle::createNew(sx + 76, sy + 26, 2.0f + vy, -90.0f, 0.2f, 3, 2, 1);
            objParticle::createNew(sx + 18, sy + 26, 2.0f + vy, -90.0f, 0.2f, 3, 2, 1);
        }
    }
}

void objPod::setPosition(float x, float y)
{
    // The base class goes first, as the flame is placed from the screen position belonging to this
    // move.
    objGameElement::setPosition(x, y);
    if (retro) {
        retro->x = screenX + 23;
        retro->y = screenY + 70;
    }
}

void objPod::groundHit()
{
    explode();
}

void objPod::collision(objGameElement& other)
{
    if (landed != 0) {
        return;
    }
    if (other.id == kindPackage) {
        // Only a package drifting gently sideways can be caught, and only air or fuel, by a pod with no
        // cargo yet; a pod never explodes on a package.
        auto* package = dynamic_cast<objPowerup*>(&other);
        if (package != nullptr && std::fabs(package->physics->speed.x) < 0.1 && payload == 0 &&
            (package->pType == objPowerup::type_air || package->pType == objPowerup::type_fuel)) {
            package->captured(*this);
            objPlayFeedback::packageCaught();
            if (landingPad) {
                landingPad->scoreEffect(screenX, screenY, 1);
            }
        }
        if (soundDelay < 0) {
            soundDelay = 30;
        }
        return;
    }
    if (other.id == kindPad) {
        const auto* pad = dynamic_cast<const objLandingPad*>(&other);
        if (pad != nullptr && pad->state == objLandingPad::normal) {
            const float offset = x - pad->x;
            // The thresholds are single precision, widened for the comparison with the double speeds.
            const double vx = physics->speed.x;
            const double vy = physics->speed.y;
            const double safeX = static_cast<double>(safeSpeedX);
            const double safeY = static_cast<double>(safeSpeedY);
            if (offset >= -5.0f && offset < 30.0f && vy > -safeY && vx > -safeX && vx < safeX) {
                touchdown();
                return;
            }
        }
    }
    explode();
}

void objPod::touchdown()
{
    const std::shared_ptr<objPod> me = self();
    mothership->rescuedPod += 1;
    ::manCount = std::min(crewCap, ::manCount + manCount);
    ::womanCount = std::min(crewCap, ::womanCount + womanCount);
    ::childCount = std::min(crewCap, ::childCount + childCount);
    landed = 1;
    stopRetro();
    stopACT();
    soundMan->setVolume(soundChannel::landing, sfxVolume);
    soundMan->playAudio(soundChannel::landing, sndEngineWindingDown);
    if (landingPad) {
        landingPad->pod = me;
    }
    physics->hasCollision = 0;
    physics->isMovable = 0;
    manualControl();
    game->goodLanding(me);
    objPlayFeedback::podLanded(*this);
    // The pod settles into the pad.
    setPosition(x, y - 3.0f);
    if (activePod == me) {
        activePod = nullptr;
    }
    if (!activePod) {
        mothership->nextPod();
    }
}

void objPod::explode()
{
    const std::shared_ptr<objPod> me = self();
    // The bonus collected so far is forfeited.
    gamePoints = 0;
    soundMan->setBalance(soundChannel::explosions, 0.0f);
    soundMan->setVolume(soundChannel::explosions, sfxVolume);
    objExplosion::newExplosion(imgChasis->x - 50, imgChasis->y - 50, nullptr, 1.0f, sndExplosion);
    // The player feels the crash in the hands too, on a pad that can rumble.
    rumblePads(0.8f, 400);
    objPlayFeedback::podCrashed(*this);
    --podRemaining;
    mothership->removePod(me);
    // The first level is spared the blast.
    if (level > 1) {
        blastImpulse(static_cast<int>(x), static_cast<int>(y), 100, 1.0f);
    }
    radio(objTrafficController::crashed);
}

void objPod::remove()
{
    imgChasis->remove();
    retro->remove();
    leaveElements();
}

void objPod::manualControl()
{
    // Leaves the engine force alone, which is why touchdown() stops the engines beforehand.
    physics->hasGravity = 0;
    physics->speed = objVector(0.0, 0.0);
}

void objPod::abort()
{
    // Only raises the flag; update() does the flying. 20 fuel is 2000 frames of retro.
    if (air > 20.0f && fuel > 20.0f) {
        isAborting = 1;
    }
}

void objPod::renderLabel()
{
    if (landed != 0) {
        return;
    }
    setFont(fontSmall);
    if (air > 0.0f) {
        setDrawColor(209, 209, 0);
    } else {
        setDrawColor(96, 96, 96);
    }
    setDrawScale(0.9f, 0.9f);
    const float lx = static_cast<float>(imgChasis->x + 90);
    const float ly = static_cast<float>(imgChasis->y);
    drawString(_("M: ") + std::to_string(manCount), lx, ly + 15.0f);
    drawString(_("W: ") + std::to_string(womanCount), lx, ly + 35.0f);
    drawString(_("C: ") + std::to_string(childCount), lx, ly + 55.0f);
    // Scale, colour and font are shared drawing state, so they are put back for whatever is drawn
    // next.
    setDrawScale(1.0f, 1.0f);
    setDrawColor(255, 255, 255);
    setFont(fontMain);
}

void objPod::fireRetro()
{
    if (landed == 0 && fuel > 0.0f) {
        // The body holds one vertical force, shared with the top thruster: the later call replaces
        // the earlier rather than adding to it. The sideways force is passed back unchanged. The
        // left and right thrusters share the horizontal force likewise.
        physics->setForce(physics->forceX, retro->on());
    }
}

void objPod::stopRetro()
{
    physics->setForce(physics->forceX, retro->off());
}

void objPod::fireLeftACT()
{
    if (landed == 0 && fuel > 0.0f && air > 0.0f) {
        physics->setForce(ACTEngineL->on(), physics->forceY);
    }
}

void objPod::fireRightACT()
{
    if (landed == 0 && fuel > 0.0f && air > 0.0f) {
        physics->setForce(-ACTEngineR->on(), physics->forceY);
    }
}

void objPod::fireTopACT()
{
    if (landed == 0 && fuel > 0.0f && air > 0.0f) {
        // Negative because world heights grow upward and this thruster pushes down.
        physics->setForce(physics->forceX, -ACTEngineT->on());
    }
}

void objPod::stopACT()
{
    physics->setForce(ACTEngineL->off(), physics->forceY);
    physics->setForce(ACTEngineR->off(), physics->forceY);
    physics->setForce(physics->forceX, ACTEngineT->off());
}

void objPod::allEnginesOff()
{
    stopRetro();
    stopACT();
}

namespace {

// The saved fields of a pod (its body apart), for saving and loading alike.
template <typename Pod, typename Record>
void transferAll(Pod& pod, Record& saved)
{
    // The flight time in life is not part of the record, so it does not survive a save.
    transfer(pod.objID, saved.objID);
    transfer(pod.payload, saved.payload);
    transfer(pod.fuel, saved.fuel);
    transfer(pod.air, saved.air);
    transfer(pod.manCount, saved.manCount);
    transfer(pod.womanCount, saved.womanCount);
    transfer(pod.childCount, saved.childCount);
    transfer(pod.isAborting, saved.isAborting);
    transfer(pod.landed, saved.landed);
    transfer(pod.soundDelay, saved.soundDelay);
}

}  // namespace

void objPod::saveData(SaveGame::Pod& saved) const
{
    transferAll(*this, saved);
    physics->saveData(saved.physics);
}

void objPod::loadData(const SaveGame::Pod& saved)
{
    transferAll(*this, saved);
    physics->loadData(saved.physics);
    // Needs the body loaded first, as the sprite and flame are placed from its position.
    setPosition(physics->posX, physics->posY);
}
