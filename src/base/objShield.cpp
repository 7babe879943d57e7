#include "base/objShield.h"

#include <algorithm>

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "base/objStation.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "core/objOptions.h"
#include "platform/Clock.h"
#include "ui/objMainScreen.h"
#include "ui/objSubtitle.h"

namespace {

// The dome's bounding box: centre (605, 565), radius 285.
constexpr float domeLeft = 320.0f;
constexpr float domeTop = 280.0f;
constexpr float domeSize = 570.0f;
constexpr float fadeStep = 0.3f;
// The flash never fades out completely.
constexpr float residualPower = 0.1f;

bool powerBarAnimating()
{
    const auto mainScreen = objMainScreen::instance();
    return mainScreen && mainScreen->stationStat && mainScreen->stationStat->power->isAnimating != 0;
}

// The radio tells the player that the last power has gone into the shield.
void announceShieldOff()
{
    soundMan->stopAudio(soundChannel::voice);
    soundMan->remove(soundChannel::voice, sndSpeech);
    sndSpeech = soundMan->newSound(localisedFile("speech/shield_off.ogg"), false);
    objSubtitle::heard("speech/shield_off.ogg");
    soundMan->setVolume(soundChannel::voice, voiceVolume);
    soundMan->playAudio(soundChannel::voice, sndSpeech);
}

}  // namespace

std::shared_ptr<objShield> objShield::createNew(objStation* parent)
{
    auto shield = std::make_shared<objShield>();
    shield->parent = parent;
    shield->img = objImage::newImage(nullptr, 0, 0, nullptr);
    shield->img->shape = 1;
    shield->img->shapeType = objImage::shape_oval;
    shield->img->shapeArray = {domeLeft, domeTop, domeSize, domeSize};
    shield->img->red = 160;
    shield->img->green = 160;
    shield->img->blue = 255;
    shield->img->transparency = 0.0f;
    return shield;
}

void objShield::protect(int cost)
{
    if (::power <= 0.0f) {
        return;
    }
    power = flashPower;
    soundMan->playAudio(soundChannel::shield, sndShield);
    if (parent) {
        const int window = randomInt(0, static_cast<int>(parent->intLightArray.size()) - 1);
        if (const auto& light = parent->intLightArray[static_cast<std::size_t>(window)]) {
            light->blink();
        }
    }
    ::power = std::max(0.0f, ::power - static_cast<float>(cost));
    // While the bar still counts a refill up, the power is about to come back: no alarm.
    if (::power == 0.0f && !powerBarAnimating()) {
        announceShieldOff();
    }
}

void objShield::update()
{
    if (power <= 0.0f) {
        return;
    }
    // The dome covers much of the picture: with reduced flashing its flash stays faint.
    img->transparency = power / 100.0f;
    if (gameOptions.reduceFlashing) {
        img->transparency = std::min(img->transparency, objOptions::flashLimit);
    }
    power = std::max(residualPower, power - fadeStep);
}
