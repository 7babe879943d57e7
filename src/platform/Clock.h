// Time, random numbers and trigonometry in degrees.
#pragma once

#include <cstdint>
#include <vector>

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
// Puts the generator where it stood (a watched level goes on from the state it was recorded at).
void setRandomGeneratorState(int32_t state);

// A level recording keeps every reading of the clock by the game with the frame it was made in, so a
// watched level reads the same times whatever clock the game it came from ran on.
struct ClockReading {
    long frame = 0;
    uint32_t millis = 0;
};
// Called with every reading of nowMillis() while set; null stops it.
void setClockListener(void (*listener)(const ClockReading& reading));
// While readings are given, a reading of nowMillis() in the frame of the next one answers its value;
// any other reading answers as the clock would. An empty list ends it.
void playClockReadings(std::vector<ClockReading> readings);

// The virtual clock as it stands: its start, the milliseconds counted since and the part of a millisecond
// carried; a watched level takes it up where the recorded game left it.
struct VirtualClock {
    uint32_t start = 0;
    uint32_t elapsed = 0;
    int remainder = 0;
};
VirtualClock virtualClockNow();
// Sets it, then moves it on by `framesOn` frames.
void setVirtualClock(const VirtualClock& clock, int framesOn = 0);
// Whether the clock is the virtual one (headless, recorded and replayed runs, or while held virtual).
bool clockRunsVirtual();
// From now on the clock is virtual and starts at `start`, in any run (the mission of the day), until let go.
void holdVirtualClock(uint32_t start);
void releaseVirtualClock();

double sinDeg(double degrees);
double cosDeg(double degrees);
double atan2Deg(double y, double x);
