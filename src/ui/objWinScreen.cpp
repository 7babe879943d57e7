#include "ui/objWinScreen.h"

#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/MainLoop.h"
#include "core/objGame.h"
#include "ui/objIntroScreen.h"
#include "ui/objUI.h"
#include "ui/objUI_button.h"

Sprite winImage;

std::shared_ptr<objWinScreen> objWinScreen::newScreen()
{
    auto screen = std::make_shared<objWinScreen>();
    objScreens* const self = screen.get();
    screen->elementList.append(objUI_button::newButton(self, 3, 492, 0, 0, imgButton, playAgainId, "Play Again"));
    screen->elementList.append(objUI_button::newButton(self, 3, 542, 0, 0, imgButton, exitId, "Exit"));
    return screen;
}

void objWinScreen::update()
{
    if (isActive == 0) {
        return;
    }
    updateElements(elementList);
}

void objWinScreen::render()
{
    drawSprite(winImage, 0.0f, 0.0f, 0);
    if (visibility != 0) {
        renderElements(elementList);
    }
}

void objWinScreen::event(int id)
{
    if (id == playAgainId) {
        // The title menu starts its own music in the same frame.
        soundMan->playAudio(0, sndMusic);
        introImage = loadLaterSprite("splash.png");
        ui->switchScreen(0);
    } else if (id == exitId) {
        game->endGame();
        game->stopAllSound();
        exitGame();
    }
}

void objWinScreen::event2(int id, uint8_t flag)
{
    (void)id;
    (void)flag;
}

// The victory tune takes the music slot while the screen is shown.
void objWinScreen::switchIn()
{
    soundMan->remove(0, sndMusic);
    sndMusic = loadLaterSound("finalWin.ogg", true);
    soundMan->setVolume(0, musicVolume);
    soundMan->playAudio(0, sndMusic);
    winImage = loadLaterSprite("finalwin.png");
}

// The game music goes back into the music slot, loaded but not started.
void objWinScreen::switchOut()
{
    soundMan->remove(0, sndMusic);
    sndMusic = loadLaterSound("music.ogg", true);
    soundMan->setVolume(0, musicVolume);
    winImage.reset();
}

void objWinScreen::saveData(const TextFile& stream)
{
    (void)stream;
}

void objWinScreen::loadData(const TextFile& stream)
{
    (void)stream;
}
