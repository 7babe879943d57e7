#include "platform/FramePacer.h"

#include <time.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int64_t second = 1'000'000'000;
constexpr int64_t framesPerSecond = 60;
constexpr int64_t millisecond = 1'000'000;
// A frame shown later than this after the one before counts as late.
constexpr int64_t lateAfter = second / framesPerSecond + 3 * millisecond;
// Swaps checked before vsync is trusted, and the shortest mean interval that shows they wait.
constexpr int swapsToCheck = 60;
constexpr int64_t shortestVsyncInterval = 15 * millisecond;

}  // namespace

int64_t FramePacer::now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * second + t.tv_nsec;
}

void FramePacer::restart()
{
    start_ = now();
    frames_ = 0;
}

void FramePacer::useVsync(bool on)
{
    vsync_ = on;
    vsyncProven_ = false;
    checkedSwaps_ = 0;
    lastSwap_ = 0;
}

void FramePacer::sleepUntilDue()
{
    ++frames_;
    // Counted from the start, so that the interval of 1/60 s is kept exactly and nothing drifts.
    const int64_t due = start_ + frames_ * second / framesPerSecond;
    const int64_t current = now();
    if (due <= current) {
        // A late frame is not caught up: the next one is due a whole interval from now.
        start_ = current;
        frames_ = 0;
        return;
    }
    timespec until{};
    until.tv_sec = static_cast<time_t>(due / second);
    until.tv_nsec = static_cast<long>(due % second);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
    }
}

bool FramePacer::swapped()
{
    const int64_t current = now();
    start_ = current;
    frames_ = 0;
    if (vsyncProven_) {
        return true;
    }
    // Only swaps one after the other tell the retrace's pace: a frame skipped between breaks the run.
    if (lastSwap_ == 0 || current - lastSwap_ > 2 * second / framesPerSecond) {
        checkedSwaps_ = 0;
        checkStart_ = current;
    } else if (++checkedSwaps_ == swapsToCheck) {
        if ((current - checkStart_) / swapsToCheck < shortestVsyncInterval) {
            vsync_ = false;
            return false;
        }
        vsyncProven_ = true;
    }
    lastSwap_ = current;
    return true;
}

void FramePacer::countFrame()
{
    const int64_t current = now();
    if (lastFrame_ != 0) {
        const int64_t interval = current - lastFrame_;
        ++histogram_[static_cast<std::size_t>(std::min<int64_t>(interval / millisecond, 100))];
        ++counted_;
        totalNanos_ += interval;
        worstNanos_ = std::max(worstNanos_, interval);
        if (interval > lateAfter) {
            ++late_;
        }
    }
    lastFrame_ = current;
}

std::string FramePacer::report() const
{
    if (counted_ == 0) {
        return "no frames shown\n";
    }
    char line[200] = {};
    std::snprintf(line, sizeof(line),
                  "%lld frame intervals (%s): mean %.3f ms, %.2f %% more than 3 ms late, worst %.1f ms\n",
                  static_cast<long long>(counted_), vsync_ ? "vsync" : "sleeping pacer",
                  static_cast<double>(totalNanos_) / static_cast<double>(counted_) / 1e6,
                  100.0 * static_cast<double>(late_) / static_cast<double>(counted_),
                  static_cast<double>(worstNanos_) / 1e6);
    std::string text = line;
    for (std::size_t ms = 0; ms < histogram_.size(); ++ms) {
        if (histogram_[ms] != 0) {
            std::snprintf(line, sizeof(line), "%s%3zu ms %8lld\n", ms == 100 ? ">=" : "  ", ms,
                          static_cast<long long>(histogram_[ms]));
            text += line;
        }
    }
    return text;
}
