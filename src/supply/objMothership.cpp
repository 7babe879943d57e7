#include "supply/objMothership.h"

#include <algorithm>

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "base/objLandingPad.h"
#include "core/Assets.h"
#include "core/objControls.h"
#include "core/objGame.h"
#include "core/objOptions.h"
#include "flight/objPod.h"
#include "flight/objPowerup.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "ui/objCutSceneScreen.h"
#include "ui/objUI.h"

std::shared_ptr<objMothership> mothership;
PodList podList;
GameElementList powerupList;
std::shared_ptr<objPod> activePod;
PodLink activePodLink;

int objMothership::launchTimer = 0;
int objMothership::podCount = 0;
int objMothership::podIndex = 0;
int objMothership::maxPod = 0;
int objMothership::groupCount = 0;
uint8_t objMothership::groupIsActive = 0;
uint8_t objMothership::isActive = 0;
int objMothership::powerupAir = 0;
int objMothership::powerupWater = 0;
int objMothership::powerupFood = 0;
int objMothership::powerupFuel = 0;

namespace {

constexpr int gameScreen = ScreenId::Game;
constexpr int crewSize = 10;

}  // namespace

int objMothership::getPod(int index)
{
    (void)index;
    return 0;
}

void objMothership::reset()
{
    while (const PodLink first = podList.first()) {
        const std::shared_ptr<objPod> pod = first->value;
        removePod(pod);
        // A pod that is somehow not its own list's member must not hold the loop.
        podList.remove(first);
    }
    while (const GameElementLink first = powerupList.first()) {
        const std::shared_ptr<objGameElement> package = first->value;
        // A package leaves the draw list, gameElementList and powerupList by itself.
        if (auto* powerup = dynamic_cast<objPowerup*>(package.get())) {
            powerup->remove();
        }
        // Whatever else is in the list must not hold the loop.
        powerupList.remove(first);
    }
    launchTimer = 0;
    podCount = 0;
    groupIsActive = 0;
    isActive = 0;
    powerupAir = 0;
    powerupFood = 0;
    powerupFuel = 0;
    powerupWater = 0;
    crashedPod = 0;
    rescuedPod = 0;
    podIndex = 0;
    maxPod = 0;
    activePod = nullptr;
}

std::shared_ptr<objPod> objMothership::nextPod()
{
    if (activePod) {
        activePod->allEnginesOff();
    }
    PodLink link = activePodLink ? PodList::next(activePodLink) : nullptr;
    if (!link) {
        link = podList.first();
    }
    activePodLink = link;
    activePod = link ? link->value : nullptr;
    return nullptr;
}

void objMothership::removePod(const std::shared_ptr<objPod>& pod)
{
    if (!pod) {
        return;
    }
    pod->remove();
    podList.removeValue(pod.get());
    if (pod == activePod) {
        nextPod();
    }
    podCount = std::max(0, podCount - 1);
    if (podCount == 0 && groupCount == maxPod) {
        activePod = nullptr;
        if (currentScreen == gameScreen) {
            game->checkLevelState();
        }
    }
}

void objMothership::luanchPod()
{
    const std::shared_ptr<objPod> pod = objPod::createNew();
    seedRandom(nowMillis());
    pod->womanCount = randomInt(0, 8);
    pod->manCount = randomInt(0, crewSize - pod->womanCount);
    pod->childCount = crewSize - pod->manCount - pod->womanCount;
    // 600 above the ground is just above the visible area.
    pod->setPosition(static_cast<float>(randomInt(0, 700)), 600.0f);
    pod->physics->speed.y = -0.5;
    const PodLink link = podList.append(pod);
    ++podCount;
    ++groupCount;
    if (!activePod) {
        activePodLink = link;
        activePod = pod;
    }
}

void objMothership::launchGroup(int count)
{
    if (count <= 0 || groupIsActive != 0) {
        return;
    }
    maxPod = count;
    groupCount = 0;
    launchTimer = 0;
    groupIsActive = 1;
    soundMan->setVolume(soundChannel::beeps, sfxVolume);
    soundMan->playAudio(soundChannel::beeps, sndBeep);
}

void objMothership::newPowerup()
{
    seedRandom(nowMillis());
    const int n = static_cast<int>(powerupList.size());
    // Level 1 drops air and fuel, level 2 adds water, later levels food as well.
    const int top = level == 1 ? 1 : (level == 2 ? 2 : 3);
    const int kind = randomInt(0, top);
    if (n >= maxPackages) {
        return;
    }
    // The package kinds place and register themselves.
    switch (kind) {
    case 0:
        objPwr_O2::createNew();
        ++powerupAir;
        break;
    case 1:
        objPwr_fuel::createNew();
        ++powerupFuel;
        break;
    case 2:
        objPwr_water::createNew();
        ++powerupWater;
        break;
    default:
        objPwr_food::createNew();
        ++powerupFood;
        break;
    }
}

