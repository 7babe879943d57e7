// Start-up and shut-down of the platform services and the run modes of the command line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct Screenshot {
    long frame = 0;
    std::string path;
};

struct PlatformOptions {
    // Offscreen drawing, no pacing, virtual clock.
    bool headless = false;
    // No window and no GL context: drawing does nothing, screenshots are refused; otherwise a headless run.
    bool nullVideo = false;
    // Stop (as a closed window does) after this frame; 0 means run until closed.
    long frames = 0;
    std::vector<Screenshot> screenshots;
    std::string recordFile;
    std::string replayFile;
    // A replay already read (a watched level's input): its lines, and the name its messages give it. Used
    // in place of replayFile when not empty.
    std::vector<std::string> replayLines;
    std::string replayName;
    // Print the histogram of the intervals between frames when the run ends.
    bool frameTimes = false;
    // The window's drawable size when it first opens, for measuring at other sizes; 0: the picture's size.
    int windowWidth = 0;
    int windowHeight = 0;
};

// Applies the run options; call before anything else of the platform. Returns false with a message on
// standard error when a replay file cannot be read.
bool initPlatform(const PlatformOptions& options);
// Flushes a recording, closes audio and the display.
void shutdownPlatform();
const PlatformOptions& platformOptions();
// Runs this program again with `arguments` (after its own name), its output going where this one's goes, and
// waits for it: its exit status, or -1 when it cannot be run (the browser runs no other program).
int runThisProgram(const std::vector<std::string>& arguments);
// Starts this program again with `arguments` and does not wait: a handle for the two below, or 0 when it
// cannot be started. `shown`: it shows a picture of its own over the game's (a watch), else it runs unseen
// (a check). On the desktop it is a process of its own with a window of its own when it opens one; in the
// browser, the page again in a frame, with a save folder in memory and the files the arguments name.
int startThisProgram(const std::vector<std::string>& arguments, bool shown);
// -1 while the program runs, then its exit status (128 + the signal for one ended by a signal; 1 for a
// handle that never started).
int programStatus(int handle);
// Ends the program when it still runs (its status then says it was stopped) and waits for it.
void stopProgram(int handle);
// Bytes the program has allocated and not freed (the sanitizer's count in a sanitizer build).
std::size_t heapBytesInUse();
