// What must hold of the game at any moment, however it is played: checked once a simulated minute in soak
// runs, where hours of random play look for the state that breaks them.
#pragma once

#include <cstddef>
#include <string>

#include "ui/objUI.h"

class Invariants {
public:
    // Frames between two checks: a minute of play.
    static constexpr long checkInterval = 3600;
    // Checks taken before the memory in use counts as warmed up.
    static constexpr int warmUpChecks = 10;

    // Notes what one frame shows: the screen, whether a level is being played, and the largest lists.
    void observe();
    // Empty when everything holds, else what broke, in a few words with the values.
    std::string check();
    // One line on what was seen: checks made, the share of frames in play and the levels played, largest
    // lists, pods and packages seen, memory in use after warm-up and now.
    std::string summary() const;
    // The share of the frames spent on each screen shown at all, and paused on the game screen.
    std::string screenShares() const;

private:
    long frames = 0;
    // Frames on the game screen with a level running and not paused.
    long playFrames = 0;
    // Frames spent on each screen, and paused on the game screen.
    long screenFrames[screenCount] = {};
    long pausedFrames = 0;
    // Bit n set once level n has been played.
    unsigned levelsPlayed = 0;
    std::size_t maxParticles = 0;
    std::size_t maxPackages = 0;
    std::size_t maxDust = 0;
    std::size_t maxRocks = 0;
    std::size_t maxPods = 0;
    int checks = 0;
    std::size_t warmMemory = 0;
    std::size_t lastMemory = 0;
    std::size_t peakMemory = 0;
};
