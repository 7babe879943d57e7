#include "ui/objSettingsScreen.h"

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objControlsScreen.h"
#include "ui/objOptionsScreen.h"
#include "ui/objSubtitle.h"
#include "ui/objUI.h"
#include "ui/objUI_Slider.h"
#include "ui/objUI_button.h"

Sprite settingsBackground;

namespace {

std::shared_ptr<objUI_Slider> newVolumeSlider(objScreens* screen, int y, int id)
{
    auto slider = objUI_Slider::newSlider(screen, 242, y, imgSliderBar, imgPod, id);
    // The range of 0 to 1 lets event2 hand the knob's value on as a volume without conversion. The
    // knob starts halfway, at 0.5.
    slider->bottomLimit = 0.0f;
    slider->topLimit = 1.0f;
    slider->set(0.5f);
    return slider;
}

}  // namespace

std::shared_ptr<objSettingsScreen> objSettingsScreen::newScreen()
{
    auto screen = std::make_shared<objSettingsScreen>();
    objScreens* const self = screen.get();
    screen->elementList.append(objUI_button::newButton(self, 350, 520, 77, 30, imgButton, okId, N_("     OK")));
    screen->musicVol = newVolumeSlider(self, 133, musicId);
    screen->sfxVol = newVolumeSlider(self, 252, sfxId);
    screen->voiceVol = newVolumeSlider(self, 361, voiceId);
    // The sliders sit in the list to be updated and drawn with the buttons, and in named members
    // so that event2 can read their values.
    screen->elementList.append(screen->musicVol);
    screen->elementList.append(screen->sfxVol);
    screen->elementList.append(screen->voiceVol);
    screen->elementList.append(objUI_button::newButton(self, 660, 247, 0, 0, imgButton, controlsId, N_("  Controls")));
    screen->elementList.append(objUI_button::newButton(self, 660, 297, 0, 0, imgButton, optionsId, N_("   Options")));
    return screen;
}

std::shared_ptr<objSettingsScreen> objSettingsScreen::instance()
{
    // The cast gives null when the slot is empty or holds another kind of screen, so callers must
    // check the result.
    return std::dynamic_pointer_cast<objSettingsScreen>(screens[ScreenId::Settings]);
}

void objSettingsScreen::update()
{
    if (isActive != 0) {
        updateElements(elementList);
    }
    // Escape is read outside the isActive test, so it leaves the screen even while the elements
    // are inactive.
    if (keyPresses(Key::Escape) > 0) {
        ui->switchScreen(returnScreen);
    }
}

void objSettingsScreen::render()
{
    // The frame is black underneath, so the background shows at half brightness.
    setDrawAlpha(0.5f);
    drawSprite(settingsBackground, 0.0f, 0.0f, 0);
    setDrawAlpha(1.0f);
    setDrawColor(215, 215, 215);
    setFont(fontTitle);
    drawString(_("Settings"), 227.0f, 39.0f);
    setFont(fontLabel);
    drawString(_("Music"), 50.0f, 141.0f);
    drawString(_("Effects"), 50.0f, 254.0f);
    drawString(_("Voice"), 50.0f, 369.0f);
    setFont(fontMain);
    setDrawColor(255, 255, 255);
    // Visibility hides only the buttons and sliders; the background, title and labels are drawn
    // regardless.
    if (visibility != 0) {
        renderElements(elementList);
    }
}

void objSettingsScreen::event(int id)
{
    if (id == okId) {
        setDrawAlpha(1.0f);
        ui->switchScreen(returnScreen);
    } else if (id == controlsId) {
        ui->switchScreen(ScreenId::Controls);
    } else if (id == optionsId) {
        ui->switchScreen(ScreenId::Options);
    }
}

// Every frame of a drag applies the knob's volume, and keeps a sample of that sound playing.
void objSettingsScreen::event2(int id, uint8_t flag)
{
    if (flag == 0) {
        return;
    }
    if (id == musicId) {
        game->setMusicVolume(musicVol->value);
    } else if (id == sfxId) {
        game->setSfxVolume(sfxVol->value);
        if (!soundMan->isPlaying(soundChannel::landing)) {
            soundMan->playAudio(soundChannel::landing, sndCaptured);
        }
    } else if (id == voiceId) {
        game->setVoiceVolume(voiceVol->value);
        if (!soundMan->isPlaying(soundChannel::voice)) {
            // A fresh voice channel starts at the default volume and takes the slider's on the next frame.
            soundMan->remove(soundChannel::voice, sndSpeech);
            sndSpeech = loadLaterSound("speech/speech_1.ogg", false);
            objSubtitle::heard("speech/speech_1.ogg");
            soundMan->playAudio(soundChannel::voice, sndSpeech);
        }
    }
}

void objSettingsScreen::switchIn()
{
    // Opened from the title, then Controls and back: previousScreen is now Controls, so
    // returnScreen keeps Title. Taking it unconditionally would make OK lead back to Controls.
    if (previousScreen != ScreenId::Controls && previousScreen != ScreenId::Options) {
        returnScreen = previousScreen;
    }
    settingsBackground = loadLaterSprite("space2.jpg");
}

void objSettingsScreen::switchOut()
{
    settingsBackground.reset();
    // A voice sample ends with the screen; an effects sample plays out.
    soundMan->stopAudio(soundChannel::voice);
}

void objSettingsScreen::saveData(SaveGame& save)
{
    (void)save;
}

void objSettingsScreen::loadData(const SaveGame& save)
{
    (void)save;
}
