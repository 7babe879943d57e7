#include "ui/objPlayFeedback.h"

#include "core/objGame.h"
#include "core/objLevelFigures.h"
#include "flight/objHazardGlow.h"
#include "flight/objPod.h"
#include "ui/objLandingText.h"
#include "ui/objMainScreen.h"
#include "ui/objPodMarker.h"
#include "ui/objUI.h"

objNotice& objPlayFeedback::notice()
{
    static objNotice shown;
    return shown;
}

objSupplyWarning& objPlayFeedback::supplyWarning()
{
    static objSupplyWarning warning;
    return warning;
}

void objPlayFeedback::podLanded(const objPod& pod)
{
    levelFigures.podLanded(pod);
    objLandingText::podLanded(pod);
}

void objPlayFeedback::podCrashed(const objPod& pod)
{
    (void)pod;
    levelFigures.podLost();
    notice().podLost(objNotice::Loss::Crashed);
}

void objPlayFeedback::podLeftWorld(const objPod& pod)
{
    levelFigures.podLost();
    notice().podLost(pod.y > objPodMarker::lostHeight ? objNotice::Loss::AboveWorld : objNotice::Loss::OutOfRange);
}

void objPlayFeedback::packageCaught()
{
    levelFigures.packageCaught();
}

void objPlayFeedback::packageDelivered()
{
    levelFigures.packageDelivered();
}

void objPlayFeedback::update()
{
    supplyWarning().update();
    if (currentScreen != ScreenId::Game || isPaused != 0) {
        return;
    }
    levelFigures.playFrame();
    notice().update();
    objLandingText::updateAll();
}

void objPlayFeedback::renderBehindPanels()
{
    if (currentScreen == ScreenId::Game) {
        objLandingText::renderAll();
    }
}

void objPlayFeedback::renderOverPanels()
{
    if (currentScreen != ScreenId::Game) {
        return;
    }
    if (const auto screen = objMainScreen::instance(); screen && screen->stationStat) {
        supplyWarning().render(screen->stationStat->x, screen->stationStat->y);
    }
    objPodMarker::render();
    notice().render();
}

void objPlayFeedback::clear()
{
    notice().clear();
    supplyWarning().clear();
    objLandingText::clear();
    objHazardGlow::clearFlashes();
}
