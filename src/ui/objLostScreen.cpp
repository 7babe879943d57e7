#include "ui/objLostScreen.h"

#include "core/Assets.h"
#include "core/QuitRequest.h"
#include "core/objGame.h"

Sprite lostImage;

std::shared_ptr<objLostScreen> objLostScreen::newScreen()
{
    auto screen = std::make_shared<objLostScreen>();
    screen->addButtons(600, 500, 400, 500);
    return screen;
}

void objLostScreen::render()
{
    renderWith(lostImage);
}

void objLostScreen::event(int id)
{
    if (id == playAgainId) {
        backToTitle();
    } else if (id == exitId) {
        game->endGame();
        game->stopAllSound();
        // A lost game ends the program without saving the settings changed during the run.
        requestQuit(QuitSettings::Discard);
    }
}

// The lost tune plays once.
void objLostScreen::switchIn()
{
    playTune("loserMusic.ogg", false);
    lostImage = loadLaterSprite("lost.png");
}

void objLostScreen::switchOut()
{
    restoreGameMusic();
    lostImage.reset();
}
