#include "ui/objIntroScreen.h"

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/Helpers.h"
#include "core/QuitRequest.h"
#include "core/SaveGame.h"
#include "core/objGame.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objUI.h"
#include "ui/objUI_button.h"

Sprite introImage;
Sprite creditsImage;

namespace {

constexpr float creditFadeStep = 0.01f;
// introImage and creditsImage were loaded ahead of the title, which has not come yet.
bool picturesPrepared = false;

}  // namespace

std::shared_ptr<objIntroScreen> objIntroScreen::newScreen()
{
    auto screen = std::make_shared<objIntroScreen>();
    objScreens* const self = screen.get();
    ElementList& list = screen->elementList;
    list.append(objUI_button::newButton(self, 250, 375, 0, 0, imgButton, newGameId, N_("New Game")));
    list.append(objUI_button::newButton(self, 250, 425, 0, 0, imgButton, loadGameId, N_("Load Game")));
    list.append(objUI_button::newButton(self, 250, 475, 0, 0, imgButton, settingsId, N_("Settings")));
    list.append(objUI_button::newButton(self, 250, 525, 0, 0, imgButton, exitId, N_("Exit")));
    // The credits plaque is part of the title picture; the button over it is never drawn, but the keys and
    // the pad stop at it as at the others.
    const auto credits = objUI_button::newButton(self, 494, 487, 127, 66, nullptr, creditsId, "Credits");
    credits->focusable = true;
    list.append(credits);
    // Drawn by the title itself, over the picture's dark corner.
    const auto records = objUI_button::newButton(self, recordsX, recordsY, recordsWidth, recordsHeight, nullptr,
                                                 recordsId, "");
    records->focusable = true;
    list.append(records);
    return screen;
}

// Advances a running credits fade, then lets the buttons read the pointer and the click.
void objIntroScreen::update()
{
    if (isActive == 0) {
        return;
    }
    if (creditFadeIn != 0) {
        creditAlpha += creditFadeStep;
        if (creditAlpha >= 1.0f) {
            creditFadeIn = 0;
        }
    }
    if (creditFadeOut != 0) {
        creditAlpha -= creditFadeStep;
        if (creditAlpha <= 0.0f) {
            creditFadeOut = 0;
        }
    }
    updateElements(elementList);
    if (keyPresses('R') > 0) {
        ui->switchScreen(ScreenId::Records);
    }
}

void objIntroScreen::render()
{
    if (visibility == 0) {
        return;
    }
    drawSprite(introImage, 0.0f, 0.0f, 0);
    setFont(fontSmall);
    drawString("v" + formatDecimals(appVersion + 0.001f, 2), 5.0f, 3.0f);
    setFont(fontMain);
    setDrawAlpha(creditAlpha);
    drawSprite(creditsImage, 0.0f, 0.0f, 0);
    setDrawAlpha(1.0f);
    // The buttons stay on top of the credits.
    renderElements(elementList);
    setDrawColor(20, 30, 50);
    setDrawAlpha(0.8f);
    fillRect(static_cast<float>(recordsX), static_cast<float>(recordsY), static_cast<float>(recordsWidth),
             static_cast<float>(recordsHeight));
    setDrawAlpha(1.0f);
    setDrawColor(mouseOver3 != 0 ? 255 : 215, mouseOver3 != 0 ? 255 : 215, mouseOver3 != 0 ? 0 : 215);
    setFont(fontLabel);
    drawString(_("Records"), static_cast<float>(recordsX + 12), static_cast<float>(recordsY + 5));
    setFont(fontMain);
    setDrawColor(255, 255, 255);
}

void objIntroScreen::event(int id)
{
    switch (id) {
    case newGameId:
        game->startGame();
        introImage.reset();
        break;
    case loadGameId:
        ui->switchScreen(ScreenId::LoadSave);
        break;
    case settingsId:
        ui->switchScreen(ScreenId::Settings);
        break;
    case exitId:
        requestQuit(QuitSettings::Save);
        break;
    case recordsId:
        ui->switchScreen(ScreenId::Records);
        break;
    case creditsId:
        // A click during a fade turns it round from the current opacity.
        if (creditFadeIn != 0) {
            hideCredits();
        } else if (creditFadeOut != 0) {
            showCredits();
        } else if (creditAlpha < 1.0f) {
            showCredits();
        } else {
            hideCredits();
        }
        break;
    default:
        break;
    }
}

void objIntroScreen::event2(int id, uint8_t flag)
{
    if (id == newGameId) {
        mouseOver1 = flag;
    } else if (id == loadGameId) {
        mouseOver2 = flag;
    } else if (id == recordsId) {
        mouseOver3 = flag;
    }
}

void objIntroScreen::showCredits()
{
    creditFadeIn = 1;
    creditFadeOut = 0;
}

void objIntroScreen::hideCredits()
{
    creditFadeIn = 0;
    creditFadeOut = 1;
}

void objIntroScreen::switchIn()
{
    soundMan->playAudio(soundChannel::music, sndMenuMusic);
    if (!picturesPrepared || !introImage || !creditsImage) {
        introImage = loadLaterSprite("splash.png");
        creditsImage = loadLaterSprite("credits.png");
    }
    picturesPrepared = false;
}

void objIntroScreen::preparePictures()
{
    introImage = loadLaterSprite("splash.png");
    creditsImage = loadLaterSprite("credits.png");
    // The buttons' picture too: the title is the first screen that shows it.
    prepareSprites({introImage, creditsImage, imgButton});
    picturesPrepared = true;
}

void objIntroScreen::dropPreparedPictures()
{
    if (picturesPrepared) {
        introImage.reset();
        creditsImage.reset();
        picturesPrepared = false;
    }
}

void objIntroScreen::switchOut()
{
    creditAlpha = 0.0f;
    creditFadeIn = 0;
    creditFadeOut = 0;
    introImage.reset();
    creditsImage.reset();
}

void objIntroScreen::saveData(SaveGame& save)
{
    (void)save;
}

void objIntroScreen::loadData(const SaveGame& save)
{
    (void)save;
}
