// The frame and the main loop, and the way out of the program.
#pragma once

#include "app/CommandLine.h"

// Runs the whole program as main() does: start-up, the loop, the way out; returns the exit status.
int runGame(const LaunchOptions& options);

// One frame of the running game, as the loop runs it: the touch controls, the full-screen key, clear, the
// game update, the interface, the world, the panels and screens, the sound manager, the touch controls'
// and the pointer's drawing, presenting (which paces to 60 Hz). A frame not `shown` (a watch sped up) is
// built the same but ends without reaching the screen.
void runFrame(bool shown = true);

// The full-screen key switches between window and full screen (not where names are typed or keys chosen).
void handleFullscreenKey();
// The pause key (not where names are typed or keys chosen) and, on the game screen while not paused, one
// step of the world.
void updateGameFrame();
// The world as seen on the game screen.
void drawGameFrame();
