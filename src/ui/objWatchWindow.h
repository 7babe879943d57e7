// Watching a level recording beside the game: the game's own program again, watching the file in a window
// of its own (in the browser, the page again in a frame over the game). While it runs, this game waits: its
// music and sounds paused, a note over the screen it was on, Escape or the pad's B ending the watch.
#pragma once

#include <string>

class objWatchWindow {
public:
    // Starts watching `file` (a path, as in the recordings folder). False with `notice` set, translated, for
    // the player when it cannot be watched.
    static bool start(const std::string& file, std::string& notice);
    // True while a watch started here runs: the main loop then runs `runFrame` in place of the game's frame.
    static bool running();
    // One frame of the waiting game while the watch runs.
    static void runFrame();
    // Ends a watch that still runs (the game is closing); the game's sounds play on as before.
    static void stop();
    // Once after a watch that ended with an error: true, with `notice` set, translated, for the player.
    static bool takeBadEnd(std::string& notice);
};
