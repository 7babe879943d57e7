// A restless player, as a replay script: flies, launches groups, switches pods, pauses, opens every screen,
// presses buttons, drags the volume sliders, types names, toggles full screen and leaves the window and
// comes back, at random but repeatably from a seed. It never presses the buttons that quit the game.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

class RestlessPlayer {
public:
    explicit RestlessPlayer(uint32_t seed);

    // The input of frames 1 to `frames`, as a replay script.
    std::string script(long frames);

private:
    // A whole number from lo to hi inclusive.
    int pick(int lo, int hi);
    bool chance(int percent);
    void add(long frame, const std::string& event);
    void click(long frame, int x, int y);
    void pressKey(long frame, const std::string& key);
    // A point on the screen that is on no quit button.
    std::pair<int, int> safePoint();

    std::mt19937 random;
    // (frame, order of writing, event): sorted by frame, ties kept in the order written.
    std::vector<std::pair<std::pair<long, long>, std::string>> events;
};
