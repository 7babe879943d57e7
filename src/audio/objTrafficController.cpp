#include "audio/objTrafficController.h"

#include <string>

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "platform/Clock.h"
#include "ui/objSubtitle.h"

std::shared_ptr<objTrafficController> trafficController;

void objTrafficController::update()
{
    if (controller_1 != 0 && !soundMan->isPlaying(soundChannel::voice)) {
        tvImage.reset();
        controller_1 = 0;
    }
}

void objTrafficController::action(int kind)
{
    // Whoever holds the voice channel (this controller, the pad, the shield, a screen) keeps it.
    if (soundMan->isPlaying(soundChannel::voice)) {
        return;
    }
    soundMan->remove(soundChannel::voice, sndSpeech);
    switch (kind) {
    case docked:
        podDocked();
        break;
    case crashed:
        podCrashed();
        break;
    case resources:
        podResources();
        break;
    case hit:
        stationHit();
        break;
    case flightTime:
        longFlight();
        break;
    default:
        // No new clip: the one held from before is heard again.
        break;
    }
    soundMan->setVolume(soundChannel::voice, voiceVolume);
    soundMan->playAudio(soundChannel::voice, sndSpeech);
    if (!pictureLoaded) {
        pictureLoaded = true;
        picture = loadLaterSprite("controller_1.png");
    }
    tvImage = picture;
    controller_1 = 1;
}

void objTrafficController::podDocked()
{
    // The count must match the numbered clips, here speech_1.ogg to speech_11.ogg.
    loadClip("speech_", 11);
}

void objTrafficController::podCrashed()
{
    loadClip("speech-crashed_", 4);
}

void objTrafficController::podResources()
{
    loadClip("speech-skill_", 4);
}

void objTrafficController::stationHit()
{
    loadClip("speech-hit_", 3);
}

void objTrafficController::longFlight()
{
    loadClip("speech-flightTime_", 3);
}

int objTrafficController::randomer(int max)
{
    // With four clips, clip 1 comes up a third of the time and clips 2 to 4 two ninths each. max
    // must be at least 2 to leave a range for the second draw.
    if (randomInt(0, 2) == 1) {
        return 1;
    }
    return randomInt(2, max);
}

void objTrafficController::render()
{
    if (controller_1 != 0) {
        drawSprite(tvImage, 672.0f, 551.0f, 0);
    }
}

void objTrafficController::loadClip(const char* prefix, int clips)
{
    const int n = randomer(clips);
    const std::string file = std::string("speech/") + prefix + std::to_string(n) + ".ogg";
    sndSpeech = loadLaterSound(file, false);
    objSubtitle::heard(file);
}
