// The thirteen numbered sound channels of the game, reserved once at start-up. A channel number stands for
// one purpose (0 music, 1 thrusters, 2 retro engine, 3 shield, 4 packages, 5 elevator and touchdown,
// 6 explosions, 7 spare, 8 wind, 9 beeps, 10 voice, 11 counter, 12 rock launch), so a new sound on a channel
// replaces the previous one of its kind. At most one fade-out runs at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

class objSoundMan;

extern std::shared_ptr<objSoundMan> soundMan;

class objSoundMan {
public:
    static std::vector<Channel> channels;
    static int fadeChannel;
    static float fadeStep;
    static float fadeLevel;

    static std::shared_ptr<objSoundMan> init();

    // Advances a running fade; once per frame.
    void update();
    Channel newChannel();
    Sound newSound(const std::string& path, bool loop);
    void remove(int channel, const Sound& sound);
    void resetChannel(int channel);
    void playAudio(int channel, const Sound& sound);
    bool isPlaying(int channel) const;
    void fadeAudio(int channel, float step);
    void cancelFade();
    void stopAudio(int channel);
    void setBalance(int channel, float balance);
    void setVolume(int channel, float volume);

private:
    static bool valid(int channel);
};
