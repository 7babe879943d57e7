// Low supplies are felt: when the base's air, water or food would last about a minute more, its bar and
// label on the bottom panel flash red (with reduced flashing they fade in and out instead), and a short
// alarm sounds every few seconds while play runs, never over the radio voice. The alarm has a sound
// channel of its own, after the game's thirteen.
#pragma once

#include "audio/SoundChannels.h"

class objSupplyWarning {
public:
    enum Supply { Air = 0, Water = 1, Food = 2, supplyCount = 3 };

    // A minute of use at the base's rate of consumption, per supply.
    static constexpr float secondsLeft = 60.0f;
    static constexpr int alarmChannel = soundChannel::alarm;
    static constexpr int voiceChannel = soundChannel::voice;
    static constexpr int alarmInterval = 300;
    // A flash is on, then off, for this many frames; a fade goes round in fadeFrames.
    static constexpr int flashFrames = 16;
    static constexpr int fadeFrames = 120;
    // With reduced flashing the fade never covers the bar more than this.
    static constexpr float fadeLimit = 0.6f;

    // Below this much the supply lasts less than a minute.
    static float lowLevel(Supply supply);
    static float amount(Supply supply);
    static bool isLow(Supply supply);
    static bool anyLow();

    // Counts the flash on, and sounds the alarm when it is due; called every frame of the game screen.
    void update();
    // How strongly a supply's bar and label are marked this frame: 0 when it is not low; 0 or 1 when
    // flashing, in between when fading.
    float mark(Supply supply) const;
    // Over the station's supply bars, whose labels start at (x, y).
    void render(int x, int y) const;
    void clear();

    int alarmsSounded() const { return alarms; }

private:
    long ticks = 0;
    int alarmTimer = 0;
    int alarms = 0;
};
