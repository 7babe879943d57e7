// The run modes: a normal run in a window on the real clock; a headless run (offscreen, unpaced, on a
// virtual clock that starts at a fixed value, so two runs are the same); a recording, whose virtual clock
// starts at the real time and is written into the file; a replay, which takes its clock start and its
// input from the file.
#include "platform/Platform.h"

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
    resetInput();
    uint32_t clockStart = options.headless ? Replay::defaultClockStart : realMillis();
    std::string error;
    if (!options.replayFile.empty() && !openReplay(options.replayFile, clockStart, error)) {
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
    finishRecording();
    closeGamepads();
    closeAudio();
    closeDisplay(theDisplay);
}

const PlatformOptions& platformOptions()
{
    return options;
}
