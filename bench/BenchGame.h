// The game as the program starts it, once per benchmark program, headless with an offscreen display and a
// save directory of its own.
#pragma once

// Boots the game the first time it is called; false when the display or the data cannot be used.
bool bootBenchGame();

// Resident set size of the process in kilobytes.
long residentKilobytes();
