// The millisecond clock (real or virtual), sleeping, the random generator and degree trigonometry.
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "platform/Display.h"
#include "platform/PlatformInternal.h"

namespace {

// The virtual clock: a start value plus the frames presented since, each frame 16 ms and one more
// millisecond whenever the spread remainder of 40/60 ms per frame adds up to a whole one.
constexpr uint32_t frameMillis = 16;
constexpr int frameRemainder = 40;
constexpr int remainderPerMilli = 60;

uint32_t virtualStart = 0;
uint32_t virtualElapsed = 0;
int virtualRemainder = 0;

// Minimal-standard multiplicative congruential generator, stepped with Schrage's method so the product
// never leaves 32 bits.
constexpr int32_t randomModulus = 2147483647;
constexpr int32_t randomMultiplier = 48271;
constexpr int32_t schrageQ = 44488;
constexpr int32_t schrageR = 3399;
constexpr int32_t degenerateSeedReplacement = 4660;

int32_t randomState = degenerateSeedReplacement;

int32_t stepRandom()
{
    const int32_t hi = randomState / schrageQ;
    const int32_t lo = randomState % schrageQ;
    int32_t next = randomMultiplier * lo - schrageR * hi;
    if (next <= 0) {
        next += randomModulus;
    }
    randomState = next;
    return next;
}

constexpr double radiansPerDegree = std::numbers::pi / 180.0;

}  // namespace

uint32_t realMillis()
{
    // The steady clock works before (and without) SDL; only differences and wrapping matter.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

namespace {

// The mission of the day holds the clock virtual in any run.
bool virtualClockHeld = false;

}  // namespace

bool clockIsVirtual()
{
    const PlatformOptions& options = platformOptions();
    return virtualClockHeld || options.headless || !options.recordFile.empty() || !options.replayFile.empty() ||
           !options.replayLines.empty();
}

void setVirtualClockStart(uint32_t start)
{
    virtualStart = start;
    virtualElapsed = 0;
    virtualRemainder = 0;
}

uint32_t virtualClockStart()
{
    return virtualStart;
}

void advanceVirtualClock()
{
    virtualElapsed += frameMillis;
    virtualRemainder += frameRemainder;
    if (virtualRemainder >= remainderPerMilli) {
        virtualRemainder -= remainderPerMilli;
        virtualElapsed += 1;
    }
}

namespace {

constexpr int minimisedSleepMillis = 1000;

}  // namespace

namespace {

void (*clockListener)(const ClockReading&) = nullptr;
std::vector<ClockReading> playedReadings;
std::size_t nextPlayedReading = 0;

uint32_t clockValue()
{
    if (clockIsVirtual()) {
        // Unsigned arithmetic wraps as the real counter does.
        return virtualStart + virtualElapsed;
    }
    return realMillis();
}

}  // namespace

uint32_t nowMillis()
{
    uint32_t value = clockValue();
    if (nextPlayedReading < playedReadings.size()) {
        // Readings of frames gone by were not made this time: they are passed over.
        const long frame = frameNumber();
        while (nextPlayedReading < playedReadings.size() && playedReadings[nextPlayedReading].frame < frame) {
            ++nextPlayedReading;
        }
        if (nextPlayedReading < playedReadings.size() && playedReadings[nextPlayedReading].frame == frame) {
            value = playedReadings[nextPlayedReading].millis;
            ++nextPlayedReading;
        }
    }
    if (clockListener != nullptr) {
        clockListener(ClockReading{frameNumber(), value});
    }
    return value;
}

void setClockListener(void (*listener)(const ClockReading& reading))
{
    clockListener = listener;
}

void playClockReadings(std::vector<ClockReading> readings)
{
    playedReadings = std::move(readings);
    nextPlayedReading = 0;
}

VirtualClock virtualClockNow()
{
    return VirtualClock{virtualStart, virtualElapsed, virtualRemainder};
}

void setVirtualClock(const VirtualClock& clock, int framesOn)
{
    virtualStart = clock.start;
    virtualElapsed = clock.elapsed;
    virtualRemainder = clock.remainder;
    for (int i = 0; i < framesOn; ++i) {
        advanceVirtualClock();
    }
}

bool clockRunsVirtual()
{
    return clockIsVirtual();
}

void holdVirtualClock(uint32_t start)
{
    virtualClockHeld = true;
    setVirtualClockStart(start);
}

void releaseVirtualClock()
{
    if (!virtualClockHeld) {
        return;
    }
    virtualClockHeld = false;
    // Headless and replayed runs go on with their own virtual clock from where it stands.
}

void sleepMillis(int ms)
{
    // A headless run goes as fast as it can: its time is counted in frames, not waited for.
    if (ms <= 0 || platformOptions().headless) {
        return;
    }
    // Nobody sees a minimised window: sleep longer, but wake as soon as the desktop has news for it.
    if (inputWindowMinimised()) {
        waitForWindowEvent(std::max(ms, minimisedSleepMillis));
        return;
    }
    pauseFor(ms);
}

void seedRandom(int64_t seed)
{
    const auto masked = static_cast<int32_t>(seed & randomModulus);
    // Zero would stay zero forever, and the modulus itself is zero modulo itself.
    randomState = (masked == 0 || masked == randomModulus) ? degenerateSeedReplacement : masked;
}

float randomFloat()
{
    return static_cast<float>(stepRandom() & 0x0FFFFFF0) / 268435456.0f;
}

int32_t randomGeneratorState()
{
    return randomState;
}

void setRandomGeneratorState(int32_t state)
{
    seedRandom(state);
}

int randomInt(int lo, int hi)
{
    const double u = randomFloat();
    const int64_t low = std::min(lo, hi);
    const int64_t span = std::llabs(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(low + static_cast<int64_t>(u * static_cast<double>(span)));
}

double sinDeg(double degrees)
{
    return std::sin(degrees * radiansPerDegree);
}

double cosDeg(double degrees)
{
    return std::cos(degrees * radiansPerDegree);
}

double atan2Deg(double y, double x)
{
    return std::atan2(y, x) / radiansPerDegree;
}
