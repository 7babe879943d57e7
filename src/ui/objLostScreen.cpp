#include "ui/objLostScreen.h"

#include <cstdio>
#include <cstdlib>

#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "platform/Platform.h"
#include "ui/objIntroScreen.h"
#include "ui/objUI.h"
#include "ui/objUI_button.h"

Sprite lostImage;

std::shared_ptr<objLostScreen> objLostScreen::newScreen()
{
    auto screen = std::make_shared<objLostScreen>();
    objScreens* const self = screen.get();
    screen->elementList.append(objUI_button::newButton(self, 600, 500, 0, 0, imgButton, playAgainId, "Play Again"));
    screen->elementList.append(objUI_button::newButton(self, 400, 500, 0, 0, imgButton, exitId, "Exit"));
    return screen;
}

void objLostScreen::update()
{
    if (isActive == 0) {
        return;
    }
    updateElements(elementList);
}

void objLostScreen::render()
{
    drawSprite(lostImage, 0.0f, 0.0f, 0);
    if (visibility != 0) {
        renderElements(elementList);
    }
}

void objLostScreen::event(int id)
{
    if (id == playAgainId) {
        // The title menu starts its own music in the same frame.
        soundMan->playAudio(0, sndMusic);
        introImage = loadLaterSprite("splash.png");
        ui->switchScreen(0);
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

void objLostScreen::event2(int id, uint8_t flag)
{
    (void)id;
    (void)flag;
}

// The lost tune takes the music slot and plays once.
void objLostScreen::switchIn()
{
    soundMan->remove(0, sndMusic);
    sndMusic = loadLaterSound("loserMusic.ogg", false);
    soundMan->setVolume(0, musicVolume);
    soundMan->playAudio(0, sndMusic);
    lostImage = loadLaterSprite("lost.png");
}

// The game music goes back into the music slot, loaded but not started.
void objLostScreen::switchOut()
{
    soundMan->remove(0, sndMusic);
    sndMusic = loadLaterSound("music.ogg", true);
    soundMan->setVolume(0, musicVolume);
    lostImage.reset();
}

void objLostScreen::saveData(const TextFile& stream)
{
    (void)stream;
}

void objLostScreen::loadData(const TextFile& stream)
{
    (void)stream;
}
