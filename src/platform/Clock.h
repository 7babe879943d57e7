// Time, random numbers and trigonometry in degrees.
#pragma once

#include <cstdint>

// Milliseconds, a wrapping 32-bit counter. In headless, recorded and replayed runs the clock is virtual:
// it advances 1000/60 ms per presented frame.
uint32_t nowMillis();
void sleepMillis(int ms);

void seedRandom(int64_t seed);
// Uniform in [0, 1).
float randomFloat();
// Uniform whole number from lo to hi inclusive.
int randomInt(int lo, int hi);
// The generator's state as it stands (a dump of the game's state shows it; reading it draws nothing).
int32_t randomGeneratorState();

double sinDeg(double degrees);
double cosDeg(double degrees);
double atan2Deg(double y, double x);
