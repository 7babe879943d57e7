// Paces a window's frames to 60 per second: by the display's vertical sync where the screen refreshes at
// 60 Hz and the swap really waits for it, else by sleeping until each frame is due. A late frame is not
// caught up. Also keeps the histogram of the intervals between shown frames.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class FramePacer {
public:
    // Nanoseconds on the monotonic clock.
    static int64_t now();

    // The next frame is due one interval from now.
    void restart();
    // Trusts the swap to wait for the vertical retrace (it is checked: a swap that does not wait is given up).
    void useVsync(bool on);
    bool vsync() const { return vsync_; }
    // Sleeps until the next frame is due (frames that are not swapped, and every frame without vsync).
    void sleepUntilDue();
    // After a swap under vsync: the next frame is due one interval after this one was shown. Returns false
    // once the swaps have shown that they do not wait, so the caller turns vsync off.
    bool swapped();

    // The interval since the last frame shown, into the histogram.
    void countFrame();
    // The histogram as text: frames, mean, share more than 3 ms late, worst, and the intervals by
    // millisecond.
    std::string report() const;

private:
    int64_t start_ = 0;
    int64_t frames_ = 0;
    bool vsync_ = false;
    // Consecutive swaps checked so far and the time they took together.
    int checkedSwaps_ = 0;
    int64_t checkStart_ = 0;
    int64_t lastSwap_ = 0;
    bool vsyncProven_ = false;

    int64_t lastFrame_ = 0;
    std::array<int64_t, 101> histogram_{};
    int64_t counted_ = 0;
    int64_t totalNanos_ = 0;
    int64_t worstNanos_ = 0;
    int64_t late_ = 0;
};
