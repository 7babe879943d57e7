/*
 * Keeps the reserved mixer channels in one static table and reaches them by index, so numbers
 * outside the table are ignored. init() empties the table, and each newChannel() call appends one
 * entry, so the order of those calls decides which number a channel gets. fadeAudio() only records
 * a fade; update() carries it out step by step, and playAudio() ends it early.
 */
#include "audio/objSoundMan.h"

#include "core/objGame.h"

std::shared_ptr<objSoundMan> soundMan;

std::vector<Channel> objSoundMan::channels;
int objSoundMan::fadeChannel = -1;
float objSoundMan::fadeStep = 0.0f;
float objSoundMan::fadeLevel = 0.0f;

std::shared_ptr<objSoundMan> objSoundMan::init()
{
    channels.clear();
    fadeChannel = -1;
    fadeStep = 0.0f;
    fadeLevel = 0.0f;
    return std::make_shared<objSoundMan>();
}

bool objSoundMan::valid(int channel)
{
    return channel >= 0 && static_cast<std::size_t>(channel) < channels.size();
}

void objSoundMan::update()
{
    if (fadeChannel == -1) {
        return;
    }
    // From a music volume of 0.5 with a step of 0.125, three calls set 0.375, 0.25 and 0.125, and
    // the fourth reaches zero and stops the channel.
    fadeLevel -= fadeStep;
    if (fadeLevel > 0.0f) {
        setVolume(fadeChannel, fadeLevel);
    } else {
        stopAudio(fadeChannel);
        // The next sound on this channel plays at the music volume again.
        setVolume(fadeChannel, musicVolume);
        fadeChannel = -1;
    }
}

Channel objSoundMan::newChannel()
{
    Channel channel = reserveChannel();
    channels.push_back(channel);
    return channel;
}

Sound objSoundMan::newSound(const std::string& path, bool loop)
{
    return loadSoundFile(path, loop);
}

void objSoundMan::remove(int channel, const Sound& sound)
{
    (void)sound;
    resetChannel(channel);
}

void objSoundMan::resetChannel(int channel)
{
    if (!valid(channel)) {
        return;
    }
    stopChannel(channels[channel]);
    // The new reservation takes the same index, so the numbers held by callers stay good.
    channels[channel] = reserveChannel();
}

void objSoundMan::playAudio(int channel, const Sound& sound)
{
    // Comes before the checks and before playing: a fade on any channel ends even if nothing is
    // played, and cancelling later could pause the sound just started.
    cancelFade();
    if (!valid(channel) || !sound) {
        return;
    }
    playOnChannel(sound, channels[channel]);
}

bool objSoundMan::isPlaying(int channel) const
{
    return valid(channel) && channelPlaying(channels[channel]);
}

void objSoundMan::fadeAudio(int channel, float step)
{
    fadeChannel = channel;
    fadeStep = step;
    fadeLevel = musicVolume;
}

void objSoundMan::cancelFade()
{
    if (fadeChannel == -1) {
        return;
    }
    stopAudio(fadeChannel);
    setVolume(fadeChannel, musicVolume);
    fadeChannel = -1;
}

void objSoundMan::stopAudio(int channel)
{
    if (valid(channel)) {
        pauseChannel(channels[channel], true);
    }
}

void objSoundMan::setBalance(int channel, float balance)
{
    if (valid(channel)) {
        setChannelPan(channels[channel], balance);
    }
}

void objSoundMan::setVolume(int channel, float volume)
{
    if (valid(channel)) {
        setChannelVolume(channels[channel], volume);
    }
}
