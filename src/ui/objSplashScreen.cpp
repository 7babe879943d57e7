#include "ui/objSplashScreen.h"

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "ui/objSubtitle.h"
#include "ui/objUI.h"

Sprite logoImage;

namespace {

constexpr float fadeStep = 0.008f;
constexpr int holdFrames = 100;
// The jingle is mastered loud and always plays at this level, whatever the voice volume.
constexpr float jingleVolume = 0.25f;

}  // namespace

std::shared_ptr<objSplashScreen> objSplashScreen::newScreen()
{
    return std::make_shared<objSplashScreen>();
}

// Reads any key, click or pad button; advances the fade; leaves for the title menu when skipped or faded
// out. Nobody should have to sit through the logo at every start.
void objSplashScreen::update()
{
    if (anyPresses() > 0) {
        ui->switchScreen(ScreenId::Title);
    }
    switch (mode) {
    case fadingIn:
        t += fadeStep;
        if (t >= 1.0f) {
            mode = holding;
        }
        break;
    case holding:
        counter += 1;
        if (counter == holdFrames) {
            mode = fadingOut;
        }
        break;
    case fadingOut:
        t -= fadeStep;
        if (t <= 0.0f) {
            ui->switchScreen(ScreenId::Title);
        }
        break;
    default:
        break;
    }
}

void objSplashScreen::render()
{
    setDrawAlpha(t);
    drawSprite(logoImage, 190.0f, 220.0f, 0);
    setDrawAlpha(1.0f);
}

void objSplashScreen::event(int id)
{
    (void)id;
}

void objSplashScreen::event2(int id, uint8_t flag)
{
    (void)id;
    (void)flag;
}

void objSplashScreen::switchIn()
{
    sndSpeech = loadLaterSound("LogoSignon.ogg", false);
    objSubtitle::heard("LogoSignon.ogg");
    soundMan->setVolume(soundChannel::voice, jingleVolume);
    soundMan->playAudio(soundChannel::voice, sndSpeech);
    logoImage = loadLaterSprite("logo.png");
}

void objSplashScreen::switchOut()
{
    soundMan->stopAudio(soundChannel::voice);
    logoImage.reset();
}

void objSplashScreen::saveData(SaveGame& save)
{
    (void)save;
}

void objSplashScreen::loadData(const SaveGame& save)
{
    (void)save;
}
