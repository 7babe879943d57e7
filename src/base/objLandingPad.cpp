#include "base/objLandingPad.h"

#include <string>

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "audio/objTrafficController.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "flight/objPod.h"
#include "flight/objPointsText.h"
#include "platform/Clock.h"
#include "supply/objMothership.h"
#include "ui/objMainScreen.h"
#include "ui/objSubtitle.h"

std::shared_ptr<objLandingPad> landingPad;

namespace {

// The check runs every 31 frames.
constexpr int warningInterval = 30;
constexpr float warningHeight = 250.0f;
constexpr float warningSink = 0.1f;
constexpr float cargoAmount = 40.0f;
constexpr int comboFrames = 40;

void radio(int kind)
{
    if (trafficController) {
        trafficController->action(kind);
    }
}

}  // namespace

std::shared_ptr<objLandingPad> objLandingPad::init(int x, int y)
{
    auto pad = std::make_shared<objLandingPad>();
    pad->build(imgStation08, x, y);
    pad->id = kindPad;
    pad->newBeacon(116, 447);
    pad->newBeacon(74, 448);
    pad->newBeacon(15, 448);
    pad->beaconList.forEach([](const std::shared_ptr<objBeacon>& beacon) {
        beacon->envelopArray[objBeacon::dark] = 65;
        // Written directly: the steps stay those of size 1, so the flash grows in thirds up to 0.6.
        beacon->size = 0.6f;
    });
    pad->turnBeaconGreen();
    // Has to follow the newBeacon calls, because this turns their offsets into positions.
    pad->setPosition(static_cast<float>(x), static_cast<float>(y));
    return pad;
}

void objLandingPad::reset()
{
    updateTimer = 0;
    if (pod) {
        // The local copy keeps the pod alive for removePod after the pad has let go of it.
        const std::shared_ptr<objPod> leaving = pod;
        pod = nullptr;
        mothership->removePod(leaving);
    }
    pod = nullptr;
    state = normal;
    timer = 0;
}

void objLandingPad::parkPod(const std::shared_ptr<objPod>& landedPod)
{
    pod = landedPod;
    // A parked pod is held by the pad and not by podList; loadData restores the same split.
    podList.removeValue(landedPod.get());
    state = landed;
    timer = settleFrames;
    turnBeaconRed();
}

void objLandingPad::update()
{
    approachWarning();
    parkingStep();
}

void objLandingPad::approachWarning()
{
    // Stands before the early return so that the combo runs down every frame, not only on check
    // frames.
    if (shortermTimer > 0) {
        --shortermTimer;
    }
    --updateTimer;
    if (updateTimer >= 0) {
        return;
    }
    // Checked only on a free pad, so the red set by parkPod holds until endParking turns the
    // beacons green.
    if (activePod && state == normal) {
        const objPhysics& body = *activePod->physics;
        if (body.posY < warningHeight && body.speed.y < -static_cast<double>(warningSink)) {
            turnBeaconRed();
        } else {
            turnBeaconGreen();
        }
    }
    updateTimer = warningInterval;
}

void objLandingPad::parkingStep()
{
    if (!pod) {
        return;
    }
    if (state == landed) {
        --timer;
        if (timer == 0) {
            pod->imgChasis->clip = 1;
            timer = liftStartFrames;
            state = startParking;
            // The parking spot, standing on top of the lift.
            pod->setPosition(x + 13.0f, y + 69.0f);
        }
    } else if (state == startParking) {
        --timer;
        if (timer == liftStepFrames) {
            soundMan->playAudio(soundChannel::landing, sndElevator);
        }
        if (timer == 0) {
            // One pixel down, one more row cut, so the visible lower edge stays at the deck.
            pod->setPosition(pod->x, pod->y - 1.0f);
            pod->imgChasis->clipBottom += 1;
            timer = liftStepFrames;
            if (pod->imgChasis->clipBottom >= liftRows) {
                endParking();
            }
        }
    }
}

