#include "ui/objSupplyWarning.h"

#include <cmath>
#include <string>

#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/Helpers.h"
#include "core/objGame.h"
#include "core/objOptions.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"
#include "ui/objMainScreen.h"
#include "ui/objUI.h"

namespace {

constexpr float framesPerSecond = 60.0f;
constexpr float pi = 3.14159265f;
// The bars and labels of the station status, relative to its position.
constexpr int barLeft = 42;
constexpr int barTop = 5;
constexpr int barWidth = 80;
constexpr int barHeight = 7;
constexpr int rowStep = 12;
constexpr int labelWidth = 40;
constexpr int labelHeight = 12;

}  // namespace

float objSupplyWarning::lowLevel(Supply supply)
{
    const float perFrame = supply == Air     ? objGame::airPerFrame
                           : supply == Water ? objGame::waterPerFrame
                                             : objGame::foodPerFrame;
    return perFrame * framesPerSecond * secondsLeft;
}

float objSupplyWarning::amount(Supply supply)
{
    return supply == Air ? ::air : supply == Water ? ::water : ::food;
}

bool objSupplyWarning::isLow(Supply supply)
{
    return amount(supply) < lowLevel(supply);
}

bool objSupplyWarning::anyLow()
{
    return isLow(Air) || isLow(Water) || isLow(Food);
}

void objSupplyWarning::update()
{
    ++ticks;
    const bool playing = currentScreen == ScreenId::Game && isPaused == 0 && gameState == objGame::normal &&
                         objMainScreen::messagePanelHidden();
    if (!playing || !anyLow()) {
        // The first alarm of a shortage sounds at once.
        alarmTimer = 0;
        return;
    }
    if (alarmTimer > 0) {
        --alarmTimer;
        return;
    }
    // Never over the radio, and never cutting the music's fade short (any new sound would).
    if (!soundMan || soundMan->isPlaying(voiceChannel) != 0 || objSoundMan::fadeChannel != -1 ||
        static_cast<int>(objSoundMan::channels.size()) <= alarmChannel) {
        return;
    }
    soundMan->setVolume(alarmChannel, sfxVolume);
    soundMan->playAudio(alarmChannel, sndAlarm);
    // The next one alarmInterval frames after this one.
    alarmTimer = alarmInterval - 1;
    ++alarms;
}

float objSupplyWarning::mark(Supply supply) const
{
    if (!isLow(supply)) {
        return 0.0f;
    }
    if (gameOptions.reduceFlashing) {
        const float phase = static_cast<float>(ticks % fadeFrames) / static_cast<float>(fadeFrames);
        return fadeLimit * (0.5f - 0.5f * std::cos(2.0f * pi * phase));
    }
    return (ticks / flashFrames) % 2 == 0 ? 1.0f : 0.0f;
}

void objSupplyWarning::render(int x, int y) const
{
    for (int supply = Air; supply < supplyCount; ++supply) {
        const float strength = mark(static_cast<Supply>(supply));
        if (strength <= 0.0f) {
            continue;
        }
        const int row = y + rowStep * supply;
        setDrawColor(255, 30, 30);
        setDrawAlpha(0.55f * strength);
        fillRect(static_cast<float>(x - 2), static_cast<float>(row + 1), static_cast<float>(labelWidth),
                 static_cast<float>(labelHeight));
        fillRect(static_cast<float>(x + barLeft), static_cast<float>(row + barTop), static_cast<float>(barWidth),
                 static_cast<float>(barHeight));
        setDrawAlpha(strength);
        drawBox(x + barLeft - 1, row + barTop - 1, barWidth + 2, barHeight + 2, 1);
        setDrawAlpha(1.0f);
    }
    setDrawColor(255, 255, 255);
}

void objSupplyWarning::clear()
{
    alarmTimer = 0;
}
