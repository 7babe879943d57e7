// What must hold of the game at any moment, however it is played: checked once a simulated minute in soak
// runs, where hours of random play look for the state that breaks them.
#pragma once

#include <cstddef>
#include <string>

class Invariants {
public:
    // Frames between two checks: a minute of play.
    static constexpr long checkInterval = 3600;
    // Checks taken before the memory in use counts as warmed up.
    static constexpr int warmUpChecks = 10;

    // Empty when everything holds, else what broke, in a few words with the values.
    std::string check();
    // One line on what was seen: checks made, largest lists, memory in use after warm-up and now.
    std::string summary() const;

private:
    int checks = 0;
    std::size_t maxParticles = 0;
    std::size_t maxPackages = 0;
    std::size_t warmMemory = 0;
    std::size_t lastMemory = 0;
    std::size_t peakMemory = 0;
};
