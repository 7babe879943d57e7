// The rule keeper of the game being played, and the program-wide state of the game.
#pragma once

#include <cstdint>
#include <memory>

class objGame;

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

    // Seeds the random generator from the clock and starts at level 1.
    objGame();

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

    // The settings file: display mode and the three volumes.
    void saveINIFile();
    bool loadINIFile(bool applyVolumes);
};
