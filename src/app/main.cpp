// OVIX: the command line, then start-up and the main loop.
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/MainLoop.h"
#include "app/RecordsList.h"

int main(int argc, char** argv)
{
    LaunchOptions options;
    std::string error;
    if (!parseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "ovix: %s\n%s", error.c_str(), usageText().c_str());
        return 2;
    }
    if (options.showHelp) {
        std::printf("%s", usageText().c_str());
        std::printf("\nOptions:\n"
                    "  --help              show this text and exit\n"
                    "  --version           show the version and exit\n"
                    "  --windowed          start in a window\n"
                    "  --fullscreen        start in full screen\n"
                    "  --data-dir DIR      read the game data from DIR\n"
                    "  --save-dir DIR      keep settings and saved games in DIR\n"
                    "  --headless          run offscreen, as fast as possible, with a virtual clock\n"
                    "  --video=null        run headless with no window and no drawing at all\n"
                    "  --video=gl          draw with OpenGL (the default)\n"
                    "  --frames N          stop after frame N, as if the window were closed\n"
                    "  --screenshot N:FILE write frame N to FILE as PNG (may be repeated)\n"
                    "  --record FILE       record the input of this run to FILE\n"
                    "  --replay FILE       play back the input recorded in FILE\n"
                    "  --watch FILE        watch the level recording FILE (the run ends after it)\n"
                    "  --watch-controls L  while watching: the viewer's commands at shown frames, e.g.\n"
                    "                      120:faster,300:pause,360:pause,900:leave (P/Space, F/Tab, Escape),\n"
                    "                      share and save (C: the file's path, the browser's link), and\n"
                    "                      click:X:Y or tap:X:Y on the watch's buttons\n"
                    "  --verify FILE       watch FILE without video; exit status 4 when it does not go as recorded\n"
                    "  --records           print the records whose recordings still go as recorded, then exit\n"
                    "  --daily DATE        start the mission of the day of DATE (YYYY-MM-DD) at once\n"
                    "  --level N           start a new game at once at the briefing of level N (1 to 10)\n"
                    "  --dump-state FILE   write the state of the game to FILE when the run ends\n"
                    "  --check-invariants  check the game's invariants every simulated minute (soak runs)\n"
                    "  --frame-times       print the histogram of the intervals between frames at the end\n"
                    "  --write-level-saves fill save slots 1 to 10 with the start of levels 1 to 10, then end;\n"
                    "                      refused when any of them holds a game\n"
                    "  --force             let --write-level-saves overwrite the games in those slots\n");
        return 0;
    }
    if (options.showVersion) {
        std::printf("OVIX %s\n", OVIX_VERSION);
        return 0;
    }
    // runGame comes back with the status of the whole run. The end is said explicitly: in the browser a
    // plain return from main leaves the runtime running and the page waiting for a game that never comes.
    if (options.listRecords) {
        std::exit(printVerifiedRecords(options));
    }
    std::exit(runGame(options));
}