void objLandingPad::endParking()
{
    if (pod->payload == objPod::payload_food) {
        food += cargoAmount;
    } else if (pod->payload == objPod::payload_water) {
        water += cargoAmount;
    }
    const std::shared_ptr<objPod> leaving = pod;
    mothership->removePod(leaving);
    pod = nullptr;
    state = normal;
    radio(objTrafficController::docked);
    rechargeShield();
    turnBeaconGreen();
}

void objLandingPad::turnBeaconRed()
{
    beaconList.forEach([](const std::shared_ptr<objBeacon>& beacon) { beacon->setBeaconColor(255, 0, 0); });
}

void objLandingPad::turnBeaconGreen()
{
    beaconList.forEach([](const std::shared_ptr<objBeacon>& beacon) { beacon->setBeaconColor(0, 255, 0); });
}

// A capture made before the 40-frame countdown runs out is worth one step more than the last:
// three in a row give 20, 40 and 60 for packages landing by themselves, or 10, 20 and 30 for
// caught ones. Kind 0 ignores x and y and shows its text near the pad.
void objLandingPad::scoreEffect(int x, int y, int kind)
{
    if (shortermTimer == 0) {
        shortermCaptures = 0;
    }
    ++shortermCaptures;
    shortermTimer = comboFrames;
    if (kind == 0) {
        const int points = 20 * shortermCaptures;
        objPointsText::createNew(screenX + randomInt(0, 100), screenY - 20, "+" + std::to_string(points));
        gamePoints += points;
    } else if (kind == 1) {
        const int points = 10 * shortermCaptures;
        objPointsText::createNew(x + 20, y + 30, "+" + std::to_string(points));
        gamePoints += points;
    }
    if (shortermCaptures > 1) {
        radio(objTrafficController::resources);
    }
}

void objLandingPad::rechargeShield()
{
    if (power == 0.0f && gamePoints > 10) {
        // The shield comes back: tell the player.
        soundMan->stopAudio(soundChannel::voice);
        soundMan->remove(soundChannel::voice, sndSpeech);
        sndSpeech = soundMan->newSound(localisedFile("speech/shield_on.ogg"), false);
        objSubtitle::heard("speech/shield_on.ogg");
        soundMan->setVolume(soundChannel::voice, voiceVolume);
        soundMan->playAudio(soundChannel::voice, sndSpeech);
    }
    // The shield bar counts up to the new power; the game lets the power follow the bar meanwhile.
    if (const auto mainScreen = objMainScreen::instance(); mainScreen && mainScreen->stationStat) {
        mainScreen->stationStat->power->animatedSet(power + static_cast<float>(gamePoints));
    }
    gamePoints = 0;
}

void objLandingPad::saveData(SaveGame::LandingPad& saved) const
{
    saved.objID = objID;
    saved.updateTimer = updateTimer;
    // 0 stands for an empty pad; loadData tests for it before searching.
    saved.pod = pod ? pod->objID : 0;
    saved.podClipBottom = pod ? pod->imgChasis->clipBottom : 0;
    saved.state = state;
    saved.timer = timer;
}

void objLandingPad::loadData(const SaveGame::LandingPad& saved)
{
    updateTimer = saved.updateTimer;
    pod = nullptr;
    if (saved.pod != 0) {
        // Looked up among the pods just loaded, not among every element: numbers in a file may repeat one
        // that a structure of this run was given.
        podList.forEach([this, &saved](const std::shared_ptr<objPod>& candidate) {
            if (!pod && candidate->objID == saved.pod) {
                pod = candidate;
            }
        });
    }
    if (pod) {
        // Done after the walk, so the list is not changed while it is being iterated.
        podList.removeValue(pod.get());
        pod->imgChasis->clip = 1;
        // Together with the saved state and timer this lets the lift resume at the same row: at 40
        // rows it needs 60 more steps.
        pod->imgChasis->clipBottom = saved.podClipBottom;
    }
    state = saved.state;
    timer = saved.timer;
}
