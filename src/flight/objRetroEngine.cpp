#include "flight/objRetroEngine.h"

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"

std::shared_ptr<objRetroEngine> objRetroEngine::newEngine()
{
    auto engine = std::make_shared<objRetroEngine>();
    engine->visibility = 0;
    engine->isRunning = 0;
    return engine;
}

float objRetroEngine::on()
{
    if (isOn == 0) {
        isOn = 1;
        force = 0.5f;
        if (!soundMan->isPlaying(soundChannel::retroEngine)) {
            soundMan->playAudio(soundChannel::retroEngine, sndRetroRocket);
        }
    }
    return force;
}

float objRetroEngine::off()
{
    if (isOn != 0) {
        isOn = 0;
        visibility = 0;
        pause();
        force = 0.0f;
        if (soundMan->isPlaying(soundChannel::retroEngine)) {
            soundMan->stopAudio(soundChannel::retroEngine);
        }
    }
    return force;
}
