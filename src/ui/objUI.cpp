#include "ui/objUI.h"

#include "core/Assets.h"
#include "core/objGame.h"
#include "flight/objPointsText.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"
#include "ui/objControlsScreen.h"
#include "ui/objCutSceneScreen.h"
#include "ui/objHelpScreen.h"
#include "ui/objIntroScreen.h"
#include "ui/objLoadSaveScreen.h"
#include "ui/objLostScreen.h"
#include "ui/objMainScreen.h"
#include "ui/objOptionsScreen.h"
#include "ui/objPadNavigator.h"
#include "ui/objPlayFeedback.h"
#include "ui/objRecordsScreen.h"
#include "ui/objSettingsScreen.h"
#include "ui/objSplashScreen.h"
#include "ui/objHints.h"
#include "ui/objSubtitle.h"
#include "ui/objWinScreen.h"

std::shared_ptr<objUI> ui;

std::array<std::shared_ptr<objScreens>, screenCount> screens;
int currentScreen = ScreenId::Title;
int previousScreen = ScreenId::Title;
int cursorX = 0;
int cursorY = 0;

namespace {

// The manager whose screens fill `screens`; a manager replaced by a newer one leaves them alone.
const objUI* screensOwner = nullptr;
objPadNavigator padNavigator;

}  // namespace

std::shared_ptr<objUI> objUI::Create()
{
    auto manager = std::make_shared<objUI>();
    screensOwner = manager.get();
    // A new interface starts with no focus chosen and none remembered.
    padNavigator = objPadNavigator();
    screens = {};
    currentScreen = ScreenId::Title;
    previousScreen = ScreenId::Title;
    screens[ScreenId::Title] = objIntroScreen::newScreen();
    screens[ScreenId::Game] = objMainScreen::newScreen();
    screens[ScreenId::Briefing] = objCutSceneScreen::newScreen();
    screens[ScreenId::Lost] = objLostScreen::newScreen();
    screens[ScreenId::Settings] = objSettingsScreen::newScreen();
    screens[ScreenId::LoadSave] = objLoadSaveScreen::newScreen();
    screens[ScreenId::Help] = objHelpScreen::newScreen();
    screens[ScreenId::Win] = objWinScreen::newScreen();
    screens[ScreenId::Splash] = objSplashScreen::newScreen();
    screens[ScreenId::Controls] = objControlsScreen::newScreen();
    screens[ScreenId::Options] = objOptionsScreen::newScreen();
    screens[ScreenId::Records] = objRecordsScreen::newScreen();
    return manager;
}

objUI::~objUI()
{
    if (screensOwner != this) {
        return;
    }
    screensOwner = nullptr;
    screens = {};
    startButton.reset();
    helpButton.reset();
    for (Sprite* picture : {&logoImage, &introImage, &creditsImage, &cutSceneImage, &helpImage, &winImage,
                            &lostImage, &settingsBackground, &loadSaveBackground}) {
        picture->reset();
    }
}

void objUI::switchScreen(int n)
{
    if (n < 0 || n >= screenCount) {
        return;
    }
    clearInput();
    // The splash and the title come with the first of the data; every other screen waits for the rest.
    if (n != ScreenId::Splash && n != ScreenId::Title) {
        awaitAllData();
    }
    // Every screen after the splash has all the fonts. One that fails is said here; the game ends after
    // this frame (the main loop).
    if (n != ScreenId::Splash) {
        loadFonts();
    }
    // The briefing comes before play, and a loaded game goes straight into it: either way play is near.
    if (n == ScreenId::Game || n == ScreenId::Briefing) {
        prepareCataloguePictures();
    }
    previousScreen = currentScreen;
    if (const auto& leaving = screens[currentScreen]) {
        leaving->visibility = 0;
        leaving->switchOut();
        leaving->isActive = 0;
    }
    if (const auto& entering = screens[n]) {
        entering->switchIn();
        entering->visibility = 1;
        entering->isActive = 1;
    }
    currentScreen = n;
    // The title follows the splash: its pictures are decoded while the splash shows, so that the title's
    // first frame has them; a switch anywhere else lets them go unused.
    if (n == ScreenId::Splash) {
        objIntroScreen::preparePictures();
    } else if (n != ScreenId::Title) {
        objIntroScreen::dropPreparedPictures();
    }
}

void objUI::update()
{
    padNavigator.update();
    cursorX = pointerX();
    cursorY = pointerY();
    // Score texts rise and fade on every screen; one whose life has run out leaves the list during the walk.
    pointsTextList.forEach([](const std::shared_ptr<objPointsText>& text) { text->update(); });
    if (const auto& screen = screens[currentScreen]) {
        screen->update();
    }
    objPlayFeedback::update();
    // A click that no element took this frame is dropped, so it cannot act in a later frame.
    buttonClicks(1);
    gameHints.update();
}

void objUI::render()
{
    setDrawOrigin(0.0f, 0.0f);
    pointsTextList.forEach([](const std::shared_ptr<objPointsText>& text) { text->render(); });
    objPlayFeedback::renderBehindPanels();
    if (currentScreen == ScreenId::Game) {
        drawSprite(imgUITop, 0.0f, -2.0f, 0);
        drawSprite(imgUIBottom, 0.0f, 537.0f, 0);
    }
    if (const auto& screen = screens[currentScreen]) {
        screen->render();
    }
    objPlayFeedback::renderOverPanels();
    objSubtitle::render();
    gameHints.render();
    padNavigator.render();
    if (isPaused != 0 && currentScreen == ScreenId::Game && objMainScreen::messagePanelHidden()) {
        if (isMuted == 0) {
            game->muteSound();
        }
        setFont(fontLabel);
        setDrawColor(255, 255, 0);
        drawString(_("Game Paused"), 280.0f, 250.0f);
        setFont(fontMain);
        setDrawColor(255, 255, 255);
    }
}

const objPadNavigator& objUI::navigator()
{
    return padNavigator;
}

void objUI::reset()
{
    const auto mainScreen = objMainScreen::instance();
    if (mainScreen && mainScreen->countTicker) {
        mainScreen->countTicker->enable();
    }
}

void objUI::saveData(SaveGame& save)
{
    if (screens[ScreenId::Game]) {
        screens[ScreenId::Game]->saveData(save);
    }
    if (screens[ScreenId::LoadSave]) {
        screens[ScreenId::LoadSave]->saveData(save);
    }
}

void objUI::loadData(const SaveGame& save)
{
    if (screens[ScreenId::Game]) {
        screens[ScreenId::Game]->loadData(save);
    }
    if (screens[ScreenId::LoadSave]) {
        screens[ScreenId::LoadSave]->loadData(save);
    }
}
