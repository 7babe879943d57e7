// Start-up and shut-down of the platform services and the run modes of the command line.
#pragma once

#include <string>
#include <vector>

struct Screenshot {
    long frame = 0;
    std::string path;
};

struct PlatformOptions {
    // Offscreen drawing, no pacing, virtual clock.
    bool headless = false;
    // Stop (as a closed window does) after this frame; 0 means run until closed.
    long frames = 0;
    std::vector<Screenshot> screenshots;
    std::string recordFile;
    std::string replayFile;
};

// Applies the run options; call before anything else of the platform. Returns false with a message on
// standard error when a replay file cannot be read.
bool initPlatform(const PlatformOptions& options);
// Flushes a recording, closes audio and the display.
void shutdownPlatform();
const PlatformOptions& platformOptions();
