#include "ui/objResultScreen.h"

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "ui/objIntroScreen.h"
#include "ui/objUI.h"
#include "ui/objUI_button.h"
#include "platform/Translate.h"

// Appends without clearing elementList, so a second call on the same screen would add a second
// pair of buttons.
void objResultScreen::addButtons(int playAgainX, int playAgainY, int exitX, int exitY)
{
    elementList.append(objUI_button::newButton(this, playAgainX, playAgainY, 0, 0, imgButton, playAgainId, N_("Play Again")));
    elementList.append(objUI_button::newButton(this, exitX, exitY, 0, 0, imgButton, exitId, N_("Exit")));
}

void objResultScreen::addWatchAgain(int x, int y, int textX, int textY)
{
    watchAgain = std::make_unique<objWatchAgain>(this, x, y);
    elementList.append(watchAgain->button);
    noticeX = textX;
    noticeY = textY;
}

bool objResultScreen::watchAgainEvent(int id)
{
    if (id != objWatchAgain::buttonId || !watchAgain) {
        return false;
    }
    watchAgain->watch();
    return true;
}

void objResultScreen::update()
{
    if (isActive == 0) {
        return;
    }
    if (watchAgain) {
        watchAgain->update(true);
    }
    updateElements(elementList);
    if (sparkle) {
        sparkle->update();
    }
}

void objResultScreen::renderWith(const Sprite& picture)
{
    drawSprite(picture, 0.0f, 0.0f, 0);
    if (sparkle && picture) {
        sparkle->render();
    }
    if (visibility != 0) {
        renderElements(elementList);
        if (watchAgain) {
            watchAgain->renderNotice(noticeX, noticeY);
        }
    }
}

void objResultScreen::backToTitle()
{
    // The title menu starts its own music in the same frame.
    soundMan->playAudio(soundChannel::music, sndMusic);
    introImage = loadLaterSprite("splash.png");
    ui->switchScreen(ScreenId::Title);
}

void objResultScreen::playTune(const std::string& name, bool loop)
{
    soundMan->remove(soundChannel::music, sndMusic);
    sndMusic = loadLaterSound(name, loop);
    soundMan->setVolume(soundChannel::music, musicVolume);
    soundMan->playAudio(soundChannel::music, sndMusic);
}

void objResultScreen::restoreGameMusic()
{
    soundMan->remove(soundChannel::music, sndMusic);
    sndMusic = loadLaterSound("music.ogg", true);
    soundMan->setVolume(soundChannel::music, musicVolume);
}

void objResultScreen::event2(int id, uint8_t flag)
{
    (void)id;
    (void)flag;
}

void objResultScreen::saveData(SaveGame& save)
{
    (void)save;
}

void objResultScreen::loadData(const SaveGame& save)
{
    (void)save;
}
