// The game as start-up builds it, once per benchmark program, headless with an offscreen display.
#pragma once

// Boots the game the first time it is called; false when the display or the data cannot be used.
bool bootBenchGame();

// Resident set size of the process in kilobytes.
long residentKilobytes();
