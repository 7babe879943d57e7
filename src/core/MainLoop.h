// Start-up, the main loop and its per-frame routines, and the way out of the program.
#pragma once

#include "core/CommandLine.h"

extern const int screenWidth;
extern const int screenHeight;
// The version written into save games; files of a later one are refused.
inline constexpr float appVersion = 1.01f;

// Runs the whole program; returns the exit status when start-up fails (the loop itself leaves through
// exitGame).
int runGame(const LaunchOptions& options);

// The colony's buildings as start-up places them: the landing pad, the plain building beside it and the
// station, in that order (their drawing order). The catalogue's pictures must be loaded.
void buildBase();
// The full-screen key switches between window and full screen (not where names are typed or keys chosen).
void handleFullscreenKey();
// The pause key (not where names are typed or keys chosen) and, on the game screen while not paused, one
// step of the world.
void updateGameFrame();
// The world as seen on the game screen.
void drawGameFrame();
// Lets go of every game object, sprite and sound while the display and the audio device still exist.
void releaseGame();
// Writes the settings file and ends the program with status 0.
[[noreturn]] void exitGame();
