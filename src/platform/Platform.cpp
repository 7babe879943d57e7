// The run modes: a normal run in a window on the real clock; a headless run (offscreen, unpaced, on a
// virtual clock that starts at a fixed value, so two runs are the same); a recording, whose virtual clock
// starts at the real time and is written into the file; a replay, which takes its clock start and its
// input from the file.
#include "platform/Platform.h"

#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the bytes allocated and not freed (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <cstdio>

#include "platform/Audio.h"
#include "platform/Display.h"
#include "platform/PlatformInternal.h"
#include "platform/Replay.h"

namespace {

PlatformOptions options;

// The game opens one display at a time, and this is its handle.
constexpr DisplayHandle theDisplay = 1;

}  // namespace

bool initPlatform(const PlatformOptions& given)
{
    options = given;
    // The software renderer takes several megabytes of scratch memory for every frame it draws and gives
    // them back at the end; returned to the system each time, they would be faulted in again page by page
    // the next frame (a paused game spent half its time doing that). Free memory up to this much is kept.
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
    // Without video nothing is shown and nothing waits for a screen: the run is a headless one.
    if (options.nullVideo) {
        options.headless = true;
    }
    resetInput();
    forgetBrokenPicture();
    restartFrameCount();
    uint32_t clockStart = options.headless ? Replay::defaultClockStart : realMillis();
    std::string error;
    if (!options.replayLines.empty()) {
        if (!openReplayLines(options.replayLines, options.replayName, clockStart, error)) {
            std::fprintf(stderr, "OVIX: %s\n", error.c_str());
            return false;
        }
    } else if (!options.replayFile.empty() && !openReplay(options.replayFile, clockStart, error)) {
        std::fprintf(stderr, "OVIX: %s\n", error.c_str());
        return false;
    }
    setVirtualClockStart(clockStart);
    // The recording is flushed every frame and closed at exit even when shutdownPlatform is not reached.
    if (!options.recordFile.empty() && !openRecording(options.recordFile, clockStart, error)) {
        std::fprintf(stderr, "OVIX: %s\n", error.c_str());
        return false;
    }
    return true;
}

void shutdownPlatform()
{
    if (options.frameTimes) {
        std::printf("%s", frameTimeReport().c_str());
        options.frameTimes = false;
    }
    finishRecording();
    closeGamepads();
    closeAudio();
    closeDisplay(theDisplay);
}

std::size_t heapBytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    const struct mallinfo info = mallinfo();
    return static_cast<std::size_t>(info.uordblks);
#endif
}

const PlatformOptions& platformOptions()
{
    return options;
}
