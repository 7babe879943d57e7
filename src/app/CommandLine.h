// The command line of the game.
#pragma once

#include <string>

#include "platform/Platform.h"

struct LaunchOptions {
    PlatformOptions platform;
    std::string dataDir;
    std::string saveDir;
    // Where to write the game's state when the run ends (compared between runs); empty for none.
    std::string dumpStateFile;
    // The mission of the day of this date (YYYY-MM-DD) starts at once; empty for none.
    std::string dailyDate;
    // A new game starts at once at the briefing of this level (1 to 10); 0 for the title.
    int startLevel = 0;
    // A level recording to watch (the run ends after its last frame); empty for none.
    std::string watchFile;
    // With watchFile: the viewer's commands at shown frames instead of keys ("120:faster,300:pause,...").
    std::string watchControls;
    // With watchFile: watched without video, and the exit status tells whether it went as recorded.
    bool verify = false;
    // Print the records whose recordings hold, then end.
    bool listRecords = false;
    // Check the game's invariants every simulated minute and stop with status 3 when one breaks.
    bool checkInvariants = false;
    // Fill save slots 1 to 10 with the start of levels 1 to 10, then end (soak runs start from them).
    bool writeLevelSaves = false;
    // Lets --write-level-saves overwrite slots that hold games; without it they are refused.
    bool force = false;
    // -1 keeps the stored display mode, 0 forces a window, 1 full screen.
    int displayMode = -1;
    bool showHelp = false;
    bool showVersion = false;
};

// Reads the arguments; false with a message in `error` when one is unknown or malformed.
bool parseCommandLine(int argc, const char* const* argv, LaunchOptions& options, std::string& error);
std::string usageText();
