#include "ui/objLostScreen.h"

#include <cstdio>
#include <cstdlib>

#include "core/Assets.h"
#include "core/objGame.h"
#include "platform/Platform.h"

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
        // A lost game ends the program at once: the settings changed during the run are not saved, and
        // nothing is torn down beyond the platform (the recording is finished there).
        shutdownPlatform();
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(0);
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
