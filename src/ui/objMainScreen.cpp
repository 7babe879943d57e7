#include "ui/objMainScreen.h"

#include "audio/objTrafficController.h"
#include "core/SaveGame.h"
#include "core/objControls.h"
#include "core/objGame.h"
#include "supply/objMothership.h"
#include "ui/objLandingRadar.h"
#include "ui/objLateralSpeedGauge.h"
#include "ui/objRescueCount.h"
#include "ui/objSpeedIndicator.h"
#include "ui/objUI.h"
#include "ui/objUI_button.h"

namespace {
constexpr int lastLevel = 10;
}

std::shared_ptr<objMainScreen> objMainScreen::newScreen()
{
    auto screen = std::make_shared<objMainScreen>();
    // No picture, so the target over the ticker's big number is never drawn.
    screen->elementList.append(objUI_button::newButton(screen.get(), 400, 30, 30, 40, nullptr, launchId, "Button"));
    screen->countTicker = objPodCountTicker::init(253, 11);
    screen->elementList.append(screen->countTicker);
    screen->elementList.append(objSpeedIndicator::createNew(163, 555, 4));
    screen->elementList.append(objLateralSpeedGauge::createNew(355, 553));
    screen->stationStat = objStationStatus::createNew(465, 546);
    screen->elementList.append(screen->stationStat);
    screen->elementList.append(objRescueCount::createNew(19, 548));
    // The panel starts hidden and its button starts with levelWonId; event() takes the failed
    // branch only when missionFailedId arrives instead.
    screen->messagePanel = objMessagePanel::createNew(screen.get(), 240, 255, 300, 100, levelWonId);
    screen->elementList.append(screen->messagePanel);
    screen->elementList.append(objLandingRadar::createNew(79, 549));
    return screen;
}

std::shared_ptr<objMainScreen> objMainScreen::instance()
{
    return std::dynamic_pointer_cast<objMainScreen>(screens[ScreenId::Game]);
}

bool objMainScreen::messagePanelHidden()
{
    const std::shared_ptr<objMainScreen> screen = instance();
    // With no screen or no panel yet the answer is true, so this can be asked at any time.
    return !screen || !screen->messagePanel || screen->messagePanel->visibility == 0;
}

void objMainScreen::render()
{
    if (visibility == 0) {
        return;
    }
    renderElements(elementList);
    if (trafficController) {
        trafficController->render();
    }
}

void objMainScreen::update()
{
    if (isActive == 0) {
        return;
    }
    updateElements(elementList);
    // The launch key and pad button stand for a click on the ticker's middle number.
    if (controls.presses(Action::Launch) != 0) {
        // Several presses within one frame make a single launch, as the count is only compared
        // with zero.
        event(launchId);
    }
    if (trafficController) {
        trafficController->update();
    }
}

void objMainScreen::event(int id)
{
    switch (id) {
    case launchId:
        // Answers even while paused or greyed out; the mothership ignores it while a group is under way.
        if (mothership) {
            mothership->launchGroup(countTicker->getCount());
        }
        countTicker->disable();
        break;
    case levelWonId:
        messagePanel->visibility = 0;
        advance();
        break;
    case missionFailedId:
        messagePanel->visibility = 0;
        game->gameOver();
        break;
    case objWatchAgain::buttonId:
        messagePanel->watchAgain->watch();
        break;
    default:
        break;
    }
}

void objMainScreen::advance()
{
    // Copied before the switch, so the test for 3 below still means the level just won, whatever
    // switchToLevel() does to level. Levels outside 1 to 10 do nothing here.
    const int finished = level;
    if (finished >= 1 && finished < lastLevel) {
        game->switchToLevel(finished + 1);
        // The fourth level starts the colony over with an empty shield and fewer colonists.
        if (finished == 3) {
            power = 0.0f;
            manCount -= 10;
            womanCount -= 7;
            gamePoints = 0;
        }
    } else if (finished == lastLevel) {
        game->gameWon();
    }
}

void objMainScreen::event2(int id, uint8_t flag)
{
    (void)id;
    (void)flag;
}

void objMainScreen::switchIn()
{
}

void objMainScreen::switchOut()
{
}

void objMainScreen::saveData(SaveGame& save)
{
    countTicker->saveData(save.ticker);
}

void objMainScreen::loadData(const SaveGame& save)
{
    countTicker->loadData(save.ticker);
}
