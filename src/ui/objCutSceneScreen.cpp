#include "ui/objCutSceneScreen.h"

#include <string>

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objDailyMission.h"
#include "core/objGameRecorder.h"
#include "core/objGame.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objUI.h"
#include "ui/objUI_button.h"

Sprite cutSceneImage;
std::shared_ptr<objUI_button> startButton;
std::shared_ptr<objUI_button> helpButton;

namespace {

const char* const startText = N_("    Start");
const char* const returnText = N_("   Return");
// The music that plays fades out over about 100 frames while a level is introduced.
constexpr float briefingFadeStep = 0.005f;

}  // namespace

std::shared_ptr<objCutSceneScreen> objCutSceneScreen::newScreen()
{
    auto screen = std::make_shared<objCutSceneScreen>();
    objScreens* const self = screen.get();
    startButton = objUI_button::newButton(self, 170, 542, 0, 0, imgButton, startId, startText);
    helpButton = objUI_button::newButton(self, 3, 542, 0, 0, imgButton, helpId, N_("    Help"));
    screen->elementList.append(startButton);
    screen->elementList.append(helpButton);
    return screen;
}

void objCutSceneScreen::showReview()
{
    const auto screen = std::dynamic_pointer_cast<objCutSceneScreen>(screens[ScreenId::Briefing]);
    if (!screen) {
        return;
    }
    screen->mode = review;
    startButton->text = returnText;
    helpButton->visibility = 0;
    ui->switchScreen(ScreenId::Briefing);
}

// The buttons, then Escape, which goes back only while the game is not paused: the briefing of a new
// level is left with Start alone.
void objCutSceneScreen::update()
{
    if (isActive != 0) {
        updateElements(elementList);
    }
    if (keyPresses(Key::Escape) > 0 && isPaused == 0) {
        ui->switchScreen(previousScreen);
    }
}

void objCutSceneScreen::render()
{
    clearFrame();
    drawSprite(cutSceneImage, 0.0f, 0.0f, 0);
    if (visibility != 0) {
        renderElements(elementList);
    }
}

void objCutSceneScreen::event(int id)
{
    if (id == startId) {
        if (mode == briefing) {
            // Play begins with the game music from its start; a fade still running ends.
            isPaused = 0;
            soundMan->playAudio(soundChannel::music, sndMusic);
            objDailyMission::playBegins();
            objGameRecorder::instance().levelBegins(true);
        }
        ui->switchScreen(ScreenId::Game);
    } else if (id == helpId) {
        ui->switchScreen(ScreenId::Help);
    }
}

void objCutSceneScreen::event2(int id, uint8_t flag)
{
    (void)id;
    (void)flag;
}

void objCutSceneScreen::switchIn()
{
    if (mode == briefing) {
        soundMan->fadeAudio(soundChannel::music, briefingFadeStep);
    }
    cutSceneImage = loadLaterSprite("cutscene" + std::to_string(level) + ".png");
}

void objCutSceneScreen::switchOut()
{
    mode = briefing;
    startButton->text = startText;
    helpButton->visibility = 1;
    cutSceneImage.reset();
}

void objCutSceneScreen::saveData(SaveGame& save)
{
    (void)save;
}

void objCutSceneScreen::loadData(const SaveGame& save)
{
    (void)save;
}
