// Runs the real game binary headless on a replay script, in a private save directory, and collects what it
// printed and wrote. Used by the end-to-end tests.
#pragma once

#include <string>
#include <vector>

struct GameRun {
    int exitStatus = -1;
    std::string output;  // standard output and standard error together
    std::string directory;  // the run's save directory, where screenshots also go; ends with '/'

    std::string file(const std::string& name) const;
    bool exists(const std::string& name) const;
    // The name of the first save slot the run wrote ("safeGame_N.rgf"), or "" when it wrote none.
    std::string savedSlot() const;
};

// The lines as a file of the save directory holds them, each ended by "\r\n".
std::string joinFileLines(const std::vector<std::string>& lines);

class RunGame {
public:
    RunGame();
    ~RunGame();
    RunGame(const RunGame&) = delete;
    RunGame& operator=(const RunGame&) = delete;

    // The directory the run uses for its save files, screenshots and the replay script.
    const std::string& directory() const { return dir; }
    void writeFile(const std::string& name, const std::string& text) const;
    // An environment variable for the runs (headless runs default to SDL_VIDEODRIVER=offscreen,
    // ALSOFT_DRIVERS=null and LANGUAGE=en).
    void setEnv(const std::string& name, const std::string& value);
    // Removes a variable from the runs' environment (after the defaults above, so it removes those too).
    void unsetEnv(const std::string& name);

    // Runs `ovix --headless --data-dir DATA --save-dir DIR` plus `arguments`. When `replay` is not empty it
    // is written to DIR/replay.txt and passed with --replay. Relative screenshot names land in DIR.
    GameRun run(const std::vector<std::string>& arguments, const std::string& replay = "") const;
    // Runs any program (arguments[0], a path) in the run's directory with the run's environment.
    GameRun runProgram(const std::vector<std::string>& arguments) const;

private:
    std::string dir;
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<std::string> removed;
};
