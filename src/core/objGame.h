// The rule keeper of the game being played, and the program-wide state of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class objGame;
class objPod;

extern std::shared_ptr<objGame> game;

// The game being played.
extern uint8_t level;
extern int manCount;
extern int womanCount;
extern int childCount;
extern float air;
extern float water;
extern float food;
extern float power;
extern int podRemaining;
extern int gamePoints;
extern int nextfreePod;
extern int gameState;
extern uint8_t menGoalMet;
extern uint8_t womenGoalMet;

// Volumes of music, effects and voice, 0..1.
extern float musicVolume;
extern float sfxVolume;
extern float voiceVolume;

// Run state.
extern uint8_t isFullscreen;
extern uint8_t isSuspended;
extern uint8_t isPaused;
extern uint8_t isMuted;

class objGame {
public:
    static constexpr int normal = 0;
    static constexpr int notPlaying = 1;

    // Why a mission fails, in the order the failures are tested.
    static constexpr int noFailure = 0;
    static constexpr int airOut = 1;
    static constexpr int waterOut = 2;
    static constexpr int foodOut = 3;
    static constexpr int stationDestroyed = 4;
    static constexpr int podsLost = 5;

    // Consumption of the base per frame of play.
    static constexpr float airPerFrame = 0.007f;
    static constexpr float waterPerFrame = 0.005f;
    static constexpr float foodPerFrame = 0.003f;

    // What a level asks of the colony. Every supply it names must reach 400; from level 2 on the men and
    // women must have reached their numbers as well.
    struct LevelGoal {
        int men;
        int women;
        bool water;
        bool food;
        bool power;
        bool colonists;
    };
    // The goal of a level from 1 to 10, or null.
    static const LevelGoal* goalOf(int level);

    // Seeds the random generator from the clock and starts at level 1.
    objGame();

    // A new game: level 1 with the starting counts and supplies.
    void reset();
    // Resets, then introduces level 1 on the briefing screen.
    void startGame();
    void endGame();
    void startLevel(int n);
    void suspendGame();
    void restoreGame();
    void muteSound();
    void unMuteSound();
    void stopAllSound();
    void setMusicVolume(float v);
    void setSfxVolume(float v);
    void setVoiceVolume(float v);
    // Pauses and introduces level n on the briefing screen; supplies and counts carry over.
    void switchToLevel(int n);
    // The game ends and the lost screen is shown.
    void gameOver();
    // The game ends and the win screen is shown.
    void gameWon();
    // A pod touched down well: the pad parks it, and enough colonists earn a free pod.
    void goodLanding(const std::shared_ptr<objPod>& pod);
    void grantFreePod();
    // The base breathes, drinks and eats; the station's bars show the supplies.
    void resourceUsage();
    // One frame of play: consumption, then the end-of-level test.
    void update();
    // Pauses and shows the failed mission; Continue leads to the lost screen.
    void gameOverMsg();
    // Pauses, shows `text` for a completed level and plays the section tune; Continue goes on.
    void winMsg(const std::string& text);
    // The level is won when its requirements hold; otherwise the mission fails on the first lost cause.
    void checkLevelEnd();
    // Whether the current level's requirements hold (for levels 1 to 10); sets the goal flags on the way.
    bool levelRequirementsMet();
    // The first reason, in test order, for which the mission has failed, or noFailure.
    int missionFailure() const;
    // The last pod of a group has gone: the ticker offers the next group.
    void checkLevelState();

    // Writes the running game to `fileName`, through a temporary file that replaces the old one only once
    // all of it is on the disk. False when it could not be written; the old file is then untouched.
    bool saveGame(const std::string& fileName);
    // Resets the game, then reads `fileName`. The whole file is read and checked before any of it is
    // applied: a missing, damaged or newer file leaves the game just reset and returns false.
    bool loadGame(const std::string& fileName);
    // The lines saveGame writes, without writing them.
    std::vector<std::string> saveLines() const;
    // loadGame from the text of a save file (`name` stands for it in messages); resets the game first when
    // asked to (loadGame has already).
    bool loadGameText(const std::string& text, const std::string& name, bool resetFirst);

    // The settings file: display mode and the three volumes.
    void saveINIFile();
    // Reads the display mode, and with applyVolumes the volumes, from the settings file; true when it was
    // read, false when there was none to read and it was written with the values in force.
    bool loadINIFile(bool applyVolumes);
};
