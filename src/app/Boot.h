// Start-up and close-down of the whole game: the platform, the assets, the managers in the order of the
// draw list, and the screens. The program, the tests and the benchmarks all start the game through here
// and close it the same way.
#pragma once

#include "app/CommandLine.h"
#include "platform/Display.h"

// Starts the game as the program does, up to the splash screen: the platform with the run options, the data
// and save directories, the controls, options and language, `game` with its display mode, the fonts
// (behind a loading picture), the display, the sound manager's channels, the text manager, the
// asset catalogue, the managers in the draw list's order, the screens, the stored volumes. False after a
// line on standard error when the platform, the display or a file of the catalogue cannot be used; what was
// started is let go by closeGame().
bool bootGame(const LaunchOptions& options);
// The steps of bootGame that the tests' small fixtures also take, each where bootGame takes it:
// The sound manager with every channel of audio/SoundChannels.h (on the audio device, if one was opened).
void startSoundManager();
// The managers that draw, in the draw list's order, back to front: the planet surface, the mothership, the
// traffic controller, the base (buildBase), the meteor shower. The catalogue must be loaded.
void buildManagers();
// The screen manager with its screens, and the sky.
void buildScreensAndWorld();
// The colony's buildings as start-up places them: the landing pad, the plain building beside it and the
// station, in that order (their drawing order). The catalogue's pictures must be loaded.
void buildBase();

// Closes the display and opens it again in the other mode (the full-screen key).
void switchDisplayMode();
// Lets go of every game object, sprite and sound while the display and the audio device still exist.
void releaseGame();
// releaseGame(), then the platform closes (a recording is finished there). Safe to call again; it also
// runs at exit, however the program ends, before the statics that hold the game are destroyed.
void closeGame();
