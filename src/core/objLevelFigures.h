// What the player did, counted for the panels only: colonists rescued, pods landed and lost, packages caught
// and delivered, and the time flown, for the level being played and for the whole game. Nothing here is
// saved with a game or read by the rules: a loaded game counts from the moment it was loaded.
#pragma once

#include <string>

class objPod;

class objLevelFigures {
public:
    struct Figures {
        int men = 0;
        int women = 0;
        int children = 0;
        int podsLanded = 0;
        int podsLost = 0;
        int packagesCaught = 0;
        int packagesDelivered = 0;
        // Frames of play, paused frames left out.
        long frames = 0;

        int colonists() const { return men + women + children; }
    };

    // The level being played and the game so far (the level included).
    const Figures& levelFigures() const { return thisLevel; }
    const Figures& gameFigures() const { return wholeGame; }

    // A new game, or a loaded one: both counts start again.
    void startGame();
    // A new level: its own count starts again, the game's goes on.
    void startLevel();

    // A pod set down on the pad with its crew.
    void podLanded(const objPod& pod);
    void podLost();
    void packageCaught();
    void packageDelivered();
    // One frame of play.
    void playFrame();

    // "m:ss" for a number of frames at 60 a second.
    static std::string timeText(long frames);

private:
    Figures thisLevel;
    Figures wholeGame;
};

extern objLevelFigures levelFigures;
