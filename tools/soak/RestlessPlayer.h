// A restless player, as a replay script. Most of the time it flies: it launches pod groups from the ticker,
// fires the engines and thrusters in bursts, switches pods and presses Continue when a level is won; now
// and then it keeps a whole group of three or four pods hovering together, going round them with the pad's
// X and reckoning each one's height and speed as the game moves it. Between
// flights it pauses, leaves the window and comes back, toggles full screen, visits the settings (dragging
// the volume sliders, opening the controls table), the help and the briefing, saves into the spare slots
// under names it types, loads slots, and goes back to the title menu to start a new game or load one. Every
// so often, and whenever a lost game may have left it on a result screen, it clicks its way back to play and
// loads one of the ten level slots (see `ovix --write-level-saves`), mostly its home slot.
//
// The script is written blind: it cannot see which screen is up. So every click is placed where it does
// no harm on any other screen, and no click ever lands on a button that ends the program.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

class RestlessPlayer {
public:
    // Slots 0 to 9 hold the start of levels 1 to 10; 10 and 11 are the player's own.
    static constexpr int levelSlots = 10;
    static constexpr int slotCount = 12;

    // `homeSlot` (0 to 9) is the level slot the player loads first and comes back to most.
    RestlessPlayer(uint32_t seed, int homeSlot);

    // The input of frames 1 to `frames`, as a replay script.
    std::string script(long frames);

private:
    // A whole number from lo to hi inclusive.
    int pick(int lo, int hi);
    bool chance(int percent);
    void add(long frame, const std::string& event);
    // At the current frame, then a short wait for the screen to take it.
    void click(int x, int y);
    void press(const std::string& key);
    void wait(long frames) { now += frames; }

    // Clicks through whatever screen is up back to the game, then loads `slot` from the load/save screen.
    void backToPlay(int slot);
    void pickSlot(int slot);
    void fly(long duration);
    // A group from the ticker, of up to four pods, kept in the air together.
    void flyGroup();
    void pauseAndResume();
    void leaveWindow();
    void toggleFullScreen();
    void visitSettings();
    void visitHelp();
    void reviewBriefing();
    void saveToSpareSlot();
    void loadAnySlot();
    void visitTitle();
    void typeName();

    std::mt19937 random;
    int home = 0;
    long now = 1;
    // (frame, order of writing, event): sorted by frame, ties kept in the order written.
    std::vector<std::pair<std::pair<long, long>, std::string>> events;
};
