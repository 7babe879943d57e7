#include "flight/objACTEngine.h"

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "flight/objPod.h"
#include "supply/objMothership.h"

std::shared_ptr<objACTEngine> objACTEngine::newEngine()
{
    return std::make_shared<objACTEngine>();
}

float objACTEngine::on()
{
    isOn = 1;
    // The payload that counts is the controlled pod's, whichever pod this thruster belongs to.
    force = activePod && activePod->payload == objPod::payload_fuel ? 0.8f : 0.4f;
    if (!soundMan->isPlaying(soundChannel::thrusters)) {
        soundMan->playAudio(soundChannel::thrusters, sndThrusters);
    }
    return force;
}

float objACTEngine::off()
{
    if (isOn != 0) {
        isOn = 0;
        force = 0.0f;
        soundMan->stopAudio(soundChannel::thrusters);
    }
    return force;
}