void objMothership::update()
{
    if (randomInt(1, 50) == 5) {
        newPowerup();
    }
    if (groupIsActive != 0 && groupCount < maxPod) {
        --launchTimer;
        if (launchTimer <= 0) {
            luanchPod();
            launchTimer = launchDelay;
        }
    }
    screenKeys();
    flightControls();
}

void objMothership::screenKeys()
{
    if (controls.presses(Action::NextPod) != 0) {
        nextPod();
    }
    if (controls.presses(Action::LoadSave) != 0 || keyPresses(Key::Escape) != 0) {
        ui->switchScreen(ScreenId::LoadSave);
        return;
    }
    if (controls.presses(Action::Settings) != 0) {
        ui->switchScreen(ScreenId::Settings);
    } else if (controls.presses(Action::Help) != 0) {
        ui->switchScreen(ScreenId::Help);
    } else if (controls.presses(Action::Briefing) != 0) {
        objCutSceneScreen::showReview();
    }
}

void objMothership::flightControls()
{
    if (!activePod || activePod->isAborting != 0) {
        // A press with no pod to fly does not latch the engine of the next one.
        if (gameOptions.toggleEngine) {
            controls.presses(Action::Retro);
        }
        return;
    }
    objPod& pod = *activePod;
    pod.physics->setForce(0.0f, 0.0f);
    if (retroWanted(activePod)) {
        pod.fireRetro();
    } else {
        pod.stopRetro();
    }
    // Right wins over Left, Up over Down.
    if (controls.held(Action::PushRight)) {
        pod.fireLeftACT();
    } else {
        pod.ACTEngineL->off();
    }
    if (controls.held(Action::PushLeft) && pod.ACTEngineL->isOn == 0) {
        pod.fireRightACT();
    } else {
        pod.ACTEngineR->off();
    }
    if (controls.held(Action::PushDown) && pod.retro->isOn == 0) {
        pod.fireTopACT();
    } else {
        pod.ACTEngineT->off();
    }
}

namespace {

// The saved launch state, for saving and loading alike; the pods and packages go their own ways.
template <typename Ship, typename Record>
void transferAll(Ship& ship, Record& saved)
{
    transfer(ship.launchTimer, saved.launchTimer);
    transfer(ship.podIndex, saved.podIndex);
    transfer(ship.maxPod, saved.maxPod);
    transfer(ship.groupCount, saved.groupCount);
    transfer(ship.groupIsActive, saved.groupIsActive);
    transfer(ship.isActive, saved.isActive);
    transfer(ship.powerupAir, saved.powerupAir);
    transfer(ship.powerupWater, saved.powerupWater);
    transfer(ship.powerupFood, saved.powerupFood);
    transfer(ship.powerupFuel, saved.powerupFuel);
    transfer(ship.crashedPod, saved.crashedPod);
    transfer(ship.rescuedPod, saved.rescuedPod);
}

}  // namespace

bool objMothership::retroWanted(const std::shared_ptr<objPod>& pod)
{
    if (!gameOptions.toggleEngine) {
        return controls.held(Action::Retro);
    }
    // The latch belongs to one pod: a pod that takes over the controls starts with its engine off.
    if (latchedPod.lock() != pod) {
        latchedPod = pod;
        retroLatched = false;
    }
    if (controls.presses(Action::Retro) % 2 != 0) {
        retroLatched = !retroLatched;
    }
    return retroLatched;
}

void objMothership::saveData(SaveGame::Mothership& saved) const
{
    transferAll(*this, saved);
    saved.pods.clear();
    podList.forEach([&saved](const std::shared_ptr<objPod>& pod) {
        saved.pods.emplace_back();
        pod->saveData(saved.pods.back());
    });
    // The parked pod has left podList but still counts among the group's pods.
    if (landingPad && landingPad->pod) {
        saved.pods.emplace_back();
        landingPad->pod->saveData(saved.pods.back());
    }
    saved.packages.clear();
    powerupList.forEach([&saved](const std::shared_ptr<objGameElement>& element) {
        if (const auto package = std::dynamic_pointer_cast<objPowerup>(element)) {
            saved.packages.emplace_back();
            package->saveData(saved.packages.back());
        }
    });
}

void objMothership::loadData(const SaveGame::Mothership& saved)
{
    transferAll(*this, saved);
    // Every saved pod is one launched and not yet removed, whatever the counter said when it was saved.
    podCount = static_cast<int>(saved.pods.size());
    activePod = nullptr;
    activePodLink = nullptr;
    for (const SaveGame::Pod& record : saved.pods) {
        const std::shared_ptr<objPod> pod = objPod::createNew();
        podList.append(pod);
        pod->loadData(record);
    }
    // Each package joins powerupList as it is made; the counts of each kind came with the file.
    for (const SaveGame::Package& record : saved.packages) {
        objPowerup::loadNew(record);
    }
}
